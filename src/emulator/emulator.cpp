#include "emulator/emulator.h"

namespace emu {

void start_up(Emulator& emu, Host& host) {
  emu.host = &host;
  emu.form1 = TForm1{};
  FormCreate(emu.form1);
  emu.form3 = TForm3{};
  FormCreate(emu.form3);
  emu.form2 = AlertWindow{AlertKind::syntax};
  emu.form5 = AlertWindow{AlertKind::wrong_address};
  emu.form6 = AlertWindow{AlertKind::wrong_hex};
  // A student starts by typing a program, not a register.
  emu.form1.memo1_focus_request = true;
}

void start_afresh(Emulator& emu) {
  machine_reset(emu.form1);
  emu.history.clear();
  emu.narration.clear();
}

void show_alert(Emulator& emu, AlertKind kind) {
  AlertWindow& window = emu.alert(kind);
  window.visible = true;
  emu.host->show_alert(kind);
  window.visible = false;
}

void Image4Click(Emulator& emu) {
  emu.form3.visible = true;
  FormShow(emu.form3);
  emu.host->show_memory_window();
}

void N1Click(Emulator& emu) { emu.host->close_main_window(); }

}  // namespace emu

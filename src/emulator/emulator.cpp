/*
 * Starts and resets an Emulator and passes window requests on to its Host. start_up must run
 * first, because it stores the host pointer that the other functions call.
 */
#include "emulator/emulator.h"

namespace emu {

void start_up(Emulator& emu, Host& host) {
  emu.host = &host;
  emu.machine.form1 = TForm1{};
  set_start_up_state(emu.machine.form1);
  emu.machine.form3 = TForm3{};
  set_start_up_state(emu.machine.form3);
  emu.form2 = AlertWindow{AlertKind::syntax};
  emu.form5 = AlertWindow{AlertKind::wrong_address};
  emu.form6 = AlertWindow{AlertKind::wrong_hex};
  // A student starts by typing a program, not a register.
  emu.machine.form1.memo1_focus_request = true;
}

void start_afresh(Emulator& emu) {
  // Only the main form is reset, together with the narration and history; the memory window's form
  // is left as it is.
  machine_reset(emu.machine.form1);
  emu.set_narration({});
  emu.clear_history();
}

// The alert window is visible only while the host's show_alert runs, so state read during that
// call sees it open, and afterwards it is closed again.
void Emulator::show_alert(AlertKind kind) {
  AlertWindow& window = alert(kind);
  window.visible = true;
  host->show_alert(kind);
  window.visible = false;
}

void show_alert(Emulator& emu, AlertKind kind) { emu.show_alert(kind); }

void show_memory_window(Emulator& emu) {
  emu.machine.form3.visible = true;
  refresh_memory_window(emu.machine.form3);
  emu.host->show_memory_window();
}

void exit_program(Emulator& emu) { emu.host->close_main_window(); }

}  // namespace emu

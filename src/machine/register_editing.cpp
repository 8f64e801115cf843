#include "machine/register_editing.h"

#include "assembler/recognisers.h"
#include "machine/emulator.h"

namespace emu {

namespace {

bool is_word_field(FieldId id) {
  return id == FieldId::e_bp || id == FieldId::e_si || id == FieldId::e_sp || id == FieldId::e_di;
}

}  // namespace

void register_exit(Emulator& emu, FieldId id) {
  TForm1& form = emu.form1;
  const std::string text = form.text(id);
  if (is_word_field(id)) {
    if (is_hex_word(text)) {
      form.set(id, hex4(to_int(text)));
      return;
    }
  } else if (is_hex_byte(text)) {
    form.set(id, hex2(to_int(text)));
    return;
  }
  show_alert(emu, AlertKind::wrong_hex);
  form.set(id, is_word_field(id) ? "0000" : "00");
  form.focus_request = id;
}

void e_a_hExit(Emulator& emu) { register_exit(emu, FieldId::e_a_h); }
void e_a_lExit(Emulator& emu) { register_exit(emu, FieldId::e_a_l); }
void e_b_hExit(Emulator& emu) { register_exit(emu, FieldId::e_b_h); }
void e_b_lExit(Emulator& emu) { register_exit(emu, FieldId::e_b_l); }
void e_c_hExit(Emulator& emu) { register_exit(emu, FieldId::e_c_h); }
void e_c_lExit(Emulator& emu) { register_exit(emu, FieldId::e_c_l); }
void e_d_hExit(Emulator& emu) { register_exit(emu, FieldId::e_d_h); }
void e_d_lExit(Emulator& emu) { register_exit(emu, FieldId::e_d_l); }
void e_bpExit(Emulator& emu) { register_exit(emu, FieldId::e_bp); }
void e_siExit(Emulator& emu) { register_exit(emu, FieldId::e_si); }
void e_spExit(Emulator& emu) { register_exit(emu, FieldId::e_sp); }
void e_diExit(Emulator& emu) { register_exit(emu, FieldId::e_di); }

void flag_change(EditField& flag) {
  if (flag.text == "0" || flag.text == "1") return;
  flag.text = "0";
  flag.all_selected = true;
}

void N4Click(Emulator& emu) {
  for (auto& cell : emu.form3.memory_cells) cell = "00";
}

void N5Click(Emulator& emu) {
  for (std::size_t i = 0; i < 8; ++i) emu.form1.set(kRegisterFields[i], "00");
  for (std::size_t i = 8; i < kRegisterFields.size(); ++i)
    emu.form1.set(kRegisterFields[i], "0000");
}

void N6Click(Emulator& emu) {
  for (FieldId id : kRegisterFields) emu.form1.field(id).read_only = false;
}

}  // namespace emu

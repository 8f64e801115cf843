#include "emulator/register_handlers.h"

#include "emulator/emulator.h"
#include "machine/register_editing.h"

namespace emu {

void register_exit(Emulator& emu, FieldId id) {
  if (normalise_register(emu.form1, id)) return;
  show_alert(emu, AlertKind::wrong_hex);
  refuse_register(emu.form1, id);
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

void N4Click(Emulator& emu) {
  for (auto& cell : emu.form3.memory_cells) cell = "00";
}

void N5Click(Emulator& emu) { reset_registers(emu.form1); }

void N6Click(Emulator& emu) { unlock_registers(emu.form1); }

}  // namespace emu

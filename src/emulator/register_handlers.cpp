/*
 * Handlers for typing into and leaving register fields, and the commands that clear memory, clear
 * registers and unlock them; those three clear the step history before they change anything.
 */
#include "emulator/register_handlers.h"

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "machine/register_editing.h"

namespace emu {

void register_exit(Emulator& emu, FieldId id) {
  // A text that normalises is kept; otherwise the alert is shown before the field is refused.
  if (normalise_register(emu.machine.form1, id)) return;
  show_alert(emu, AlertKind::wrong_hex);
  refuse_register(emu.machine.form1, id);
}

void clear_memory(Emulator& emu) {
  emu.clear_history();
  emu.machine.form3.memory_cells.clear();
}

void clear_registers(Emulator& emu) {
  emu.clear_history();
  reset_registers(emu.machine.form1);
}

void unlock_registers(Emulator& emu) {
  emu.clear_history();
  unlock_registers(emu.machine.form1);
}

void field_typed(Emulator& emu, FieldId field, std::string text) {
  EditField& edited = emu.machine.form1.field(field);
  if (edited.read_only) {
    if (emu.machine.form1.registers_locked && is_register_field(field))
      set_status(emu, MessageKey::status_registers_locked);
    return;
  }
  edited.all_selected = false;
  // Retyping the same text keeps the history.
  if (edited.text != text) emu.clear_history();
  emu.machine.form1.set(field, std::move(text));
}

}  // namespace emu

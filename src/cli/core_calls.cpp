/*
 * Thin entry points that let the driver press the emulator's buttons, menus and keys. Most wrap
 * one core handler in run_handler, so the handler runs as an event would. A few only put text into
 * a window's edit box or grid with no handler; that text takes effect when the matching enter call
 * runs. poke_bytes and the typing in field_enter_text change state directly, outside run_handler.
 */
#include "cli/core_calls.h"

#include "animation/player.h"
#include "assembler/editor_undo.h"
#include "assembler/line_assembler.h"
#include "assembler/program_editor.h"
#include "assembler/program_files.h"
#include "emulator/language.h"
#include "emulator/register_handlers.h"
#include "engine/sequencer.h"
#include "machine/cp1253.h"

namespace emu::cli {

void animation_tick(Emulator& emu) {
  run_handler(emu, [&] { emu::animation_tick(emu); });
}

void set_speed(Emulator& emu, int position) {
  run_handler(emu, [&] { set_animation_speed(emu.form1, position); });
}

void menu_language(Emulator& emu, Language language) {
  run_handler(emu, [&] { choose_language(emu, language); });
}

void file_new(Emulator& emu) {
  run_handler(emu, [&] { new_program(emu); });
}
void file_open(Emulator& emu) {
  run_handler(emu, [&] { open_program(emu); });
}
void file_save(Emulator& emu) {
  run_handler(emu, [&] { save_program_as(emu); });
}
void file_save_current(Emulator& emu) {
  run_handler(emu, [&] { save_current(emu); });
}
void file_reload(Emulator& emu) {
  run_handler(emu, [&] { reload_program(emu); });
}

// Decodes the text one code point at a time and sends each as its own key press, so "ab" reaches
// the editor as two separate editor_type calls, each in its own handler run.
void editor_type_text(Emulator& emu, std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    // A byte that is no UTF-8 types the replacement character.
    const char32_t ch = next_utf8(utf8, pos).value_or(U'\uFFFD');
    run_handler(emu, [&] { editor_type(emu, ch); });
  }
}

void editor_paste_text(Emulator& emu, std::string_view text) {
  run_handler(emu, [&] { editor_paste(emu, text); });
}
void data_reset(Emulator& emu) {
  run_handler(emu, [&] { reset_data(emu); });
}

void editor_press_enter(Emulator& emu) {
  run_handler(emu, [&] { editor_enter(emu); });
}
void editor_erase_line(Emulator& emu) {
  run_handler(emu, [&] { editor_erase(emu); });
}
void editor_click_line(Emulator& emu, int line) {
  run_handler(emu, [&] { editor_set_caret(emu, line); });
}
void editor_undo_change(Emulator& emu) {
  run_handler(emu, [&] { editor_undo(emu); });
}
void editor_redo_change(Emulator& emu) {
  run_handler(emu, [&] { editor_redo(emu); });
}
void file_edit_program(Emulator& emu) {
  run_handler(emu, [&] { edit_program(emu); });
}

void field_enter_text(Emulator& emu, FieldId field, std::string_view text) {
  // The lock is read before the text is typed. register_exit then runs only for a register field
  // that was unlocked at that point; any other field gets the typed text alone.
  const bool read_only = emu.form1.field(field).read_only;
  field_typed(emu, field, std::string(text));
  if (!read_only && is_register_field(field)) run_handler(emu, [&] { register_exit(emu, field); });
}

void clear_memory(Emulator& emu) {
  run_handler(emu, [&] { emu::clear_memory(emu); });
}
void clear_registers(Emulator& emu) {
  run_handler(emu, [&] { emu::clear_registers(emu); });
}
void unlock_registers(Emulator& emu) {
  run_handler(emu, [&] { emu::unlock_registers(emu); });
}

// Sets the cells directly, without a handler. With address 0x100 and bytes {0x12, 0xAB}, cell
// 0x100 gets hex2(0x12) and cell 0x101 gets hex2(0xAB). The history is emptied only after every
// byte is in.
void poke_bytes(Emulator& emu, int address, const std::vector<int>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    emu.form3.memory_cells.set(address + i, hex2(bytes[i]));
  emu.history.clear();
}

void memory_window_show(Emulator& emu) {
  run_handler(emu, [&] { show_memory_window(emu); });
}
// Closes the window directly rather than through run_handler.
void memory_window_close(Emulator& emu) { close_memory_window(emu.form3); }
// Only stores the typed address in the box; memory_address_enter is what acts on it.
void memory_address_edit(Emulator& emu, std::string_view text) {
  emu.form3.Edit1.text = std::string(text);
}
void memory_address_enter(Emulator& emu) {
  run_handler(emu, [&] { confirm_start_address(emu, kKeyEnter); });
}
void memory_page_down(Emulator& emu) {
  run_handler(emu, [&] { page_memory_grid(emu, kKeyPageDown); });
}
void memory_page_up(Emulator& emu) {
  run_handler(emu, [&] { page_memory_grid(emu, kKeyPageUp); });
}
// Only changes the grid's text; memory_grid_enter later hands the changed cells to
// write_changed_cells.
void memory_cell_type(Emulator& emu, int row, int col, std::string_view text) {
  emu.form3.grid[row][col] = std::string(text);
}
void memory_grid_enter(Emulator& emu) {
  run_handler(emu, [&] { write_changed_cells(emu, kKeyEnter); });
}

}  // namespace emu::cli

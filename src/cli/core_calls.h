#pragma once
// The core handlers the driver calls, in one place. Each call runs as an event
// handler: a conversion error is shown as the error box and the session goes on.

#include <string>
#include <string_view>
#include <vector>

#include "emulator/emulator.h"
#include "engine/sequencer.h"
#include "machine/form1.h"

namespace emu::cli {

void animation_tick(Emulator& emu);
void set_speed(Emulator& emu, int position);

void menu_language(Emulator& emu, Language language);

void file_new(Emulator& emu);
void file_open(Emulator& emu);
void file_save(Emulator& emu);
void file_save_current(Emulator& emu);
void file_reload(Emulator& emu);
void editor_type_text(Emulator& emu, std::string_view utf8);  // one key press a character
void editor_paste_text(Emulator& emu, std::string_view text);
void data_reset(Emulator& emu);
void editor_press_enter(Emulator& emu);
void editor_erase_line(Emulator& emu);
void editor_click_line(Emulator& emu, int line);
void editor_undo_change(Emulator& emu);  // Ctrl+Z in the program editor
void editor_redo_change(Emulator& emu);  // Ctrl+Shift+Z
void file_edit_program(Emulator& emu);   // "Επεξεργασία προγράμματος"

// Clicks into the field, replaces its text (a read-only field keeps its text), leaves it.
void field_enter_text(Emulator& emu, FieldId field, std::string_view text);
void clear_memory(Emulator& emu);
void clear_registers(Emulator& emu);
void unlock_registers(Emulator& emu);
// Writes bytes (two hex digits each) into the memory from `address` on.
void poke_bytes(Emulator& emu, int address, const std::vector<int>& bytes);

void memory_window_show(Emulator& emu);
void memory_window_close(Emulator& emu);
void memory_address_edit(Emulator& emu, std::string_view text);
void memory_address_enter(Emulator& emu);
void memory_page_down(Emulator& emu);
void memory_page_up(Emulator& emu);
void memory_cell_type(Emulator& emu, int row, int col, std::string_view text);
void memory_grid_enter(Emulator& emu);

}  // namespace emu::cli

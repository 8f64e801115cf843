/*
 * Drives the memory window's grid: column 0 holds each row's start address in hex, columns 1 to 16
 * that row's byte texts from memory_cells, and kCharColumn a character view rebuilt from those
 * texts. refreshed_grid keeps what memory showed at the last refresh, so on Enter
 * write_changed_cells can tell which cells the person edited. Moving the view rewrites column 0
 * first, then refreshes bytes and characters, since both read the row addresses from it.
 */
#include "memory/form3.h"

#include <array>

#include "machine/cp1253.h"
#include "machine/hex.h"

namespace emu {

namespace {

int row_address(const TForm3& form, int row) { return to_int(form.grid[row][0]); }

// Reads addresses from column 0, so that column must be filled first; the snapshot taken at the
// end is what later edits are compared with.
void refresh_bytes(TForm3& form) {
  for (int c = 1; c <= 16; ++c)
    for (int r = 1; r < kGridRows; ++r)
      form.grid[r][c] = form.memory_cells.text(row_address(form, r) + c - 1);
  form.refreshed_grid = form.grid;
}

// What the character view shows for each byte value, worked out once.
const std::string& character_of_byte(int code) {
  // Built once on first use: control codes, 0x7F, 0xAD and bytes with no cp1253 character show
  // kNoCharacter; the rest are stored as UTF-8.
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int code = 0; code < 256; ++code) {
      const auto ch = cp1253_to_unicode(static_cast<unsigned char>(code));
      if (code < 32 || code == 0x7F || code == 0xAD || !ch)
        t[static_cast<std::size_t>(code)] = kNoCharacter;
      else
        append_utf8(t[static_cast<std::size_t>(code)], *ch);
    }
    return t;
  }();
  return table[static_cast<std::size_t>(code)];
}

void rebuild_characters(TForm3& form) {
  for (int r = 1; r < kGridRows; ++r) {
    std::string& text = form.grid[r][kCharColumn];
    text.clear();
    for (int c = 1; c <= 16; ++c) {
      const std::string& cell = form.grid[r][c];
      // A cell left as no hex byte shows kNoCharacter in its place.
      text += is_hex_byte(cell) ? character_of_byte(to_int(cell)) : kNoCharacter;
    }
  }
}

void show_rows_from(TForm3& form, int start) {
  // Each row starts 16 bytes after the one above, e.g. start 0100 gives 0100, 0110, 0120.
  for (int r = 1; r < kGridRows; ++r) form.grid[r][0] = hex4(start + 16 * (r - 1));
  refresh_bytes(form);
  rebuild_characters(form);
}

}  // namespace

// Any text that is not a hex byte gives kNoCharacter.
std::string character_of(const std::string& byte_text) {
  if (!is_hex_byte(byte_text)) return std::string(kNoCharacter);
  return character_of_byte(to_int(byte_text));
}

void set_start_up_state(TForm3& form) {
  form.memory_cells.clear();
  // Memory is emptied before the grid reads it, and the view starts at address 0.
  for (int r = 1; r < kGridRows; ++r) form.grid[r][0] = hex4(16 * (r - 1));
  refresh_bytes(form);
  form.Edit1.text = "0000";
  rebuild_characters(form);
}

void refresh_memory_window(TForm3& form) {
  form.Edit1.all_selected = true;
  refresh_bytes(form);
  rebuild_characters(form);
}

void close_memory_window(TForm3& form) { form.visible = false; }

void confirm_start_address(TForm3& form, SessionEvents& session, char key) {
  if (key != kKeyEnter) return;
  if (!is_hex_word(form.Edit1.text)) {
    session.show_alert(AlertKind::wrong_address);
    // A bad address is replaced by "0000", but the rows stay where they were.
    form.Edit1.text = "0000";
    form.Edit1.all_selected = true;
    rebuild_characters(form);
    return;
  }
  const int a = to_int(form.Edit1.text);
  // Starts above FF10 are shown from FF10, while the field keeps the typed text.
  show_rows_from(form, a < 0xFF10 ? a : 0xFF10);
}

void page_memory_grid(TForm3& form, int key) {
  if (key != kKeyPageDown && key != kKeyPageUp) return;
  // Only a start address that could be confirmed moves the page.
  if (!is_hex_word(form.Edit1.text)) return;
  // A page is F0 bytes, e.g. 0100 goes down to 01F0. From FE20 up, Page Down shows FE20 and leaves
  // the text; Page Up below F0 redraws the same start.
  int a = to_int(form.Edit1.text);
  if (key == kKeyPageDown) {
    if (a < 0xFE20) {
      a += 0xF0;
      form.Edit1.text = hex4(a);
    } else {
      a = 0xFE20;
    }
  } else if (a >= 0xF0) {
    a -= 0xF0;
    form.Edit1.text = hex4(a);
  }
  show_rows_from(form, a);
}

void write_changed_cells(TForm3& form, SessionEvents& session, char key) {
  if (key != kKeyEnter) return;
  // Cells are visited down each column, and each refused cell raises its own alert.
  for (int c = 1; c <= 16; ++c) {
    for (int r = 1; r < kGridRows; ++r) {
      std::string& cell = form.grid[r][c];
      std::string& refreshed = form.refreshed_grid[r][c];
      if (cell == refreshed) continue;
      if (is_hex_byte(cell)) {
        cell = hex2(to_int(cell));
        // The session is told before the cell changes, and the snapshot takes the new text so the
        // next Enter does not write it again.
        session.machine_edited();
        form.memory_cells.set(row_address(form, r) + c - 1, cell);
        refreshed = cell;
      } else {
        // Not written; the "00" shown stays the user's text for the next Enter.
        session.show_alert(AlertKind::wrong_hex);
        cell = "00";
      }
    }
  }
  // Rebuilt so the character view follows both the written cells and the "00" left in refused
  // ones.
  rebuild_characters(form);
}

}  // namespace emu

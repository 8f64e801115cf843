#pragma once
// The program editor as the front ends drive it, one user action a call.
//
// The editor is `Memo1`: its lines and its caret line. The caret always sits at the end
// of its line: text is typed there, and Enter never splits a line. The desktop program
// keeps a real text editor; it copies that editor's lines and caret line into `Memo1`
// before each call and shows `Memo1` again afterwards.

#include <string>
#include <string_view>
#include <vector>

namespace emu {

struct Emulator;

// The key-press handler of the program editor. Enter classifies the caret line (see
// assembler/line_assembler.h) and clears the history; a refused line shows the syntax
// alert, says why in the status line and is erased, and the key is swallowed, so the caret
// stays on the line, which keeps its address. A read-only editor swallows Enter and
// changes nothing: its program is already classified. `key` is the character typed; set
// to 0 when the editor must not process it.
void assemble_on_enter(Emulator& emu, char32_t& key);

// A click at the end of line `line` (from 0), clamped into the editor.
void editor_set_caret(Emulator& emu, int line);

// One key press: the line assembler sees the key first; unless it swallowed the key or
// the editor is read-only, the character is added to the caret line. Typing into an
// empty editor creates line 0. Enter ('\r') goes to editor_enter.
void editor_type(Emulator& emu, char32_t ch);

// Enter: the line assembler classifies the caret line; if it lets the key through, a new
// empty line opens below the caret line and the caret moves there.
void editor_enter(Emulator& emu);

// Selects the caret line's text and deletes it, with its refused mark; a read-only
// editor ignores it.
void editor_erase(Emulator& emu);

// Ctrl+V: each line of `text` (lines end with LF, CR LF or CR; a final line end opens no
// line) is entered in order as Enter enters a typed line, into the caret line when it is
// empty, else into a new line below it. A refused line stays as pasted, marked, with an
// empty row, and the paste goes on; afterwards one syntax alert, the caret on the first
// refused line and the status line naming it and its reason. The paste stops at the
// table's last row (a message says how many lines were dropped); a text larger than a
// program file may be is refused with a message. One undo step; nothing while read-only.
void editor_paste(Emulator& emu, std::string_view text);

// The desktop program's editor changed its lines by itself (typing inside a line,
// Backspace, Delete, cut and paste). Rows move with their lines, so row r stays with line
// r: the lines before and after the change keep their rows; a line edited in place keeps
// its row until Enter classifies it again, unless it was left empty; lines joined, split,
// inserted or deleted lose their rows. The address column follows the rows.
void editor_replace_lines(Emulator& emu, std::vector<std::string> lines, int caret_line);

}  // namespace emu

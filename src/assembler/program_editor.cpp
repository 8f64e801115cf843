/*
 * Applies the editor actions (typing, Enter, erasing a line and replacing the whole text) to Memo1
 * and keeps the program's rows in step with its lines. Typing and Enter first pass the key through
 * Memo1KeyPress, which can swallow it by zeroing it. EditWatch copies the lines on entry and marks
 * the program modified on exit if they changed. Erasing hands the emptied line to forget_line.
 * Replacing the text carries rows over only for unchanged lines and then realigns the addresses.
 */
#include "assembler/program_editor.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assembler/line_assembler.h"
#include "emulator/emulator.h"
#include "machine/cp1253.h"

namespace emu {

namespace {

constexpr char32_t kEnter = U'\r';

// Returns nullptr when the caret is outside the lines, for example in an empty editor.
std::string* caret_line_text(Memo& memo) {
  const int r = memo.caret_line;
  if (r < 0 || r >= memo.line_count()) return nullptr;
  return &memo.lines[static_cast<std::size_t>(r)];
}

// Marks the program modified when the action it watches changed the editor's text.
class EditWatch {
 public:
  explicit EditWatch(TForm1& form) : form_(form), before_(form.Memo1.lines) {}
  ~EditWatch() {
    if (form_.Memo1.lines != before_) form_.modified = true;
  }
  EditWatch(const EditWatch&) = delete;
  EditWatch& operator=(const EditWatch&) = delete;

 private:
  TForm1& form_;
  std::vector<std::string> before_;
};

}  // namespace

void editor_set_caret(Emulator& emu, int line) {
  Memo& memo = emu.form1.Memo1;
  // The max keeps the range valid when there are no lines; the caret then lands on 0.
  memo.caret_line = std::clamp(line, 0, std::max(memo.line_count() - 1, 0));
}

void editor_type(Emulator& emu, char32_t ch) {
  if (ch == kEnter) {
    editor_enter(emu);
    return;
  }
  const EditWatch watch(emu.form1);
  char32_t key = ch;
  // Memo1KeyPress may change the key, or zero it to swallow it.
  Memo1KeyPress(emu, key);
  Memo& memo = emu.form1.Memo1;
  // A control character is a key press but shows nothing in the line.
  if (key == 0 || memo.read_only || key < 0x20 || key == 0x7F) return;
  // An empty editor gets its first line so the character has somewhere to go.
  if (memo.lines.empty()) {
    memo.lines.emplace_back();
    memo.caret_line = 0;
  }
  // The caret is clamped again, so caret_line_text cannot return null here.
  editor_set_caret(emu, memo.caret_line);
  append_utf8(*caret_line_text(memo), key);
}

void editor_enter(Emulator& emu) {
  const EditWatch watch(emu.form1);
  char32_t key = kEnter;
  Memo1KeyPress(emu, key);
  Memo& memo = emu.form1.Memo1;
  // A swallowed Enter adds no line. Otherwise an empty line is inserted below the caret, and the
  // clamp keeps the insertion point within 0 to line_count.
  if (key == 0 || memo.read_only) return;
  const int below = std::clamp(memo.caret_line + 1, 0, memo.line_count());
  memo.lines.insert(memo.lines.begin() + below, std::string());
  memo.caret_line = below;
}

void editor_erase(Emulator& emu) {
  Memo& memo = emu.form1.Memo1;
  if (memo.read_only) return;
  std::string* text = caret_line_text(memo);
  if (text == nullptr) return;
  // Only a line that had text marks the program modified, but forget_line runs either way.
  if (!text->empty()) emu.form1.modified = true;
  text->clear();
  forget_line(emu, memo.caret_line);
}

void editor_replace_lines(Emulator& emu, std::vector<std::string> lines, int caret_line) {
  TForm1& f = emu.form1;
  Memo& memo = f.Memo1;
  // When the editor is read-only or the text is unchanged, only the caret moves.
  if (memo.read_only || lines == memo.lines) {
    editor_set_caret(emu, caret_line);
    return;
  }
  const std::vector<std::string>& old = memo.lines;
  const std::size_t shorter = std::min(old.size(), lines.size());
  std::size_t prefix = 0;
  while (prefix < shorter && old[prefix] == lines[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix &&
         old[old.size() - 1 - suffix] == lines[lines.size() - 1 - suffix])
    ++suffix;

  // Row of old line i, or an empty row past the table.
  const InstrTable old_rows = f.instr_table;
  const auto old_refused = f.refused_lines;
  const bool in_place = old.size() == lines.size();
  InstrTable rows;  // every cell empty
  std::array<bool, kTableRows> refused{};
  for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kTableRows); ++i) {
    std::size_t from = 0;
    // With equal line counts every row stays at its index, even under a changed line.
    if (i < prefix || in_place)
      from = i;
    else if (i >= lines.size() - suffix)
      from = i - lines.size() + old.size();
    else
      continue;  // joined, split or inserted: Enter classifies it again
    // Empty lines, and old rows past the table, leave the row empty and not refused.
    if (from >= static_cast<std::size_t>(kTableRows) || lines[i].empty()) continue;
    rows[i] = old_rows[from];
    refused[i] = old_refused[from];
  }
  f.instr_table = rows;
  f.refused_lines = refused;
  memo.lines = std::move(lines);
  f.modified = true;
  editor_set_caret(emu, caret_line);
  realign_program(emu);
}

}  // namespace emu

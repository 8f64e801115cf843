#include "emulator/editor_undo.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "assembler/line_assembler.h"
#include "emulator/emulator.h"

namespace emu {

namespace {

EditorSnapshot snapshot(const TForm1& f, int entered_line) {
  // The rows past the program are empty; only the ones before are kept.
  const auto empty = [](const InstrRow& row) {
    return row.class_id == ClassId::none && row == InstrRow{};
  };
  auto used = f.instr_table.end();
  while (used != f.instr_table.begin() && empty(*std::prev(used))) --used;
  return {f.Memo1.lines,   f.Memo1.caret_line, std::vector<InstrRow>(f.instr_table.begin(), used),
          f.refused_lines, f.Memo2.lines,      entered_line};
}

void restore(Emulator& emu, const EditorSnapshot& s) {
  // The program changes under the recorded steps, as an Enter changes it.
  emu.clear_history();
  TForm1& f = emu.machine.form1;
  f.Memo1.lines = s.lines;
  f.Memo1.caret_line = s.caret_line;
  std::copy(s.rows.begin(), s.rows.end(), f.instr_table.begin());
  std::fill(f.instr_table.begin() + static_cast<std::ptrdiff_t>(s.rows.size()), f.instr_table.end(),
            InstrRow{});
  f.refused_lines = s.refused;
  f.Memo2.lines = s.addresses;
  index_addresses(f);
  f.modified = true;
}

void push_bounded(std::deque<EditorSnapshot>& stack, EditorSnapshot s) {
  if (stack.size() >= EditorHistory::kMaxChanges) stack.pop_front();
  stack.push_back(std::move(s));
}

}  // namespace

TextChange::TextChange(Emulator& emu, int typing_line, int entered_line)
    : emu_(emu),
      typing_line_(typing_line),
      merges_(typing_line >= 0 && typing_line == emu.machine.form1.editor_history.typing_line &&
              !emu.machine.form1.editor_history.undo.empty()) {
  // A key typed on the line being typed joins the change already kept: only the lines are
  // needed, to tell whether it changed anything.
  if (merges_)
    before_.lines = emu.machine.form1.Memo1.lines;
  else
    before_ = snapshot(emu.machine.form1, entered_line);
}

void TextChange::finish() {
  EditorHistory& h = emu_.machine.form1.editor_history;
  if (emu_.machine.form1.Memo1.lines == before_.lines) return;
  emu_.machine.form1.modified = true;
  if (!merges_) push_bounded(h.undo, std::move(before_));
  h.redo.clear();
  h.typing_line = typing_line_;
}

namespace {

// Takes the newest change of `from`, keeps the text it replaces on `to` and puts it back;
// nothing when the editor is read-only or `from` is empty.
std::optional<EditorSnapshot> move_change(Emulator& emu, std::deque<EditorSnapshot>& from,
                                          std::deque<EditorSnapshot>& to) {
  TForm1& f = emu.machine.form1;
  if (f.Memo1.read_only || from.empty()) return std::nullopt;
  EditorSnapshot change = std::move(from.back());
  from.pop_back();
  push_bounded(to, snapshot(f, change.entered_line));
  restore(emu, change);
  f.editor_history.typing_line = -1;
  return change;
}

}  // namespace

void editor_undo(Emulator& emu) {
  EditorHistory& h = emu.machine.form1.editor_history;
  const std::optional<EditorSnapshot> back = move_change(emu, h.undo, h.redo);
  if (!back) return;
  const int r = back->entered_line;
  if (r >= 0 && r < kTableRows) {
    // The Enter is undone, so is its classification: the text waits for the next one.
    emu.machine.form1.instr_table[static_cast<std::size_t>(r)] = {};
    emu.machine.form1.refused_lines[static_cast<std::size_t>(r)] = false;
    realign_program(emu.machine);
  }
}

void editor_redo(Emulator& emu) {
  EditorHistory& h = emu.machine.form1.editor_history;
  move_change(emu, h.redo, h.undo);
}

}  // namespace emu

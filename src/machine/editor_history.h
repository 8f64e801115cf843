#pragma once
// What undo and redo of the program editor's text keep (emulator/editor_undo.h).
//
// Each change of the editor's text keeps the editor as it was before: its lines, caret,
// rows, refused marks and address column. Keys typed one after another on the same line
// make one change. Undo brings the kept editor back, except that the line an Enter
// classified or erased comes back unclassified (its row empty until the next Enter) and
// the addresses follow; redo brings back what the undo replaced.

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "machine/instr_table.h"

namespace emu {

struct EditorSnapshot {
  std::vector<std::string> lines;
  int caret_line = 0;
  std::vector<InstrRow> rows;  // the program table up to its last row that is not empty
  std::array<bool, kTableRows> refused{};
  std::vector<std::string> addresses;
  int entered_line = -1;  // the line an Enter classified or erased; -1 for other changes

  bool operator==(const EditorSnapshot&) const = default;
};

struct EditorHistory {
  static constexpr std::size_t kMaxChanges = 200;

  // A snapshot holds the whole program table: a deque never moves the kept ones as it
  // grows or drops its oldest.
  std::deque<EditorSnapshot> undo;
  std::deque<EditorSnapshot> redo;
  int typing_line = -1;  // the line the last change typed into, while the caret stays there

  bool operator==(const EditorHistory&) const = default;
};

}  // namespace emu

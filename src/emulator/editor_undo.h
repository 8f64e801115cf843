#pragma once
// Undo and redo of the program editor's text, kept in `TForm1::editor_history`.

#include "machine/editor_history.h"

namespace emu {

struct Emulator;

// One change of the editor's text, from before it is made to after. Every path that
// changes the lines of `Memo1` (typing, Enter, erase, the desktop editor's own edits)
// goes through one of these.
class TextChange {
 public:
  // `typing_line`: the line a typed key changes, or -1 for a change of another kind.
  TextChange(Emulator& emu, int typing_line, int entered_line = -1);
  // Keeps the change for undo when the lines changed.
  void finish();

 private:
  Emulator& emu_;
  int typing_line_;
  bool merges_;
  EditorSnapshot before_;  // the whole editor, or only its lines when the change merges
};

// Undo and redo; a read-only editor ignores them.
void editor_undo(Emulator& emu);
void editor_redo(Emulator& emu);

}  // namespace emu

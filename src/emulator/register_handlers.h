#pragma once
// Leaving a register field, and the View menu's commands that clear and unlock.

#include <string>

#include "machine/fields.h"

namespace emu {

struct Emulator;

// Leaving one of the twelve register fields: normalise its text, or refuse it with
// the wrong-hex alert, reset it and take the focus back.
void register_exit(Emulator& emu, FieldId field);

// The user's text in a register or flag field, the one path of every front end: its
// change handler runs and a changed text clears the history of steps. A read-only field
// keeps its text; a locked register field says on the status line how to unlock it.
void field_typed(Emulator& emu, FieldId field, std::string text);

void clear_memory(Emulator& emu);     // "Καθαρισμός Μνήμης"
void clear_registers(Emulator& emu);  // "Καθαρισμός Καταχωρητών"
void unlock_registers(Emulator& emu);  // "Επαναπροσδιορισμός Καταχωρητών"

}  // namespace emu

#pragma once
// Leaving a register field, and the View menu's commands that clear and unlock.

#include "machine/fields.h"

namespace emu {

struct Emulator;

// Leaving one of the twelve register fields: normalise its text, or refuse it with
// the wrong-hex alert, reset it and take the focus back.
void register_exit(Emulator& emu, FieldId field);

void e_a_hExit(Emulator& emu);
void e_a_lExit(Emulator& emu);
void e_b_hExit(Emulator& emu);
void e_b_lExit(Emulator& emu);
void e_c_hExit(Emulator& emu);
void e_c_lExit(Emulator& emu);
void e_d_hExit(Emulator& emu);
void e_d_lExit(Emulator& emu);
void e_bpExit(Emulator& emu);
void e_siExit(Emulator& emu);
void e_spExit(Emulator& emu);
void e_diExit(Emulator& emu);

void N4Click(Emulator& emu);  // "Καθαρισμός Μνήμης"
void N5Click(Emulator& emu);  // "Καθαρισμός Καταχωρητών"
void N6Click(Emulator& emu);  // "Επαναπροσδιορισμός Καταχωρητών"

}  // namespace emu

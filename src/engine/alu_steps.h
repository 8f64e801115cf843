#pragma once
// The ALU steps of the subtraction and addition classes and their register
// write-backs, as micro-step actions on the main window.

#include "assembler/instr_table.h"
#include "engine/alu.h"

namespace emu {

struct TForm1;

// alu_in1 - alu_in2 (less the carry for SBB) into alu_out and the four flags; the
// changed flags turn red. Both inputs are converted before anything changes. Ending a
// CMP here is left to the caller.
void subtract_alu_step(TForm1& form, const InstrRow& row, Width width);

// alu_in1 + alu_in2 (plus the carry for ADC), likewise.
void add_alu_step(TForm1& form, const InstrRow& row, Width width);

// The register of column 1 takes the result in alu_out; a name outside the register
// table takes nothing. Ending the instruction is left to the caller.
void subtract_writeback(TForm1& form, const InstrRow& row);
void add_writeback(TForm1& form, const InstrRow& row);

// The four computed flags back to the window-text colour.
void clear_flag_marks(TForm1& form);

// Empties alu_in1, alu_in2 and alu_out.
void clear_alu_fields(TForm1& form);

}  // namespace emu

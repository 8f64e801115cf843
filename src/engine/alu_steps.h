#pragma once
// The ALU steps of the subtraction and addition classes and their register
// write-backs, as step actions.

#include "engine/alu.h"

namespace emu {

struct StepContext;
struct Step;

// alu_in1 - alu_in2 (less the carry for SBB) into alu_out and the four flags; the flags
// that changed turn red. Both inputs are converted before anything changes. A CMP ends
// here: its marks go back to normal and the instruction ends.
void subtract_alu_step(StepContext& ctx, Width width);

// alu_in1 + alu_in2 (plus the carry for ADC), likewise; an addition never ends here.
void add_alu_step(StepContext& ctx, Width width);

// The same as step actions: byte, word, or the width of the size prefix (column 5).
void subtract_alu_byte(StepContext& ctx, const Step& s);
void subtract_alu_word(StepContext& ctx, const Step& s);
void subtract_alu_sized(StepContext& ctx, const Step& s);
void add_alu_byte(StepContext& ctx, const Step& s);
void add_alu_word(StepContext& ctx, const Step& s);
void add_alu_sized(StepContext& ctx, const Step& s);

// The last step of a register destination: the register of column 1 takes alu_out
// ("reg2"; slot 1 "alu", slot 2 its pair name) and the flag marks go back to normal.
// A name outside the register table takes nothing. The step's row ends the instruction.
void subtract_writeback(StepContext& ctx, const Step& s);
void add_writeback(StepContext& ctx, const Step& s);

// Empties alu_in1, alu_in2 and alu_out.
void clear_alu_fields(StepContext& ctx);

// The width a size prefix gives: "WO" a word, anything else a byte.
Width width_of_prefix(const StepContext& ctx);

}  // namespace emu

#pragma once
// A whole instruction in one go, for a fast run: the fields, memory cells and flags end
// as its micro-steps leave them, with none of the per-call work in between. Only the
// forms below are known; every other one goes micro-step by micro-step.

#include "machine/step_recorder.h"

namespace emu {

struct Machine;

// The path the instruction of row `row` would take from its first step (0, or 1 for a
// conditional jump that jumps), or -1 where it is not done in one go: a form not known
// here, or a row that holds a label.
int whole_instruction_path(Machine& machine, int row);

// Runs the instruction of row `row` from its first step to its end; the old value of
// every write goes to `recorder`. A conversion error stops it part way.
void run_whole_instruction(Machine& machine, int row, StepRecorder* recorder);

}  // namespace emu

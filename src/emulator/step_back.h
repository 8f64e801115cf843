#pragma once
// Stepping back through the history: one call, or one instruction. A run is stopped
// first; the undone transfer's path blinks once.

namespace emu {

struct Emulator;

// Ctrl+F7: the state before the last recorded call, however it was made.
void back_micro_step(Emulator& emu);

// Ctrl+F8: back to micro_step 0 before the running instruction; at micro_step 0, before
// the previous one; as far as the history reaches.
void back_instruction(Emulator& emu);

// The same, `times` times over, as one command: the state, the narration and the blink
// are those of the last back.
void back_micro_steps(Emulator& emu, long long times);
void back_instructions(Emulator& emu, long long times);

bool can_step_back(const Emulator& emu);

}  // namespace emu

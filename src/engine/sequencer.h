#pragma once
// The step handler: each call performs at most one micro-step of the current program row.

#include <array>

namespace emu {

struct Machine;
struct NarrationLog;
struct TForm1;
class StepRecorder;

// The numbers of the steps one call performed, in order (a preset now runs two).
struct StepsPerformed {
  std::array<int, 4> numbers{};
  int count = 0;
  int narrated = 0;  // how many of them the narration's last steps tell
};

// A step locks the program editor and the register fields.
void lock_for_steps(TForm1& form);

// What a call keeps beside the state: the old values of its writes go to `recorder` (none
// when null), and its steps to the narration unless a fast run leaves that to be rebuilt.
struct CallOptions {
  StepRecorder* recorder = nullptr;
  bool narrate = true;
};

// One call: a click on `im_single_step`, a tick of `Timer2` or a call of a fast run, and
// the steps it performed. What a run does around its calls (the run click included) is
// the run control's business. A conversion error stops it where it happens (the front
// ends call it through run_handler, which shows the error box).
StepsPerformed step_handler(Machine& machine, NarrationLog& narration, CallOptions options = {});

}  // namespace emu

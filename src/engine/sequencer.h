#pragma once
// The step handler: each call performs at most one micro-step of the current program row.

#include <array>

namespace emu {

struct Emulator;

enum class Sender { im_single_step, im_run, Timer2 };

// Bound to a click on `im_single_step`, a click on `im_run` and every tick of `Timer2`.
// A conversion error stops it where it happens (the front ends call it through
// run_handler, which shows the error box).
void im_single_stepClick(Emulator& emu, Sender sender);

// The numbers of the steps one call performed, in order (a preset now runs two).
struct StepsPerformed {
  std::array<int, 4> numbers{};
  int count = 0;
};

// The same call, reporting the steps it performed, for traces.
StepsPerformed step_handler(Emulator& emu, Sender sender);

}  // namespace emu

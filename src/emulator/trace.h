#pragma once
// The trace: the calls the history holds, each with the steps it performed and the fields
// and memory cells it changed. Nothing of it is kept per call: it is made again from the
// history's journal by replaying the calls on a copy of the machine (a call's steps and
// their sentences are a function of the state before it). The narration after a back or
// a fast run is made the same way, on the machine itself: taken back by the journal and
// brought forward by the same calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "animation/narration.h"

namespace emu {

struct Emulator;

// One field or memory cell a call changed, with its text after the call.
struct TracedChange {
  std::uint8_t tag = 0;       // the field's number, or StepRecorder::kCellTag
  std::uint16_t address = 0;  // the memory cell's address
  std::string value;
  // "e_a_l" or "mem.0010".
  std::string name() const;
};

struct TracedCall {
  std::size_t number = 0;   // counted from the last clear of the history
  int line = -1;            // the program line of the instruction it worked on
  std::string address;      // that line's address
  std::string instruction;  // and its text
  int micro_step = 0;       // after the call
  std::vector<NarratedStep> steps;
  std::vector<TracedChange> changes;
};

// Each call the history holds, oldest first, until `visit` says false.
void for_each_traced_call(const Emulator& emu, const std::function<bool(const TracedCall&)>& visit);

// The narration of the running instruction after the history's newest call, made again
// from the calls that tell it: what a back or a fast run leaves the narration at. Made on
// a copy of the machine, or on the machine itself, taken back through the journal and
// brought forward again to the same state.
NarrationLog narration_on_a_copy(const Emulator& emu);
void make_narration_in_place(Emulator& emu, NarrationLog& log);

}  // namespace emu

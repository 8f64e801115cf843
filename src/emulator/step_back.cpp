#include "emulator/step_back.h"

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "engine/sequencer.h"

namespace emu {

namespace {

// The undone call is made once more and undone again: its animation is left to play
// over the state before it, so its path blinks once.
void blink_undone_call(Emulator& emu) {
  StepRecorder& recorder = emu.history.begin_call(emu);
  try {
    step_handler(emu, {&recorder, false});
  } catch (const ConversionError&) {
    // The call met the same error box before; it is not shown again.
  }
  emu.history.discard_call(emu);
}

// The quick way after one back inside an instruction whose narration was made call by
// call: the narration loses the undone call's steps. False where that would not give
// the narration the calls left tell.
bool drop_undone_steps(NarrationLog& log, int undone_steps, int newest_steps) {
  const auto undone = static_cast<std::size_t>(undone_steps);
  if (undone_steps <= 0 || newest_steps <= 0 || log.call_steps != undone ||
      log.steps.size() <= undone)
    return false;
  log.steps.resize(log.steps.size() - undone);
  log.call_steps = static_cast<std::size_t>(newest_steps);
  return true;
}

// The narration is made again for the calls left, then the undone path blinks.
void after_back(Emulator& emu, int undone_steps) {
  emu.machine.form1.status_line.clear();
  if (!drop_undone_steps(emu.narration(), undone_steps, emu.history.newest_narrated()))
    emu.narrate_now();
  blink_undone_call(emu);
}

}  // namespace

bool can_step_back(const Emulator& emu) { return !emu.history.empty(); }

void back_micro_step(Emulator& emu) { back_micro_steps(emu, 1); }

void back_instruction(Emulator& emu) { back_instructions(emu, 1); }

// Only the last back's narration and blink can be seen: they are made once.
void back_micro_steps(Emulator& emu, long long times) {
  stop_run(emu);
  const int undone_steps = times == 1 ? emu.history.newest_narrated() : -1;
  long long undone = 0;
  while (undone < times && emu.history.undo(emu)) ++undone;
  if (undone > 0) after_back(emu, undone_steps);
}

void back_instructions(Emulator& emu, long long times) {
  stop_run(emu);
  long long undone = 0;
  for (; undone < times && emu.history.undo(emu); ++undone) {
    while (emu.machine.form1.micro_step != 0 && emu.history.undo(emu)) {
    }
  }
  if (undone > 0) after_back(emu, -1);
}

}  // namespace emu

#include "emulator/step_back.h"

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "engine/sequencer.h"

namespace emu {

namespace {

// The undone call is made once more and undone again: its animation is left to play
// over the state before it, so its path blinks once.
void blink_undone_call(Emulator& emu) {
  emu.history.begin_call(emu.form1);
  try {
    step_handler(emu);
  } catch (const ConversionError&) {
    // The call met the same error box before; it is not shown again.
  }
  emu.history.end_call(emu.form1, false);
  emu.history.undo_unkept(emu);
}

// The trace forgets what the history undoes.
bool undo_call(Emulator& emu) {
  if (!emu.history.undo(emu)) return false;
  emu.trace.undo_last();
  return true;
}

}  // namespace

bool can_step_back(const Emulator& emu) { return !emu.history.empty(); }

void back_micro_step(Emulator& emu) {
  stop_run(emu);
  if (!undo_call(emu)) return;
  emu.form1.status_line.clear();
  // Within an instruction the narration loses the undone call's steps; anything else is
  // rebuilt from the trace.
  NarrationLog before = std::move(emu.narration);
  blink_undone_call(emu);
  emu.narration = std::move(before);
  if (!drop_last_call(emu.narration, emu.trace)) rebuild_narration(emu);
}

void back_instruction(Emulator& emu) {
  stop_run(emu);
  if (!undo_call(emu)) return;
  while (emu.form1.micro_step != 0 && undo_call(emu)) {
  }
  emu.form1.status_line.clear();
  blink_undone_call(emu);
  rebuild_narration(emu);
}

}  // namespace emu

#include "emulator/run_control.h"

#include <algorithm>

#include "animation/player.h"
#include "emulator/emulator.h"
#include "emulator/record_store.h"
#include "engine/class_registry.h"
#include "engine/sequencer.h"
#include "engine/whole_instruction.h"
#include "machine/messages.h"

namespace emu {

namespace {

// A fast run's slice makes its calls in rounds of this many; it looks at the clock after
// its first round, so a slice is at least one round, and then once in this many rounds:
// in the browser a look at the clock is a call out of the module, dear beside a round.
constexpr int kCallsARound = 256;
constexpr int kRoundsBetweenClockReads = 16;

// Whether line r holds bytes: an instruction or data.
bool holds_bytes(const TForm1& f, int r) {
  const InstrRow& row = f.instr_table[static_cast<std::size_t>(r)];
  return !row[Column::instr_class].empty() || !row.data.empty();
}

enum class CallOutcome { step, no_step, error };

// The row whose instruction the next call starts (at micro_step 0), as the step handler
// finds it: the first row at or after current_line that holds a class.
std::optional<int> next_instruction_row(const TForm1& f) {
  const int rows = std::min(f.Memo1.line_count(), kTableRows);
  for (int r = std::max(f.current_line, 0); r < rows; ++r)
    if (!class_table(row_class(f.instr_table[static_cast<std::size_t>(r)])).empty()) return r;
  return std::nullopt;
}

void end_runs(Emulator& emu) {
  emu.run.numbers.store(emu.machine.form1);
  emu.machine.form1.Timer2.set_enabled(false);
  if (emu.run.fast) {
    emu.run.fast = false;
    // The run's calls were not told: their narration is made now, before anything can
    // change the machine outside the history.
    if (emu.run.recorded > 0) emu.narrate_now();
    // The run's own status goes with it; an end that has something to say sets its own.
    emu.machine.form1.status_line.clear();
    emu.run.one_time_break = -1;
    stop_animation(emu.machine.form1);
  }
}

// One call of the step handler. An error box ends every run before it is shown, so no
// call follows it until the user acts again.
// Every call that performs a step is recorded in the history; a fast run leaves the
// narration to be made when it is read.
CallOutcome make_call(Emulator& emu, bool narrate = true) {
  StepsPerformed performed;
  StepRecorder& recorder = emu.history.begin_call(emu);
  try {
    performed = step_handler(emu, {&recorder, narrate});
  } catch (const ConversionError& error) {
    emu.history.end_call(emu.machine.form1, true);  // it took a row and changed what it had done
    end_runs(emu);
    emu.host->show_error(error.what());
    return CallOutcome::error;
  }
  const bool stepped = performed.count > 0;
  emu.history.end_call(emu.machine.form1, stepped, stepped && performed.numbers[0] == 1,
                       narrate ? performed.narrated : -1);
  return stepped ? CallOutcome::step : CallOutcome::no_step;
}

void program_ended(Emulator& emu) {
  end_runs(emu);
  set_status(emu, MessageKey::status_program_ended);
}

// The breakpoint a run stops before: the next call would start an instruction on a
// marked line, and this run has made a call already (a run started on one moves on).
// A line without bytes just above it at the same address (a label, a comment, an ORG)
// stops the run too.
std::optional<int> breakpoint_ahead(const Emulator& emu, std::optional<int> row) {
  if (emu.run.calls == 0 || !row) return std::nullopt;
  const TForm1& f = emu.machine.form1;
  const auto at = [&](int r) { return f.Memo2.lines[static_cast<std::size_t>(r)]; };
  for (int r = *row; r >= 0; --r) {
    if (r != *row && (holds_bytes(f, r) || r >= f.Memo2.line_count() ||
                      *row >= f.Memo2.line_count() || at(r) != at(*row)))
      break;
    if (f.breakpoints[static_cast<std::size_t>(r)] || r == emu.run.one_time_break) return r;
  }
  return std::nullopt;
}

void stop_at_breakpoint(Emulator& emu, int row) {
  end_runs(emu);
  const auto& addresses = emu.machine.form1.Memo2.lines;
  const std::string address =
      row < static_cast<int>(addresses.size()) ? addresses[static_cast<std::size_t>(row)] : "";
  set_status(emu, MessageKey::status_breakpoint, address);
}

// A whole instruction from its first call, its calls kept as one record of the history;
// the calls made, or 0 where the instruction must go call by call (nothing is changed
// then): a call that performs no step or meets an error box, or more calls than a
// record stands for.
int instruction_by_calls(Emulator& emu) {
  TForm1& f = emu.machine.form1;
  StepRecorder& recorder = emu.history.begin_call(emu);
  int calls = 0;
  bool whole = true;
  try {
    do {
      const StepsPerformed performed = step_handler(emu, {&recorder, false});
      ++calls;
      whole = performed.count > 0 && (calls > 1 || performed.numbers[0] == 1);
    } while (whole && f.micro_step != 0 && calls < static_cast<int>(RecordStore::kMaxWeight));
  } catch (const ConversionError&) {
    whole = false;
  }
  if (whole && f.micro_step == 0) {
    emu.history.end_instruction(f, calls);
    return calls;
  }
  emu.history.discard_call(emu);
  return 0;
}

// The calls the instruction starting now takes, made on a copy of the machine, and what
// they leave to the animation; 0 where it cannot be made in one go.
std::uint16_t calls_on_a_copy(const Emulator& emu, AnimationEnd& animation_end) {
  // A slot no call of the instruction fills keeps this text.
  static constexpr std::string_view kUntouched = "\x01";
  Machine copy = emu.machine;
  copy.form1.anim_slots.fill(kUntouched);
  NarrationLog untold;
  int calls = 0;
  try {
    do {
      const StepsPerformed performed = step_handler(copy, untold, {nullptr, false});
      ++calls;
      if (performed.count == 0 || (calls == 1 && performed.numbers[0] != 1)) return 0;
    } while (copy.form1.micro_step != 0 && calls < static_cast<int>(RecordStore::kMaxWeight));
  } catch (const ConversionError&) {
    return 0;
  }
  if (copy.form1.micro_step != 0) return 0;
  const TForm1& f = copy.form1;
  for (std::size_t i = 0; i < f.anim_slots.size(); ++i)
    if (f.anim_slots[i] != kUntouched) animation_end.slot_texts[i] = f.anim_slots[i];
  animation_end.animation = f.animation;
  animation_end.timer_on = f.Timer1.enabled();
  return static_cast<std::uint16_t>(calls);
}

constexpr std::uint16_t kByCalls = 0xFFFF;

// An instruction made in one go: the calls it stands for (0: none made, nothing changed)
// and what they leave to the animation.
struct MadeInOneGo {
  int calls = 0;
  const AnimationEnd* animation_end = nullptr;
};

// The calls of the instruction of row `row` on its path, counted once a run on a copy of
// the machine; 0 where it is not made in one go.
MadeInOneGo known_calls(Emulator& emu, int row, int path) {
  std::vector<WholeInstruction>& known = emu.run.whole_instructions;
  if (known.empty()) known.resize(static_cast<std::size_t>(kTableRows) * 2);
  WholeInstruction& whole = known[static_cast<std::size_t>(row * 2 + path)];
  if (whole.calls == 0) {
    emu.run.numbers.store(emu.machine.form1);
    whole.animation_end = {};
    whole.calls = calls_on_a_copy(emu, whole.animation_end);
    if (whole.calls == 0) whole.calls = kByCalls;
  }
  if (whole.calls == kByCalls) return {};
  return {whole.calls, &whole.animation_end};
}

// The instruction over the fields as numbers, when it takes at most `max_calls` calls;
// nothing made where the executor does not make it.
MadeInOneGo instruction_over_numbers(Emulator& emu, int row, long long max_calls) {
  TForm1& f = emu.machine.form1;
  FastExecutor& numbers = emu.run.numbers;
  if (!numbers.loaded() && !numbers.load(f)) return {};
  const std::optional<int> path = numbers.path(f, row);
  if (!path) return {};
  const MadeInOneGo known = known_calls(emu, row, *path);
  if (known.calls == 0 || known.calls > max_calls || (!numbers.loaded() && !numbers.load(f)))
    return {};
  StepRecorder& recorder = emu.history.begin_call(emu);
  if (!numbers.run(f, emu.machine.form3.memory_cells, row, recorder)) return {};
  emu.history.end_instruction(f, known.calls);
  return known;
}

// The instruction of row `row`, at its start, in one go where its form allows and it
// takes at most `max_calls` calls (counted once a run for each path, on a copy): over the
// numbers, else by its steps' own actions; nothing made where it must go by its calls.
MadeInOneGo instruction_in_one_go(Emulator& emu, int row, long long max_calls) {
  if (const MadeInOneGo made = instruction_over_numbers(emu, row, max_calls); made.calls > 0)
    return made;
  TForm1& f = emu.machine.form1;
  emu.run.numbers.store(f);
  const int path = whole_instruction_path(emu.machine, row);
  if (path < 0) return {};
  const MadeInOneGo known = known_calls(emu, row, path);
  if (known.calls == 0 || known.calls > max_calls) return {};
  StepRecorder& recorder = emu.history.begin_call(emu);
  try {
    run_whole_instruction(emu.machine, row, &recorder);
    emu.history.end_instruction(f, known.calls);
    return known;
  } catch (const ConversionError&) {
    emu.history.discard_call(emu);
    return {};
  }
}

// The instruction of row `row`, at its start, in one go where it can be, else by its
// calls as one record; the calls it stands for, or 0 where it must go call by call.
int whole_instruction(Emulator& emu, int row) {
  if (const MadeInOneGo made = instruction_in_one_go(emu, row, RecordStore::kMaxWeight);
      made.calls > 0)
    return made.calls;
  return instruction_by_calls(emu);
}

// One call of a fast run, or at an instruction's start the whole instruction; false once
// the run has ended.
bool fast_call(Emulator& emu) {
  RunState& run = emu.run;
  const bool starts = emu.machine.form1.micro_step == 0;
  if (starts) {
    const std::optional<int> row = next_instruction_row(emu.machine.form1);
    if (const auto at = breakpoint_ahead(emu, row)) {
      stop_at_breakpoint(emu, *at);
      return false;
    }
    if (row && run.instructions >= kFastRunInstructionLimit) {
      end_runs(emu);
      emu.host->show_message(
          std::string(message_text(MessageKey::instruction_limit_reached, emu.machine.form1.language)));
      return false;
    }
    if (row && *row == emu.machine.form1.current_line && !emu.machine.form1.step_hold &&
        run.calls + static_cast<long long>(RecordStore::kMaxWeight) <= kFastRunCallLimit) {
      if (const int calls = whole_instruction(emu, *row)) {
        run.calls += calls;
        run.recorded += calls;
        ++run.instructions;
        return true;
      }
    }
  }
  run.numbers.store(emu.machine.form1);
  if (run.calls >= kFastRunCallLimit) {
    end_runs(emu);
    return false;
  }
  ++run.calls;
  switch (make_call(emu, false)) {
    case CallOutcome::step:
      ++run.recorded;
      run.instructions += starts;
      return true;
    case CallOutcome::no_step:
      program_ended(emu);
      return false;
    case CallOutcome::error:
      ++run.recorded;
      return false;
  }
  return false;
}

}  // namespace

std::optional<int> running_line(const Emulator& emu) {
  const TForm1& f = emu.machine.form1;
  if (f.micro_step != 0) return f.current_line;
  return next_instruction_row(f);
}

// The status line, kept as its message too, so a language switch can say it again.
void set_status(Emulator& emu, MessageKey key, std::string arg, std::optional<MessageKey> reason) {
  emu.run.status_key = key;
  emu.run.status_arg = std::move(arg);
  emu.run.status_reason = reason;
  emu.machine.form1.status_line = status_text(emu, emu.machine.form1.language);
}

std::string status_text(const Emulator& emu, Language language) {
  const RunState& run = emu.run;
  const std::string reason =
      run.status_reason ? std::string(message_text(*run.status_reason, language)) : std::string();
  return format_message(run.status_key, language, {run.status_arg, reason});
}

bool continuous_run_on(const Emulator& emu) { return emu.machine.form1.Timer2.enabled(); }
bool fast_run_on(const Emulator& emu) { return emu.run.fast; }
bool a_run_is_on(const Emulator& emu) { return fast_run_on(emu) || continuous_run_on(emu); }

void micro_step(Emulator& emu) {
  stop_run(emu);
  emu.machine.form1.status_line.clear();
  if (make_call(emu) == CallOutcome::no_step) set_status(emu, MessageKey::status_program_ended);
}

namespace {

// What the calls of an instruction made in one go leave to the animation: each call stops
// the animation timer, a call that starts an animation starts it again, and no tick comes
// between clicks.
void leave_animation(TForm1& f, const AnimationEnd& end) {
  for (std::size_t i = 0; i < f.anim_slots.size(); ++i)
    if (end.slot_texts[i]) f.anim_slots[i] = *end.slot_texts[i];
  if (end.slot_texts[0]) f.animation = end.animation;
  f.Timer1.set_enabled(false);
  f.Timer1.set_enabled(end.timer_on);
}

}  // namespace

void micro_steps(Emulator& emu, long long times) {
  if (times <= 1) {
    if (times == 1) micro_step(emu);
    return;
  }
  stop_run(emu);
  TForm1& f = emu.machine.form1;
  f.status_line.clear();
  // Rows are decoded and counted afresh: the program may have changed since the last run.
  emu.run.numbers = FastExecutor{};
  emu.run.whole_instructions.clear();
  long long left = times;
  bool untold = false;  // calls made since the narration was last told
  while (left > 0) {
    // An instruction in one go needs the animation of the clicks before it to be settled
    // (no tick since it started), so that no call would put out what a cut one left lit.
    if (f.micro_step == 0 && !f.step_hold && f.Timer1.tag == 0) {
      const std::optional<int> row = next_instruction_row(f);
      if (row && *row == f.current_line) {
        if (const MadeInOneGo made = instruction_in_one_go(emu, *row, left); made.calls > 0) {
          left -= made.calls;
          leave_animation(f, *made.animation_end);
          untold = true;
          continue;
        }
      }
    }
    emu.run.numbers.store(f);
    --left;
    const CallOutcome outcome = make_call(emu, false);
    if (outcome != CallOutcome::no_step) untold = true;
    if (outcome == CallOutcome::step) continue;
    // The program has ended or an error box was shown: the rest click by click, each
    // saying so as a click does.
    if (untold) emu.narrate_when_read();
    if (outcome == CallOutcome::no_step) set_status(emu, MessageKey::status_program_ended);
    for (; left > 0; --left) micro_step(emu);
    return;
  }
  emu.run.numbers.store(f);
  if (untold) emu.narrate_when_read();
}

void instruction_step(Emulator& emu) {
  stop_run(emu);
  emu.machine.form1.status_line.clear();
  for (int i = 0; i < kInstructionStepCallLimit; ++i) {
    switch (make_call(emu)) {
      case CallOutcome::step:
        if (emu.machine.form1.micro_step == 0) return;
        break;
      case CallOutcome::no_step:
        set_status(emu, MessageKey::status_program_ended);
        return;
      case CallOutcome::error:
        return;
    }
  }
}

void start_continuous_run(Emulator& emu) {
  if (emu.run.fast) return;
  lock_for_steps(emu.machine.form1);
  emu.machine.form1.status_line.clear();
  emu.run = RunState{};
  emu.machine.form1.Timer2.set_enabled(true);
}

void run_tick(Emulator& emu) {
  if (!continuous_run_on(emu)) return;
  if (emu.machine.form1.micro_step == 0) {
    if (const auto at = breakpoint_ahead(emu, next_instruction_row(emu.machine.form1))) {
      stop_at_breakpoint(emu, *at);
      return;
    }
  }
  ++emu.run.calls;
  if (make_call(emu) == CallOutcome::no_step) program_ended(emu);
}

void stop_run(Emulator& emu) { end_runs(emu); }

void start_fast_run(Emulator& emu, std::optional<int> to_line) {
  end_runs(emu);
  emu.run = RunState{};
  emu.run.fast = true;
  set_status(emu, MessageKey::status_fast_run);
  emu.run.one_time_break = to_line.value_or(-1);
}

namespace {

// The calls of one slice, until the run ends or the deadline has passed.
bool fast_slice(Emulator& emu, std::chrono::steady_clock::time_point deadline) {
  for (int round = 0;; ++round) {
    const long long until = emu.run.calls + kCallsARound;
    while (emu.run.calls < until)
      if (!fast_call(emu)) return false;
    if (round % kRoundsBetweenClockReads == 0 && std::chrono::steady_clock::now() >= deadline)
      return true;
  }
}

}  // namespace

bool continue_fast_run(Emulator& emu, std::chrono::nanoseconds budget) {
  if (!emu.run.fast) return false;
  const long long recorded = emu.run.recorded;
  const bool going = fast_slice(emu, std::chrono::steady_clock::now() + budget);
  emu.run.numbers.store(emu.machine.form1);
  // The front end shows the state now, with no animation of the calls made; the
  // narration of the last call is made when it is read.
  if (going && emu.run.recorded != recorded) emu.narrate_when_read();
  stop_animation(emu.machine.form1);
  return going;
}

void fast_run(Emulator& emu, std::optional<int> to_line) {
  start_fast_run(emu, to_line);
  finish_fast_run(emu);
}

void finish_fast_run(Emulator& emu) {
  while (continue_fast_run(emu, std::chrono::seconds(1))) {
  }
}

bool has_breakpoint(const Emulator& emu, int line) {
  return line >= 0 && line < kTableRows && emu.machine.form1.breakpoints[static_cast<std::size_t>(line)];
}

void set_breakpoint(Emulator& emu, int line, bool on) {
  if (line >= 0 && line < kTableRows) emu.machine.form1.breakpoints[static_cast<std::size_t>(line)] = on;
}

void toggle_breakpoint(Emulator& emu, int line) {
  set_breakpoint(emu, line, !has_breakpoint(emu, line));
}

}  // namespace emu

#pragma once
// What a run does, decided in one place: micro-steps, instruction steps, continuous and
// fast runs, breakpoints and run to the caret. The desktop program and the driver only
// call these; none of them decides on its own when a run goes on or ends.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fast_executor.h"
#include "machine/animation_id.h"
#include "machine/form1.h"
#include "machine/instr_table.h"
#include "machine/messages.h"

namespace emu {

struct Emulator;

// A fast run ends after this many instructions (likely an endless loop) ...
inline constexpr long long kFastRunInstructionLimit = 1'000'000;
// ... and in any case after this many calls, so that nothing can hang.
inline constexpr long long kFastRunCallLimit = 100'000'000;
// A front end makes a fast run's calls in slices this long, showing the state and taking
// Stop between them.
inline constexpr std::chrono::milliseconds kFastRunSlice{40};
// No instruction takes more calls than this; an instruction step never loops forever.
inline constexpr int kInstructionStepCallLimit = 1000;

// What an instruction made in one go leaves to the animation: its calls start animations
// and fill slots as the calls one by one would, with no tick between them. A slot the
// instruction leaves alone has no value.
struct AnimationEnd {
  std::array<std::optional<std::string_view>, kAnimSlots> slot_texts{};
  AnimationId animation = AnimationId::none;  // with slot 0
  bool timer_on = false;                      // the last call started an animation
};

// An instruction of a row on one of its paths, as a run makes it in one go: its calls
// (0: not counted yet) and what they leave to the animation (read by `step N`, which keeps
// the animation a click leaves).
struct WholeInstruction {
  std::uint16_t calls = 0;
  AnimationEnd animation_end;
};

// The run in progress. A continuous run is on while Timer2 is enabled.
struct RunState {
  bool fast = false;           // a fast run (or a run to the caret) is on
  long long calls = 0;         // calls made by the current run
  long long recorded = 0;      // of them, calls kept in the history
  long long instructions = 0;  // instructions the current fast run started
  int one_time_break = -1;     // the caret line of a run to the caret
  // What each row's instruction takes on each of its paths, for the instructions a run
  // makes in one go: two entries a row, made on first use (copies of a session stay small).
  std::vector<WholeInstruction> whole_instructions;
  // The fields as numbers while a fast run makes instructions over them; their texts are
  // written back before anything else reads them and when a slice ends.
  FastExecutor numbers;
  // What the status line says, as a message of the table and its value.
  MessageKey status_key = MessageKey::status_program_ended;
  std::string status_arg;
  std::optional<MessageKey> status_reason;  // said in the current language as {1}
};

// The line the editor marks as running: the current line while an instruction is under
// way (micro_step not 0), else the next instruction's line; nothing past the program.
std::optional<int> running_line(const Emulator& emu);

// The status line says `key` with `arg` as {0} and `reason`'s text as {1}; a language
// switch says it again.
void set_status(Emulator& emu, MessageKey key, std::string arg = {},
                std::optional<MessageKey> reason = std::nullopt);
// The status line's text in `language`.
std::string status_text(const Emulator& emu, Language language);

// The single-step picture, F7: one call. A continuous run is stopped first.
void micro_step(Emulator& emu);

// N clicks on the single-step picture at once: the same calls, state, history and
// narration, but whole instructions made in one go between them where their form allows,
// and the narration made when it is read.
void micro_steps(Emulator& emu, long long times);

// F8: calls until the running instruction has ended (or the next one, from its start),
// or a call performs no step.
void instruction_step(Emulator& emu);

// The run picture, F5: locks the editor and the registers and starts Timer2; the click
// itself performs no step, the first tick does.
void start_continuous_run(Emulator& emu);

// A tick of Timer2: the next call of the continuous run, unless a breakpoint stops it or
// the program has ended.
void run_tick(Emulator& emu);

// Esc: ends a continuous or fast run; nothing happens with no run on.
void stop_run(Emulator& emu);

// Shift+F5 and F4: a fast run from here, with a one-time breakpoint on `to_line` for a run
// to the caret. The calls are made by continue_fast_run.
void start_fast_run(Emulator& emu, std::optional<int> to_line = std::nullopt);

// Makes calls of the fast run until it ends or `budget` has passed; false once it has
// ended. Between slices no animation plays, so a front end may repaint and take Stop.
bool continue_fast_run(Emulator& emu, std::chrono::nanoseconds budget);

// A whole fast run (or run to the caret), as the driver makes it.
void fast_run(Emulator& emu, std::optional<int> to_line = std::nullopt);
// The rest of a fast run that was started, at once; nothing with no fast run on.
void finish_fast_run(Emulator& emu);

bool continuous_run_on(const Emulator& emu);
bool fast_run_on(const Emulator& emu);
// A continuous or fast run: Stop acts and the run button shows its pause look.
bool a_run_is_on(const Emulator& emu);

// Breakpoints belong to editor lines (0 to the last row of the program table).
bool has_breakpoint(const Emulator& emu, int line);
void set_breakpoint(Emulator& emu, int line, bool on);
void toggle_breakpoint(Emulator& emu, int line);

}  // namespace emu

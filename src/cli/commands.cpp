/*
 * Defines the session script's commands as a table: each row holds the command's fixed words, what
 * may follow them, and either a function or nullptr for the core command of the same name. The
 * functions read their arguments through Words, which throws ScriptError on bad input. They then
 * act on the SessionState's emulator, most editor and window actions going through run_handler,
 * and write results to its output stream. expect records a failure in the state and in the host's
 * log when the host has one.
 */
#include "cli/commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assembler/recognisers.h"
#include "cli/exercise_run.h"
#include "cli/state_output.h"
#include "emulator/command_table.h"
#include "emulator/language.h"
#include "emulator/predict.h"
#include "emulator/program_editor.h"
#include "emulator/register_handlers.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "emulator/trace_export.h"
#include "machine/cp1253.h"
#include "machine/fields.h"
#include "machine/form1.h"
#include "machine/hex.h"
#include "memory/form3.h"

namespace emu::cli {

namespace {

// The open and save dialogs of the core command `name`, confirmed with PATH or cancelled
// when it is empty.
template <const char* name>
void with_dialog_answer(SessionState& s, Words& args) {
  // An empty PATH becomes nullopt, which cancels the dialog. The answer is reset afterwards so a
  // later dialog does not reuse this path.
  const std::string_view path = args.path();
  s.host.answer_dialog_with(path.empty() ? std::nullopt : std::optional<std::string>(path));
  do_command(s.emu, name);
  s.host.answer_dialog_with(std::nullopt);
}

// Each character typed as one key press; a byte that is no UTF-8 types the replacement
// character.
void type_text(Emulator& emu, std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    // A byte that is not UTF-8 gives U+FFFD. Each character is a separate handler call, as one key
    // press each.
    const char32_t ch = next_utf8(utf8, pos).value_or(U'\uFFFD');
    run_handler(emu, [&] { editor_type(emu, ch); });
  }
}

void press_enter(Emulator& emu) {
  run_handler(emu, [&] { editor_enter(emu); });
}

void set_caret(Emulator& emu, int line) {
  run_handler(emu, [&] { editor_set_caret(emu, line); });
}

// A command done N times (default 1).
template <void (*action)(Emulator&)>
void repeat(SessionState& s, Words& args) {
  // N runs from 0 to 100,000,000; an N of 0 does nothing.
  const long long n = optional_count(args, "N", 1, 100'000'000);
  for (long long i = 0; i < n; ++i) action(s.emu);
}

// The same for a command that does its N times itself.
template <void (*action)(Emulator&, long long)>
void repeat_at_once(SessionState& s, Words& args) {
  action(s.emu, optional_count(args, "N", 1, 100'000'000));
}

// LINE of the program editor; a line past its last one makes the line bad.
int editor_line(const SessionState& s, Words& args) {
  const int last = std::max(s.emu.machine.form1.Memo1.line_count() - 1, 0);
  const auto line = static_cast<int>(decimal(args.word("LINE"), "LINE", 0, last));
  args.finish();
  return line;
}

// `\n` separates the lines of a pasted TEXT and `\\` is a backslash; a backslash before
// any other character stands for itself.
std::string pasted_text(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\nb\\c\d" becomes "a", a line break, then "b\c\d"; a lone backslash at the end is kept
    // because i + 1 must lie inside the text.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void tick(SessionState& s, Words& args) {
  const std::string_view timer = args.word("timer");
  // The timer name is checked before the count is read, so a bad name is the first error reported.
  if (timer != "timer1" && timer != "timer2")
    throw ScriptError{"tick takes timer1 or timer2, not " + quoted(timer)};
  const long long n = optional_count(args, "N", 1, 100'000'000);
  for (long long i = 0; i < n; ++i) {
    if (timer == "timer1")
      tick_timer1(s.emu);
    else
      tick_timer2(s.emu);
  }
}

void set_field(SessionState& s, Words& args) {
  const std::string_view name = args.word("FIELD");
  const auto id = field_by_name(name);
  if (!id) throw ScriptError{"unknown field " + quoted(name)};
  // Clicks into the field, replaces its text (a read-only field keeps its text), leaves it.
  const bool read_only = s.emu.machine.form1.field(*id).read_only;
  field_typed(s.emu, *id, std::string(args.text()));
  // Only a writable register field gets its exit handler; other fields are only typed into.
  if (!read_only && is_register_field(*id)) run_handler(s.emu, [&] { register_exit(s.emu, *id); });
}

void poke(SessionState& s, Words& args) {
  const int address = hex_address(args.word("ADDR"));
  std::vector<int> bytes;
  // The do-while asks for at least one byte, so "poke 100" fails with a missing HH.
  do {
    const std::string_view hh = args.word("HH");
    if (!is_hex_byte(hh)) throw ScriptError{quoted(hh) + " is not a byte (1 or 2 hex digits)"};
    bytes.push_back(to_int(hh));
  } while (!args.at_end());
  // All bytes are checked and the range is tested before any memory changes, so a refused poke
  // writes nothing.
  if (address + static_cast<long long>(bytes.size()) > kMemorySize)
    throw ScriptError{"the bytes run past FFFF"};
  s.emu.clear_history();
  for (std::size_t i = 0; i < bytes.size(); ++i)
    s.emu.machine.form3.memory_cells.set(address + static_cast<int>(i), hex2(bytes[i]));
}

void require_memory_window(const SessionState& s) {
  if (!s.emu.machine.form3.visible) throw ScriptError{"the memory window is not open"};
}

// A key of the memory window.
template <auto press>
void memory_key(SessionState& s, Words&) {
  // Refuses the key while the memory window is closed, instead of acting on a hidden grid.
  require_memory_window(s);
  run_handler(s.emu, [&] { press(s.emu); });
}

void memory_page_down(Emulator& emu) { page_memory_grid(emu.machine.form3, kKeyPageDown); }
void memory_page_up(Emulator& emu) { page_memory_grid(emu.machine.form3, kKeyPageUp); }
void memory_enter(Emulator& emu) { write_changed_cells(emu.machine.form3, emu, kKeyEnter); }

void memory_cell(SessionState& s, Words& args) {
  // Row 0 and column 0 are outside the accepted ranges. The text goes into the grid only; the
  // memory enter row passes changed cells on through write_changed_cells.
  const int row = static_cast<int>(decimal(args.word("ROW"), "ROW", 1, kGridRows - 1));
  const int col = static_cast<int>(decimal(args.word("COL"), "COL", 1, 16));
  const std::string_view text = args.text();
  require_memory_window(s);
  s.emu.machine.form3.grid[row][col] = std::string(text);
}

void language(SessionState& s, Words& args) {
  const std::string_view code = args.word("language");
  // finish runs before the lookup, so extra words are reported before a bad code.
  args.finish();
  const auto chosen = language_from_code(code);
  if (!chosen) throw ScriptError{"language takes el or en, not " + quoted(code)};
  run_handler(s.emu, [&] { choose_language(s.emu, *chosen); });
}

void print(SessionState& s, Words& args) {
  std::vector<std::string> lines;
  // Every name is resolved before anything is printed, so an unknown name prints nothing. "print
  // AX BX" prints one NAME=value line for each name.
  do {
    const std::string_view name = args.word("NAME");
    const auto value = print_value(s.emu, name);
    if (!value) throw ScriptError{"unknown name " + quoted(name)};
    lines.push_back(std::string(name) + "=" + *value);
  } while (!args.at_end());
  for (const auto& line : lines) s.out << line << '\n';
}

// A check for grading: silent when `print NAME` would print TEXT.
void expect(SessionState& s, Words& args) {
  const std::string_view name = args.word("NAME");
  const auto actual = print_value(s.emu, name);
  if (!actual) throw ScriptError{"unknown name " + quoted(name)};
  const std::string_view expected = args.text();
  // The comparison is exact, and a TEXT keeps its trailing spaces, so "AX=0012 " never matches
  // "0012".
  if (*actual == expected) return;
  s.expect_failed = true;
  std::string failure = "expect failed: " + std::string(name) + "=" + *actual + " (expected " +
                        std::string(expected) + ")";
  s.out << failure << '\n';
  if (CheckLog* log = s.host.log()) log->failures.push_back(std::move(failure));
}

void mem(SessionState& s, Words& args) {
  const int address = hex_address(args.word("ADDR"));
  const long long count = optional_count(args, "COUNT", 16, kMemorySize);
  s.out << "mem " << hex4(address) << "=";
  // Stops at the end of memory, so fewer than COUNT cells may be printed; a COUNT of 0 prints only
  // "mem XXXX=".
  for (long long i = 0; i < count && address + i < kMemorySize; ++i)
    s.out << (i ? " " : "") << memory_cell_text(s.emu, static_cast<int>(address + i));
  s.out << '\n';
}

void show_message(SessionState& s, MessageKey key, std::initializer_list<std::string> args = {}) {
  s.host.show_message(format_message(key, s.emu.machine.form1.language, args));
}

// File > "Άνοιγμα άσκησης": a bad exercise is a message, and the session goes on.
void open_exercise(SessionState& s, Words& args) {
  const std::string path(args.path());
  ParsedExercise read = read_exercise_file(path);
  if (read.error) {
    if (read.error->line == 0)
      show_message(s, MessageKey::file_unreadable, {path});
    else
      show_message(s, MessageKey::exercise_bad_line,
                   {path, std::to_string(read.error->line), read.error->what});
    return;
  }
  s.emu.exercise = std::move(read.exercise);
  // The exercise is stored first, then its presets are applied to this session.
  apply_presets(s.emu, *s.emu.exercise);
}

// Execute > "Έλεγχος": every case on a session of its own; this one stays as it is.
void check(SessionState& s, Words&) {
  if (!s.emu.exercise) {
    show_message(s, MessageKey::no_exercise_open);
    return;
  }
  ProgramOutcome outcome;
  try {
    // The cases run on the editor's current lines. A bad exercise line found during the run
    // becomes a message and does not stop the script.
    outcome = run_exercise(*s.emu.exercise, s.emu.machine.form1.Memo1.lines);
  } catch (const ExerciseLineError& error) {
    show_message(s, MessageKey::exercise_bad_line,
                 {s.emu.exercise->title, std::to_string(error.line), error.what});
    return;
  }
  for (const CaseOutcome& c : outcome.cases) {
    s.out << "check " << c.name;
    if (c.passed())
      s.out << " passed\n";
    else
      s.out << " failed: " << c.failures.front() << '\n';
  }
}

void print_answer(SessionState& s, const std::optional<PredictAnswer>& answer) {
  // No answer means nothing is printed.
  if (!answer) return;
  if (answer->right)
    s.out << "prediction right\n";
  else
    s.out << "prediction wrong: " << answer->correct << '\n';
}

void predict(SessionState& s, Words& args) {
  const std::string_view mode = args.word("on or off");
  args.finish();
  if (mode != "on" && mode != "off")
    throw ScriptError{"predict takes on or off, not " + quoted(mode)};
  set_predict(s.emu, mode == "on");
}

void answer(SessionState& s, Words& args) {
  const long long k = decimal(args.word("K"), "K", 1, kPredictChoices);
  args.finish();
  // K runs from 1 to kPredictChoices and is handed on zero-based, so K 1 is choice 0.
  print_answer(s, answer_transfer(s.emu, static_cast<int>(k) - 1));
}

// The value question's answer: one to four hex digits of either case.
void answer_value_command(SessionState& s, Words& args) {
  const std::string_view text = args.text();
  // Unlike hex_address, both letter cases are accepted. At most four digits means stoul cannot
  // overflow; "ff" gives 255.
  const bool hex = !text.empty() && text.size() <= 4 &&
                   text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
  if (!hex) throw ScriptError{quoted(text) + " is not 1 to 4 hex digits"};
  print_answer(
      s, answer_value(s.emu, static_cast<unsigned>(std::stoul(std::string(text), nullptr, 16))));
}

using T = Takes;

// String literals cannot be template arguments, so the names given to with_dialog_answer are named
// arrays.
constexpr char kOpen[] = "open";
constexpr char kSave[] = "save";

// A row without a function of its own runs the core command of the same name.
constexpr Command kCommands[] = {
    // Program editor and File menu
    {"new", T::nothing, nullptr},
    {"open", T::text, with_dialog_answer<kOpen>},
    {"save", T::text, with_dialog_answer<kSave>},
    {"save-current", T::nothing, nullptr},
    {"reload", T::nothing, nullptr},
    {"edit-program", T::nothing, nullptr},
    {"exercise", T::text, open_exercise},
    {"export-trace", T::text,
     [](SessionState& s, Words& a) {
       // As `save`: the dialog confirmed with PATH, or cancelled when it is empty.
       const std::string_view path = a.path();
       // An empty path exports nothing.
       if (!path.empty()) export_trace(s.emu, std::string(path));
     }},
    {"caret", T::words,
     [](SessionState& s, Words& a) {
       // Limited to 0 to 1,000,000, not to the editor's line count as editor_line is.
       const long long line = decimal(a.word("LINE"), "LINE", 0, 1'000'000);
       a.finish();
       set_caret(s.emu, static_cast<int>(line));
     }},
    {"type", T::text, [](SessionState& s, Words& a) { type_text(s.emu, a.text()); }},
    {"paste", T::text,
     [](SessionState& s, Words& a) {
       const std::string text = pasted_text(a.text());
       run_handler(s.emu, [&] { editor_paste(s.emu, text); });
     }},
    {"erase", T::nothing,
     [](SessionState& s, Words&) { run_handler(s.emu, [&] { editor_erase(s.emu); }); }},
    {"enter", T::nothing, [](SessionState& s, Words&) { press_enter(s.emu); }},
    {"undo", T::nothing, nullptr},
    {"redo", T::nothing, nullptr},
    {"line", T::text,
     [](SessionState& s, Words& a) {
       type_text(s.emu, a.text());
       // A whole line: its text typed key by key, then Enter.
       press_enter(s.emu);
     }},

    // Execution and time
    {"step", T::words, repeat_at_once<micro_steps>},
    {"step-instruction", T::words, repeat<instruction_step>},
    {"run", T::nothing, nullptr},
    {"stop", T::nothing, nullptr},
    {"run-fast", T::nothing, nullptr},
    {"run-to", T::words,
     [](SessionState& s, Words& a) {
       // Puts the caret on the checked line, then runs the core run-to command.
       set_caret(s.emu, editor_line(s, a));
       do_command(s.emu, "run-to");
     }},
    {"check", T::nothing, check},
    {"predict", T::words, predict},
    {"answer", T::words, answer},
    {"answer-value", T::text, answer_value_command},
    {"reset-data", T::nothing, nullptr},
    {"back", T::words, repeat_at_once<back_micro_steps>},
    {"back-instruction", T::words, repeat_at_once<back_instructions>},
    {"break", T::words,
     [](SessionState& s, Words& a) { set_breakpoint(s.emu, editor_line(s, a), true); }},
    {"unbreak", T::words,
     [](SessionState& s, Words& a) { set_breakpoint(s.emu, editor_line(s, a), false); }},
    {"wait", T::words,
     [](SessionState& s, Words& a) {
       // MS runs from 0 to 1,000,000,000 and is passed to the session's virtual clock, not to a
       // real timer.
       const long long ms = decimal(a.word("MS"), "MS", 0, 1'000'000'000);
       a.finish();
       s.clock.wait(s.emu, ms);
     }},
    {"tick", T::words, tick},
    {"speed", T::words,
     [](SessionState& s, Words& a) {
       // P must lie within the trackbar's own range.
       const auto p = static_cast<int>(decimal(a.word("P"), "P", TrackBar::kMin, TrackBar::kMax));
       a.finish();
       run_handler(s.emu, [&] { set_animation_speed(s.emu.machine.form1, p); });
     }},

    // Registers, flags and memory
    {"set", T::text, set_field},
    {"clear-memory", T::nothing, nullptr},
    {"clear-registers", T::nothing, nullptr},
    {"unlock-registers", T::nothing, nullptr},
    {"poke", T::words, poke},

    // Memory window
    {"memory", T::words,
     [](SessionState& s, Words& a) {
       // The longer rows match whole words first, so any other word after "memory" ends up here
       // and is reported as an unknown action; plain "memory" runs the core command.
       if (!a.at_end()) throw ScriptError{"unknown memory action " + quoted(a.word("action"))};
       do_command(s.emu, "memory");
     }},
    {"memory edit", T::text,
     [](SessionState& s, Words& a) {
       const std::string_view text = a.text();
       require_memory_window(s);
       // Sets the start-address text only; "memory start" sets it and also presses Enter.
       s.emu.machine.form3.Edit1.text = std::string(text);
     }},
    {"memory start", T::text,
     [](SessionState& s, Words& a) {
       const std::string_view text = a.text();
       require_memory_window(s);
       s.emu.machine.form3.Edit1.text = std::string(text);
       run_handler(s.emu, [&] { confirm_start_address(s.emu.machine.form3, s.emu, kKeyEnter); });
     }},
    {"memory pagedown", T::nothing, memory_key<memory_page_down>},
    {"memory pageup", T::nothing, memory_key<memory_page_up>},
    {"memory cell", T::text, memory_cell},
    {"memory enter", T::nothing, memory_key<memory_enter>},
    {"memory close", T::nothing,
     [](SessionState& s, Words&) {
       require_memory_window(s);
       close_memory_window(s.emu.machine.form3);
     }},

    // Output
    {"language", T::words, language},
    {"print", T::words, print},
    {"mem", T::words, mem},
    {"expect", T::text, expect},
    {"dump", T::nothing, [](SessionState& s, Words&) { s.out << dump_json(s.emu) << '\n'; }},
};

}  // namespace

// Returns a view of the fixed table above.
std::span<const Command> command_table() { return kCommands; }

}  // namespace emu::cli

/*
 * Holds the one table of commands and the lookups over it. Each entry gives a name, a menu place,
 * desktop and page keys, an enabled test, an optional core action, whether it throws the program
 * away, and an optional check-mark test. Lookups search the table by exact name, and every query
 * treats an unknown name as disabled, not checkable and not asking. do_command runs the action
 * inside run_handler, so the question about unsaved edits is asked inside that same handler.
 * Entries without an action, such as open-exercise, export-trace or the theme commands, are
 * carried out by the front end.
 */
#include "emulator/command_table.h"

#include <algorithm>
#include <array>

#include "assembler/line_assembler.h"
#include "emulator/editor_undo.h"
#include "emulator/emulator.h"
#include "emulator/language.h"
#include "emulator/predict.h"
#include "emulator/program_files.h"
#include "emulator/register_handlers.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"

namespace emu {

namespace {

// While a fast run is on only Stop acts on the machine; the window's look may change.
bool no_fast_run(const Emulator& emu) { return !fast_run_on(emu); }
// Used for commands that change only the window's look or show help, so these stay enabled even
// during a fast run.
bool always(const Emulator&) { return true; }
// Stepping back needs both conditions: no fast run, and a recorded step to return to, as
// can_step_back decides.
bool can_go_back(const Emulator& emu) { return !fast_run_on(emu) && can_step_back(emu); }

// A fast run only starts here: a front end makes its calls in slices between repaints, the
// driver all at once (continue_fast_run).
void start_whole_fast_run(Emulator& emu) { start_fast_run(emu); }
// Run-to uses the editor's caret line as the target line passed to start_fast_run.
void start_fast_run_to_caret(Emulator& emu) {
  start_fast_run(emu, emu.machine.form1.Memo1.caret_line);
}
// Predict's choices 1 to 4, while a question is open.
template <int k>
void answer_choice(Emulator& emu) {
  // The key number k chooses the index k - 1, so answer-3 calls answer_transfer with 2.
  answer_transfer(emu, k - 1);
}
// Gives the check mark of the predict menu entry.
bool predict_on(const Emulator& emu) { return emu.prediction.on; }

// The two language entries pass a fixed Language to choose_language.
void choose_greek(Emulator& emu) { choose_language(emu, Language::el); }
void choose_english(Emulator& emu) { choose_language(emu, Language::en); }

using M = MenuPlace;

// Keys in Qt's portable text; alternatives are separated by '|'. A page key is given where
// the browser keeps the desktop's key for itself.
// clang-format off
constexpr std::array kCommands = {
    CommandDef{"new",              M::file,      "Ctrl+N",          "Alt+N",        no_fast_run, new_program,          true},
    CommandDef{"open",             M::file,      "Ctrl+O",          "",             no_fast_run, open_program,         true},
    CommandDef{"open-exercise",    M::file,      "",                "",             no_fast_run},
    CommandDef{"save-current",     M::file,      "Ctrl+S",          "",             no_fast_run, save_current},
    CommandDef{"save",             M::file,      "Ctrl+Shift+S",    "",             no_fast_run, save_program_as},
    CommandDef{"reload",           M::file,      "Ctrl+R",          "Ctrl+R|Alt+L", no_fast_run, reload_program},
    CommandDef{"edit-program",     M::file,      "Ctrl+E",          "",             no_fast_run, edit_program},
    CommandDef{"export-trace",     M::file,      "",                "",             no_fast_run},
    CommandDef{"exit",             M::file,      "",                "",             no_fast_run, exit_program},
    CommandDef{"memory",           M::view,      "Ctrl+M",          "",             no_fast_run, show_memory_window},
    CommandDef{"clear-memory",     M::view,      "",                "",             no_fast_run, clear_memory},
    CommandDef{"clear-registers",  M::view,      "",                "",             no_fast_run, clear_registers},
    CommandDef{"unlock-registers", M::view,      "",                "",             no_fast_run, unlock_registers},
    CommandDef{"toggle-code",      M::view,      "",                "",             always},
    CommandDef{"toggle-narration", M::view,      "",                "",             always},
    CommandDef{"zoom-in",          M::view,      "Ctrl++|Ctrl+=",   "Alt++|Alt+=",  always},
    CommandDef{"zoom-out",         M::view,      "Ctrl+-",          "Alt+-",        always},
    CommandDef{"zoom-fit",         M::view,      "Ctrl+0",          "Alt+0",        always},
    CommandDef{"full-screen",      M::view,      "F11",             "Alt+Return",   always},
    CommandDef{"theme-light",      M::view,      "",                "",             always},
    CommandDef{"theme-dark",       M::view,      "",                "",             always},
    CommandDef{"theme-contrast",   M::view,      "",                "",             always},
    CommandDef{"step",             M::execution, "F7",              "",             no_fast_run, micro_step},
    CommandDef{"step-instruction", M::execution, "F8",              "",             no_fast_run, instruction_step},
    CommandDef{"run",              M::execution, "F5",              "F5|Alt+R",     no_fast_run, start_continuous_run},
    CommandDef{"run-fast",         M::execution, "Shift+F5",        "",             no_fast_run, start_whole_fast_run},
    CommandDef{"run-to",           M::execution, "F4",              "",             no_fast_run, start_fast_run_to_caret},
    CommandDef{"stop",             M::execution, "Esc",             "Esc|Alt+S",    a_run_is_on, stop_run},
    CommandDef{"break",            M::execution, "F9",              "",             no_fast_run},
    CommandDef{"speed",            M::none,      "",                "",             no_fast_run},
    CommandDef{"reset-data",       M::execution, "",                "",             no_fast_run, reset_data},
    CommandDef{"check",            M::execution, "F6",              "",             no_fast_run},
    CommandDef{"predict",          M::execution, "Ctrl+P",          "Alt+P",        no_fast_run, toggle_predict, false, predict_on},
    CommandDef{"answer-1",         M::none,      "1",               "",             transfer_question_open, answer_choice<1>},
    CommandDef{"answer-2",         M::none,      "2",               "",             transfer_question_open, answer_choice<2>},
    CommandDef{"answer-3",         M::none,      "3",               "",             transfer_question_open, answer_choice<3>},
    CommandDef{"answer-4",         M::none,      "4",               "",             transfer_question_open, answer_choice<4>},
    CommandDef{"back",             M::execution, "Ctrl+F7",         "",             can_go_back, back_micro_step},
    CommandDef{"back-instruction", M::execution, "Ctrl+F8",         "",             can_go_back, back_instruction},
    CommandDef{"undo",             M::none,      "Ctrl+Z",          "",             no_fast_run, editor_undo},
    CommandDef{"redo",             M::none,      "Ctrl+Shift+Z",    "Ctrl+Shift+Z|Ctrl+Y", no_fast_run, editor_redo},
    CommandDef{"language-el",      M::language,  "",                "",             no_fast_run, choose_greek},
    CommandDef{"language-en",      M::language,  "",                "",             no_fast_run, choose_english},
    CommandDef{"help",             M::help,      "F1",              "F1|Alt+H",     always},
    CommandDef{"about",            M::help,      "",                "",             always},
};
// clang-format on

}  // namespace

// The span views the constant array, so it stays valid for the whole program and keeps menu order.
std::span<const CommandDef> command_table() { return kCommands; }

// Linear search for the first entry whose name matches exactly, case included; the pointer refers
// to the constant array.
const CommandDef* find_command(std::string_view name) {
  const auto* found = std::find_if(kCommands.begin(), kCommands.end(),
                                   [&](const CommandDef& c) { return c.name == name; });
  return found == kCommands.end() ? nullptr : found;
}

bool do_command(Emulator& emu, std::string_view name) {
  const CommandDef* command = find_command(name);
  // An unknown name and an entry the front end carries out both give false, without running a
  // handler.
  if (command == nullptr || command->run == nullptr) return false;
  run_handler(emu, [&] {
    // When may_discard_program answers to keep the program, the command is skipped, but do_command
    // still returns true because a handler ran.
    if (command->discards_program && !may_discard_program(emu)) return;
    command->run(emu);
  });
  return true;
}

bool asks_before(const Emulator& emu, std::string_view name) {
  const CommandDef* command = find_command(name);
  // Only a modified program asks, so New on an unedited program gives false.
  return command != nullptr && command->discards_program && emu.machine.form1.modified;
}

bool command_enabled(const Emulator& emu, std::string_view name) {
  const CommandDef* command = find_command(name);
  return command != nullptr && command->enabled(emu);
}

// Only the predict entry in this table has a checked test.
bool command_checkable(std::string_view name) {
  const CommandDef* command = find_command(name);
  return command != nullptr && command->checked != nullptr;
}

bool command_checked(const Emulator& emu, std::string_view name) {
  const CommandDef* command = find_command(name);
  // A command that is not checkable is never checked, so menus can call this for any entry.
  return command != nullptr && command->checked != nullptr && command->checked(emu);
}

}  // namespace emu

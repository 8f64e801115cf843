#include "emulator/command_table.h"

#include <algorithm>
#include <array>

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"

namespace emu {

namespace {

// While a fast run is on only Stop acts on the machine; the window's look may change.
bool no_fast_run(const Emulator& emu) { return !fast_run_on(emu); }
bool always(const Emulator&) { return true; }
bool a_run_is_on(const Emulator& emu) { return fast_run_on(emu) || continuous_run_on(emu); }
bool can_go_back(const Emulator& emu) { return !fast_run_on(emu) && can_step_back(emu); }

using M = MenuPlace;

// Keys in Qt's portable text; alternatives are separated by '|'. A page key is given where
// the browser keeps the desktop's key for itself.
// clang-format off
constexpr std::array kCommands = {
    CommandDef{"new",              M::file,      "Ctrl+N",          "Alt+N",        no_fast_run},
    CommandDef{"open",             M::file,      "Ctrl+O",          "",             no_fast_run},
    CommandDef{"open-exercise",    M::file,      "",                "",             no_fast_run},
    CommandDef{"save-current",     M::file,      "Ctrl+S",          "",             no_fast_run},
    CommandDef{"save",             M::file,      "Ctrl+Shift+S",    "",             no_fast_run},
    CommandDef{"reload",           M::file,      "Ctrl+R",          "Ctrl+R|Alt+L", no_fast_run},
    CommandDef{"edit-program",     M::file,      "Ctrl+E",          "",             no_fast_run},
    CommandDef{"export-trace",     M::file,      "",                "",             no_fast_run},
    CommandDef{"exit",             M::file,      "",                "",             no_fast_run},
    CommandDef{"memory",           M::view,      "Ctrl+M",          "",             no_fast_run},
    CommandDef{"clear-memory",     M::view,      "",                "",             no_fast_run},
    CommandDef{"clear-registers",  M::view,      "",                "",             no_fast_run},
    CommandDef{"unlock-registers", M::view,      "",                "",             no_fast_run},
    CommandDef{"toggle-code",      M::view,      "",                "",             always},
    CommandDef{"toggle-narration", M::view,      "",                "",             always},
    CommandDef{"zoom-in",          M::view,      "Ctrl++|Ctrl+=",   "Alt++|Alt+=",  always},
    CommandDef{"zoom-out",         M::view,      "Ctrl+-",          "Alt+-",        always},
    CommandDef{"zoom-fit",         M::view,      "Ctrl+0",          "Alt+0",        always},
    CommandDef{"full-screen",      M::view,      "F11",             "Alt+Return",   always},
    CommandDef{"theme-light",      M::view,      "",                "",             always},
    CommandDef{"theme-dark",       M::view,      "",                "",             always},
    CommandDef{"theme-contrast",   M::view,      "",                "",             always},
    CommandDef{"step",             M::execution, "F7",              "",             no_fast_run},
    CommandDef{"step-instruction", M::execution, "F8",              "",             no_fast_run},
    CommandDef{"run",              M::execution, "F5",              "F5|Alt+R",     no_fast_run},
    CommandDef{"run-fast",         M::execution, "Shift+F5",        "",             no_fast_run},
    CommandDef{"run-to",           M::execution, "F4",              "",             no_fast_run},
    CommandDef{"stop",             M::execution, "Esc",             "Esc|Alt+S",    a_run_is_on},
    CommandDef{"break",            M::execution, "F9",              "",             no_fast_run},
    CommandDef{"reset-data",       M::execution, "",                "",             no_fast_run},
    CommandDef{"check",            M::execution, "F6",              "",             no_fast_run},
    CommandDef{"predict",          M::execution, "Ctrl+P",          "Alt+P",        no_fast_run},
    CommandDef{"back",             M::execution, "Ctrl+F7",         "",             can_go_back},
    CommandDef{"back-instruction", M::execution, "Ctrl+F8",         "",             can_go_back},
    CommandDef{"undo",             M::none,      "Ctrl+Z",          "",             no_fast_run},
    CommandDef{"redo",             M::none,      "Ctrl+Shift+Z",    "Ctrl+Shift+Z|Ctrl+Y", no_fast_run},
    CommandDef{"language-el",      M::language,  "",                "",             no_fast_run},
    CommandDef{"language-en",      M::language,  "",                "",             no_fast_run},
    CommandDef{"help",             M::help,      "F1",              "F1|Alt+H",     always},
    CommandDef{"about",            M::help,      "",                "",             always},
};
// clang-format on

}  // namespace

std::span<const CommandDef> command_table() { return kCommands; }

const CommandDef* find_command(std::string_view name) {
  const auto* found = std::find_if(kCommands.begin(), kCommands.end(),
                                   [&](const CommandDef& c) { return c.name == name; });
  return found == kCommands.end() ? nullptr : found;
}

bool command_enabled(const Emulator& emu, std::string_view name) {
  const CommandDef* command = find_command(name);
  return command != nullptr && command->enabled(emu);
}

}  // namespace emu

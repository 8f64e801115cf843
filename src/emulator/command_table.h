#pragma once
// Every command a person can give, defined once: its name (the driver's command word where
// it has one, the page's action otherwise), the menu it sits in, its keys and when it is
// enabled. The desktop program, the page and the driver bind to this table; none of them
// decides on its own when a command may be given.

#include <span>
#include <string_view>

namespace emu {

struct Emulator;

enum class MenuPlace { file, view, execution, language, help, none };

struct CommandDef {
  std::string_view name;       // "new", "run-fast", "zoom-in", ...
  MenuPlace menu;              // where its menu entry is (none: a key or a button only)
  std::string_view keys;       // the desktop's keys, in Qt's portable text ("Ctrl+Shift+S")
  std::string_view page_keys;  // where the browser keeps `keys` for itself; empty: `keys`
  bool (*enabled)(const Emulator& emu);
  // What the command does when it needs nothing more; nullptr where the front end gives
  // the rest (a path, a line, the window's look).
  void (*run)(Emulator& emu) = nullptr;
  // It throws the program away (New, Open): edits not saved are asked about first.
  bool discards_program = false;
  // For a command that turns something on and off: whether it is on now (its menu entry's
  // check mark); nullptr for any other command.
  bool (*checked)(const Emulator& emu) = nullptr;
};

// Every command, in menu order.
std::span<const CommandDef> command_table();

// The command named `name`, or nullptr.
const CommandDef* find_command(std::string_view name);

// Runs the command's core action as an event handler; false for a command without one.
// A command that throws the program away asks first (may_discard_program) and does
// nothing when the answer keeps the program.
bool do_command(Emulator& emu, std::string_view name);

// Whether giving `name` now must first ask about edits not saved: it throws the program
// away and the program was edited since the last New, Open or Save. A front end that cannot
// wait for the host's answer shows the question itself when this says so, and hands the
// answer to settle_unsaved_program before it gives the command.
bool asks_before(const Emulator& emu, std::string_view name);

// Whether the command may be given now; an unknown name never may.
bool command_enabled(const Emulator& emu, std::string_view name);

// Whether the command turns something on and off, and whether that is on now.
bool command_checkable(std::string_view name);
bool command_checked(const Emulator& emu, std::string_view name);

}  // namespace emu

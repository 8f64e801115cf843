#pragma once
// The commands of a session script, one row each: the command's fixed words, whether it
// ends with a TEXT, and what it does. Adding a command is adding a row to the table in
// commands.cpp (and to the language's description).

#include <ostream>
#include <span>
#include <string_view>

#include "cli/command_words.h"
#include "cli/script_host.h"
#include "cli/virtual_clock.h"
#include "emulator/emulator.h"

namespace emu::cli {

// Everything a command works on.
struct SessionState {
  explicit SessionState(std::ostream& output) : out(output), host(output, emu) {}

  std::ostream& out;
  ScriptHost host;
  Emulator emu;
  VirtualClock clock;
  bool expect_failed = false;  // makes the exit status 1
};

// What follows a command's fixed words. Spaces at the end of a line are ignored unless
// the command ends with a TEXT, which keeps them. A command that takes nothing runs only
// when nothing follows.
enum class Takes { nothing, words, text };

struct Command {
  std::string_view words;  // "step", "memory pagedown": matched whole, the longest wins
  Takes takes;
  // nullptr: the core command table's command of the same name, which takes nothing.
  void (*run)(SessionState& session, Words& args);
};

std::span<const Command> command_table();

}  // namespace emu::cli

#pragma once
// Replays a session script (one command a line) against the emulator.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace emu::cli {

struct SessionState;

// Runs one line of a script against a session that is already started; a blank line or
// a comment does nothing. A line that is not a valid command throws ScriptError.
void run_line(SessionState& session, std::string_view line);

// Why a line is not a command of the language (unknown, or words after a command that
// takes none); nullopt when it is one. Arguments are checked only when the line runs.
std::optional<std::string> check_script_line(std::string_view line);

// Replays a script against a started session. Returns the exit status: 0; 1 when an
// `expect` failed; 2 at the first line that is not a valid command, or once the output
// cannot be written.
int replay(SessionState& session, std::istream& in, std::ostream& err);

// Starts the emulator as the desktop program does and replays the script.
int run_script(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace emu::cli

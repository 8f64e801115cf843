#pragma once
// Replays a session script (one command a line) against the emulator.

#include <iosfwd>

namespace emu::cli {

// Returns the exit status: 0; 1 when an `expect` failed; 2 at the first line that is not
// a valid command.
int run_script(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace emu::cli

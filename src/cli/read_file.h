#pragma once
// Reading a whole file the driver was given (a script, an exercise, a student's program).

#include <cstddef>
#include <limits>
#include <string>

namespace emu::cli {

// The file's bytes; false and the system's reason when it cannot be read (a folder too).
// Reading stops once more than `limit` bytes were read, so an endless file ends too.
bool read_whole_file(const std::string& path, std::string& bytes, std::string& reason,
                     std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace emu::cli

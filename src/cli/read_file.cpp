/*
 * Reads a file into memory in 64 KiB pieces, with an optional size cap.
 */
#include "cli/read_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace emu::cli {

bool read_whole_file(const std::string& path, std::string& bytes, std::string& reason,
                     std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  char buffer[65536];
  ssize_t n = 0;
  // The cap is checked only before each piece, so with a 1 MiB limit the bytes can end up to one
  // piece past it. Callers compare the size to the limit themselves.
  while (bytes.size() <= limit && (n = ::read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(n));
  // A folder opens but cannot be read (EISDIR).
  if (n < 0) reason = std::strerror(errno);
  ::close(fd);
  return n >= 0;
}

}  // namespace emu::cli

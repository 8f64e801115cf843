// emu8088-cli: replays a session script against the emulator without a display.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/output_file.h"
#include "cli/session.h"

namespace {

// The whole script file; false and the reason when it cannot be read.
bool read_script(const std::string& path, std::string& text, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  // A folder opens but cannot be read (EISDIR).
  if (n < 0) reason = std::strerror(errno);
  ::close(fd);
  return n == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: emu8088-cli [SCRIPT]\n";
    return 2;
  }
  emu::cli::OutputFile output(STDOUT_FILENO);
  std::ostream out(&output);
  const std::string path = argc == 2 ? argv[1] : "-";
  if (path == "-") return emu::cli::run_script(std::cin, out, std::cerr);
  std::string text, reason;
  if (!read_script(path, text, reason)) {
    std::cerr << "emu8088-cli: cannot read " << path << ": " << reason << "\n";
    return 2;
  }
  std::istringstream in(text);
  return emu::cli::run_script(in, out, std::cerr);
}

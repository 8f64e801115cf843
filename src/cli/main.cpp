// emu8088-cli: replays a session script against the emulator without a display, or
// grades programs against an exercise (--grade).
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/grade.h"
#include "cli/output_file.h"
#include "cli/read_file.h"
#include "cli/session.h"

int main(int argc, char** argv) {
  emu::cli::OutputFile output(STDOUT_FILENO);
  std::ostream out(&output);
  // --grade counts only as the first argument; everything after it goes to grade.
  if (argc >= 2 && std::string(argv[1]) == "--grade") {
    const std::vector<std::string> args(argv + 2, argv + argc);
    const int status = emu::cli::grade(args, out, std::cerr);
    out.flush();
    // The grade's own status stands only if everything printed reached standard output; a lost
    // write makes the status 2.
    return emu::cli::output_lost(out, std::cerr) ? 2 : status;
  }
  if (argc > 2) {
    std::cerr << "usage: emu8088-cli [SCRIPT]\n"
                 "       emu8088-cli --grade EXERCISE PROGRAM... [--csv PATH]\n";
    return 2;
  }
  // With no argument, or with "-", the script comes from standard input. Any other path is read
  // whole first and then replayed from memory.
  const std::string path = argc == 2 ? argv[1] : "-";
  if (path == "-") return emu::cli::run_script(std::cin, out, std::cerr);
  std::string text, reason;
  if (!emu::cli::read_whole_file(path, text, reason)) {
    std::cerr << "emu8088-cli: cannot read " << path << ": " << reason << "\n";
    return 2;
  }
  std::istringstream in(text);
  return emu::cli::run_script(in, out, std::cerr);
}

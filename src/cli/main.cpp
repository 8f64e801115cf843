// emu8088-cli: replays a session script against the emulator without a display.
#include <fstream>
#include <iostream>
#include <string>

#include "cli/session.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: emu8088-cli [SCRIPT]\n";
    return 2;
  }
  const std::string path = argc == 2 ? argv[1] : "-";
  if (path == "-") return emu::cli::run_script(std::cin, std::cout, std::cerr);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "emu8088-cli: cannot read " << path << "\n";
    return 2;
  }
  return emu::cli::run_script(in, std::cout, std::cerr);
}

#pragma once
// Runs the headless driver as its own process, so a test's working directory never
// changes: the driver starts in `folder`, where a script's relative file names land.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace emu::test {

struct CliRun {
  int status = -1;
  std::string out, err;
};

inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `arguments` are the driver's, already quoted for the shell where they need it.
// `launcher` goes before the driver (another user's rights); standard output goes to
// `out_file` when given.
inline CliRun run_cli_with(const std::string& arguments, const std::filesystem::path& folder,
                           const std::string& launcher = "",
                           const std::filesystem::path& out_file = {}) {
  namespace fs = std::filesystem;
  const fs::path out = folder / ".out", err = folder / ".err";
  const fs::path stdout_file = out_file.empty() ? out : out_file;
  const std::string command = "cd '" + folder.string() + "' && " + launcher +
                              " '" EMU8088_CLI "' " + arguments + " >'" + stdout_file.string() +
                              "' 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = file_text(out);
  run.err = file_text(err);
  fs::remove(out);
  fs::remove(err);
  return run;
}

// `script` and `folder` are the tests' own paths, quoted for the shell.
inline CliRun run_cli(const std::string& script, const std::filesystem::path& folder) {
  return run_cli_with("'" + script + "'", folder);
}

}  // namespace emu::test

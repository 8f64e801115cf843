// The driver's SCRIPT argument: a script that cannot be read replays nothing and says why.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace emu {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status = -1;
  std::string out, err;
};

CliRun run_cli(const std::string& script) {
  const fs::path dir = fs::temp_directory_path() / "emu8088-script-file";
  fs::create_directories(dir);
  const fs::path out = dir / "out", err = dir / "err";
  const std::string command = std::string("'") + EMU8088_CLI + "' '" + script + "' >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  CliRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const auto read = [](const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  run.out = read(out);
  run.err = read(err);
  fs::remove_all(dir);
  return run;
}

TEST(ScriptFile, ThatCannotBeReadExitsTwoWithTheReason) {
  const fs::path folder = fs::temp_directory_path() / "emu8088-a-folder";
  fs::create_directories(folder);
  const struct {
    std::string path, reason;
  } cases[] = {
      {folder.string(), "Is a directory"},
      {(folder / "missing.emu").string(), "No such file or directory"},
  };
  for (const auto& c : cases) {
    const CliRun run = run_cli(c.path);
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.out, "") << c.path;
    EXPECT_EQ(run.err, "emu8088-cli: cannot read " + c.path + ": " + c.reason + "\n");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace emu

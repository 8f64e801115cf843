// The driver's SCRIPT argument: a script that cannot be read replays nothing and says why.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_run.h"

namespace emu::test {
namespace {

namespace fs = std::filesystem;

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
    const CliRun run = run_cli(c.path, folder);
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.out, "") << c.path;
    EXPECT_EQ(run.err, "emu8088-cli: cannot read " + c.path + ": " + c.reason + "\n");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace emu::test

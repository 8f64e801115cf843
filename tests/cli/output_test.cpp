// The driver's output that cannot be written (a full disk) ends the replay with the
// reason and exit status 2, whatever the script would have ended with.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/cli_run.h"

namespace emu::test {
namespace {

namespace fs = std::filesystem;

TEST(DriverOutput, ThatCannotBeWrittenEndsTheReplayWithExitTwo) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  const fs::path folder =
      fs::temp_directory_path() / ("emu8088-output-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const struct {
    const char* name;
    const char* script;
    int dumps;  // then this many `dump` lines, to fill any buffer before the script ends
  } cases[] = {
      {"a printout", "print AX\n", 0},
      {"a failed expect, which alone exits 1", "expect AX 1234\n", 0},
      {"printouts past the output's buffer", "step 5\n", 100},
  };
  for (const auto& c : cases) {
    std::ofstream script(folder / "script.emu");
    script << c.script;
    for (int i = 0; i < c.dumps; ++i) script << "dump\n";
    script.close();
    const CliRun run =
        run_cli_with("'" + (folder / "script.emu").string() + "'", folder, "", "/dev/full");
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.err, "emu8088-cli: cannot write output: No space left on device\n") << c.name;
  }
  fs::remove_all(folder);
}

TEST(DriverOutput, OfAGradingRunThatCannotBeWrittenExitsTwo) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  const fs::path exercises = fs::path(EMU8088_SESSIONS).parent_path().parent_path().parent_path() /
                             "examples" / "exercises";
  const fs::path folder =
      fs::temp_directory_path() / ("emu8088-grade-output-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const CliRun run = run_cli_with("--grade '" + (exercises / "largest.emx").string() + "' '" +
                                      (exercises / "largest.correct.txt").string() + "'",
                                  folder, "", "/dev/full");
  fs::remove_all(folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "emu8088-cli: cannot write output: No space left on device\n");
}

}  // namespace
}  // namespace emu::test

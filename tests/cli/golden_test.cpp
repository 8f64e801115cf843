// Replays every session script under sessions/ and compares what it printed with the
// golden file beside it. A missing golden file is written and the test fails; a
// differing one gets a .ACTUAL file beside it to compare.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "machine/cp1253.h"
#include "support/cli_run.h"

namespace emu::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSessions = EMU8088_SESSIONS;

// Scripts name their files relative to a scratch folder of their own.
std::string replay(const fs::path& script) {
  const fs::path scratch = fs::temp_directory_path() /
                           ("emu8088-" + script.stem().string() + "-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const CliRun run = run_cli(script.string(), scratch);
  fs::remove_all(scratch);
  return run.out + "--- exit " + std::to_string(run.status) + "\n" + run.err;
}

bool is_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (!next_utf8(text, pos)) return false;
  return true;
}

class Session : public ::testing::TestWithParam<std::string> {};

TEST_P(Session, PrintsItsGoldenOutput) {
  const fs::path script = kSessions / (GetParam() + ".emu");
  const fs::path golden = kSessions / (GetParam() + ".out");
  const std::string actual = replay(script);
  if (!fs::exists(golden)) {
    std::ofstream(golden, std::ios::binary) << actual;
    FAIL() << "wrote the missing golden file " << golden;
  }
  EXPECT_TRUE(is_utf8(actual)) << "the output is not UTF-8";
  const std::string expected = file_text(golden);
  if (actual != expected) std::ofstream(golden.string() + ".ACTUAL", std::ios::binary) << actual;
  EXPECT_EQ(actual, expected);
}

std::vector<std::string> session_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kSessions))
    if (entry.path().extension() == ".emu") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Golden, Session, ::testing::ValuesIn(session_names()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace emu::test

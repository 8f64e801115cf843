// Replays every session script under sessions/ and compares what it printed with the
// golden file beside it. A missing golden file is written and the test fails; a
// differing one gets a .ACTUAL file beside it to compare.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/session.h"
#include "machine/cp1253.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

const fs::path kSessions = EMU8088_SESSIONS;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string replay(const fs::path& script) {
  std::ifstream in(script, std::ios::binary);
  std::ostringstream out, err;
  // Scripts name their files relative to the sessions folder's scratch directory.
  const fs::path scratch = fs::temp_directory_path() / ("emu8088-" + script.stem().string());
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path before = fs::current_path();
  fs::current_path(scratch);
  const int status = cli::run_script(in, out, err);
  fs::current_path(before);
  fs::remove_all(scratch);
  return out.str() + "--- exit " + std::to_string(status) + "\n" + err.str();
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
  const std::string expected = read_file(golden);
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
}  // namespace emu

// The headless driver on random script text. It never crashes, ends with status 0, 1 or
// 2, prints only UTF-8, reports a bad line by its number, and leaves the machine in a
// sound state; the lines before a bad line replay alike and leave a sound state too.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/program_text.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "support/fuzz_check.h"
#include "support/state_invariants.h"

namespace {

using namespace emu;

struct Result {
  int status = 0;
  std::string out;
  std::string err;
};

// Replays `script` as run_script does and checks the machine it leaves.
Result replay(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  cli::SessionState session(out);
  start_up(session.emu, session.host);
  Result result;
  result.status = cli::replay(session, in, err);
  result.out = out.str();
  result.err = err.str();
  fuzz::check_state(session.emu, {.one_digit_cells = true});
  return result;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Keeps a fuzzed script to what a test may do: no files are opened or written, and
// repeat counts and waits stay small enough for thousands of runs a second.
std::string tame(std::string_view line) {
  const auto words = split(line, ' ');
  const std::string_view command = words[0];
  if ((command == "open" || command == "save") && words.size() > 1) return "# file";
  std::size_t count_at = 0;
  long long cap = 0;
  if (command == "step" || command == "tick") {
    count_at = command == "step" ? 1 : 2;
    cap = 300;
  } else if (command == "wait") {
    count_at = 1;
    cap = 20000;
  }
  if (count_at == 0 || words.size() <= count_at) return std::string(line);
  const std::string_view count = words[count_at];
  long long value = 0;
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), value);
  if (ec == std::errc() && end == count.data() + count.size() && value > cap) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i)
      out += (i ? " " : "") + (i == count_at ? std::to_string(cap) : std::string(words[i]));
    return out;
  }
  return std::string(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return -1;
  std::vector<std::string_view> lines =
      split(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
  std::vector<std::string> tamed;
  std::string script;
  for (std::string_view line : lines) {
    tamed.push_back(tame(line));
    script += tamed.back() + "\n";
  }

  // The first replay checks the state at once when every line was good.
  const Result first = replay(script);
  EMU_FUZZ_CHECK(first.status >= 0 && first.status <= 2,
                 "exit status " + std::to_string(first.status));
  EMU_FUZZ_CHECK(is_valid_utf8(first.out) && is_valid_utf8(first.err), "output is not UTF-8");
  if (first.status != 2) {
    EMU_FUZZ_CHECK(first.err.empty(), "no bad line, yet an error report: " + first.err);
    return 0;
  }

  constexpr std::string_view kPrefix = "emu8088-cli: line ";
  EMU_FUZZ_CHECK(first.err.starts_with(kPrefix) && first.err.ends_with("\n") &&
                     first.err.find('\n') == first.err.size() - 1,
                 "error report: " + first.err);
  const std::size_t number = std::stoul(first.err.substr(kPrefix.size()));
  EMU_FUZZ_CHECK(number >= 1 && number <= tamed.size(), "error beyond the script: " + first.err);
  std::string bad = tamed[number - 1];
  if (!bad.empty() && bad.back() == '\r') bad.pop_back();
  EMU_FUZZ_CHECK(bad.find_first_not_of(' ') != std::string::npos && bad[0] != '#',
                 "a blank or comment line was refused: " + first.err);
  if (number == 1) return 0;  // nothing ran but the start-up

  // The lines before the bad one run again, the same way, and leave a sound state.
  std::string prefix;
  for (std::size_t i = 0; i + 1 < number; ++i) prefix += tamed[i] + "\n";
  const Result second = replay(prefix);
  EMU_FUZZ_CHECK(second.status != 2, "replaying the good lines failed: " + second.err);
  EMU_FUZZ_CHECK(second.out == first.out, "the good lines printed differently on a second replay");
  return 0;
}

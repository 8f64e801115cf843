/*
 * Keeps one process-wide RecordingHost and one emulator started with it, both built on first use
 * as function-local statics. fresh_host wipes the host's records before each run, and
 * check_same_memory compares two memories text by text.
 */
#include "support/reuse.h"

#include <string>

#include "support/fuzz_check.h"

namespace emu::fuzz {

namespace {

test::RecordingHost& the_host() {
  static test::RecordingHost host;
  return host;
}

}  // namespace

test::RecordingHost& fresh_host() {
  // Start-up must happen before the reset; otherwise the first run's fresh host would still carry
  // what start-up recorded.
  started_emulator();  // what start-up shows is not the run's
  the_host() = test::RecordingHost{};
  return the_host();
}

const Emulator& started_emulator() {
  static const Emulator started = [] {
    Emulator emu;
    start_up(emu, the_host());
    return emu;
  }();
  return started;
}

void check_same_memory(const MemoryCells& actual, const MemoryCells& expected) {
  // The whole-memory comparison comes first, so the per-cell walk with its string copies runs only
  // when a difference exists.
  if (actual == expected) return;
  for (int a = 0; a < MemoryCells::size(); ++a) {
    const std::string cell(actual.text(a));
    const std::string wanted(expected.text(a));
    EMU_FUZZ_CHECK(cell == wanted, "memory cell " + std::to_string(a) + " holds '" + cell +
                                       "', expected '" + wanted + "'");
  }
}

}  // namespace emu::fuzz

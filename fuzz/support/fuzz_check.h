#pragma once
// A broken invariant aborts, so libFuzzer stops and keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace emu::fuzz {

[[noreturn]] inline void invariant_broken(const char* condition, const std::string& detail) {
  std::fprintf(stderr, "\ninvariant broken: %s\n  %s\n", condition, detail.c_str());
  std::abort();
}

}  // namespace emu::fuzz

// `detail` is only built when the check fails.
#define EMU_FUZZ_CHECK(condition, detail)                                  \
  do {                                                                     \
    if (!(condition)) ::emu::fuzz::invariant_broken(#condition, (detail)); \
  } while (false)

#pragma once
// Bulk work between runs, kept out of the coverage-instrumented targets: resetting a
// reused emulator and comparing whole memories.

#include <span>
#include <string>
#include <vector>

#include "emulator/emulator.h"

namespace emu::fuzz {

// Copies `started` over `emu`; the 64 KiB of `emu` are reused, not allocated again.
void reset_to(Emulator& emu, const Emulator& started);

void fill(std::vector<std::string>& memory, std::size_t size, const std::string& value);

// Aborts at the first address where `actual` differs from `expected`.
void check_same_memory(std::span<const std::string> actual, std::span<const std::string> expected);

}  // namespace emu::fuzz

#pragma once
// What every run of a target starts from, and comparing whole memories; kept out of the
// coverage-instrumented targets.

#include "emulator/emulator.h"
#include "machine/memory_cells.h"
#include "support/recording_host.h"

namespace emu::fuzz {

// The target's one host, its counts set back to zero.
test::RecordingHost& fresh_host();

// The emulator as start-up leaves it, made once with that host. Each run works on a copy,
// so all it allocates is freed within the run and the leak check stays quiet unless
// something really leaks.
const Emulator& started_emulator();

// Aborts at the first address where `actual` differs from `expected`.
void check_same_memory(const MemoryCells& actual, const MemoryCells& expected);

}  // namespace emu::fuzz

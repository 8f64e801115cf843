#pragma once
// What `print`, `mem` and `dump` show of the emulator's state.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "emulator/emulator.h"

namespace emu::cli {

// The memory cell at `address` (0 to FFFF) as stored.
std::string memory_cell_text(const Emulator& emu, int address);

// The value of one name of `print`; nullopt for a name that is not known.
std::optional<std::string> print_value(const Emulator& emu, std::string_view name);

// Narrated steps as a JSON array of {step, phase, transfer, text}; with `first_current`,
// each also says whether it belongs to the last call (its index from there on).
std::string narration_json(const Emulator& emu, std::span<const NarratedStep> steps,
                           std::optional<std::size_t> first_current = std::nullopt);

// The whole state as one JSON object on one line.
std::string dump_json(const Emulator& emu);

}  // namespace emu::cli

#pragma once
// What must hold of the machine after any sequence of user actions, however wild:
// registers, flags and memory hold hex text of their width, addresses stay in 64 KiB,
// and the memory grid shows 15 consecutive rows within FFFF. Each check aborts with a
// description of the first text that breaks it.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "emulator/emulator.h"

namespace emu::fuzz {

struct StateRules {
  // MOV BY[a],imm with a one-digit immediate stores that digit as it was typed.
  bool one_digit_cells = false;
};

// Column 0 of the memory grid; row 0 is the header.
using GridAddresses = std::array<std::string, kGridRows>;

// The register, flag and address fields of the main window.
void check_fields(const TForm1& form);
void check_memory(const MemoryCells& memory, StateRules rules);
void check_grid_addresses(const GridAddresses& addresses);

// All three on the model itself.
void check_state(const Emulator& emu, StateRules rules = {});

// Upper-case hex digits only, exactly `digits` of them (a reference, not the core's).
bool is_hex_text(std::string_view text, std::size_t digits);

}  // namespace emu::fuzz

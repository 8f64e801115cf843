#pragma once
// The program store: one row of seven text columns per program line.

#include <array>
#include <string>

namespace emu {

inline constexpr int kTableRows = 100;

enum Column : int {
  instr_class = 0,
  operand1 = 1,
  base1 = 2,
  operand2 = 3,
  base2 = 4,
  size_prefix = 5,
  mnemonic = 6,
};
inline constexpr int kColumnCount = 7;

using InstrRow = std::array<std::string, kColumnCount>;
using InstrTable = std::array<InstrRow, kTableRows>;

}  // namespace emu

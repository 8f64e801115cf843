#pragma once
// The ALU's two arithmetic units, on plain numbers. The steps that read the ALU
// fields and write the flags are in alu_steps.h.

#include <cstdint>
#include <string>

namespace emu {

enum class Width { byte, word };

struct AluFlags {
  bool carry = false;
  bool zero = false;
  bool sign = false;
  bool overflow = false;
  bool auxiliary = false;  // a carry or borrow out of bit 3
  bool parity = false;     // the low byte of the result has an even number of 1 bits
  bool operator==(const AluFlags&) const = default;
};

struct AluResult {
  std::string alu_out;  // the text the ALU output field shows
  AluFlags flags;
  bool operator==(const AluResult&) const = default;
};

// AF and PF of a result `r` of `a` and `b` (either sign of operation; any width).
bool auxiliary_carry(std::int64_t a, std::int64_t b, std::int64_t r);
bool even_parity(std::int64_t r);

// a - b - borrow_in. The output always has four digits: a negative byte result
// shows FF before its two digits (03 - 05 shows FFFE).
AluResult subtract_values(std::uint32_t a, std::uint32_t b, bool borrow_in, Width width);

// a + b + carry_in. A byte result has two digits, a word result four.
AluResult add_values(std::uint32_t a, std::uint32_t b, bool carry_in, Width width);

}  // namespace emu

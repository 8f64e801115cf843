/*
 * Computes 8- or 16-bit subtraction and addition on plain numbers and returns the result text and
 * six flags. Each operand is first cut to the width. It is then read unsigned for carry, auxiliary
 * and parity, and signed for overflow, zero and sign. The signed result is wrapped back into range
 * before zero, sign and the output text are taken from it.
 */
#include "engine/alu.h"

#include <bit>

#include "machine/hex.h"

namespace emu {

namespace {

struct Range {
  std::int64_t size;  // R
  std::int64_t max;   // largest signed value
  std::int64_t min;   // smallest signed value
};

constexpr Range range_of(Width width) {
  return width == Width::byte ? Range{0x100, 0x7F, -0x80} : Range{0x10000, 0x7FFF, -0x8000};
}

// Values wider than the operation are cut to it, so a stray long text cannot carry
// the arithmetic outside the width.
std::int64_t fit(std::uint32_t value, const Range& r) {
  return static_cast<std::int64_t>(value) & (r.size - 1);
}

// Reads a width-cut value as two's complement: the byte 0xFE (254) is above 0x7F, so it becomes
// 254 - 256 = -2.
std::int64_t as_signed(std::int64_t value, const Range& r) {
  return value > r.max ? value - r.size : value;
}

}  // namespace

// Bit 4 of a ^ b ^ r is the carry or borrow into bit 4: 0x0F + 0x01 = 0x10 gives 0x0F ^ 0x01 ^
// 0x10 = 0x1E, with bit 4 set.
bool auxiliary_carry(std::int64_t a, std::int64_t b, std::int64_t r) {
  return ((a ^ b ^ r) & 0x10) != 0;
}

bool even_parity(std::int64_t r) {
  return std::popcount(static_cast<std::uint8_t>(r & 0xFF)) % 2 == 0;
}

AluResult subtract_values(std::uint32_t a_in, std::uint32_t b_in, bool borrow_in, Width width) {
  const Range r = range_of(width);
  const std::int64_t ua = fit(a_in, r);
  const std::int64_t ub = fit(b_in, r);
  const std::int64_t borrow = borrow_in ? 1 : 0;

  AluResult out;
  // This is an unsigned borrow: it is set when a is below b plus the incoming borrow.
  out.flags.carry = ua < ub + borrow;
  out.flags.auxiliary = auxiliary_carry(ua, ub, ua - ub - borrow);
  out.flags.parity = even_parity(ua - ub - borrow);

  const std::int64_t a = as_signed(ua, r);
  const std::int64_t b = as_signed(ub, r);
  std::int64_t d = a - b - borrow;

  // Only operands of opposite signs can leave the signed range.
  if (a < 0 && b >= 0) out.flags.overflow = d < r.min;
  if (a >= 0 && b < 0) out.flags.overflow = d > r.max;

  if (d > r.max) d -= r.size;
  if (d < r.min) d += r.size;
  out.flags.zero = d == 0;
  out.flags.sign = d < 0;
  // A negative result is offset by 0x10000, so the byte subtraction 03 - 05 gives d = -2 and shows
  // FFFE.
  out.alu_out = hex4(d < 0 ? d + 0x10000 : d);
  return out;
}

AluResult add_values(std::uint32_t a_in, std::uint32_t b_in, bool carry_in, Width width) {
  const Range r = range_of(width);
  const std::int64_t ua = fit(a_in, r);
  const std::int64_t ub = fit(b_in, r);
  const std::int64_t carry = carry_in ? 1 : 0;

  AluResult out;
  std::int64_t s = as_signed(ua, r) + as_signed(ub, r) + carry;
  if (s > r.max) {
    s -= r.size;
    out.flags.overflow = true;
  } else if (s < r.min) {
    s += r.size;
    out.flags.overflow = true;
  }
  out.flags.zero = s == 0;
  out.flags.sign = s < 0;
  const std::string text = hex4(s < 0 ? s + 0x10000 : s);
  // A byte sum keeps only the last two of the four digits: 0x7F + 0x01 wraps to -128, hex4 gives
  // FF80, and the byte shows 80.
  out.alu_out = width == Width::word ? text : text.substr(2, 2);
  out.flags.carry = ua + ub + carry >= r.size;
  out.flags.auxiliary = auxiliary_carry(ua, ub, ua + ub + carry);
  out.flags.parity = even_parity(ua + ub + carry);
  return out;
}

}  // namespace emu

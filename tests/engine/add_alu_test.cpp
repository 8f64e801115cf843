/*
 * Checks add_values, the ALU's ADD/ADC, against a reference built from the bit-level definitions
 * of the result and the carry, zero, sign and overflow flags. The reference covers every byte pair
 * with each carry-in (2×256×256 cases) and a word sample crossed with itself, and hand-worked
 * cases pin the edges. Each check compares the four flags and the result as upper-case hex text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/alu.h"

namespace emu {
namespace {

struct Expected {
  unsigned result;
  AluFlags flags;
};

// The 8088's ADD/ADC by its bit-level definition.
Expected reference_add(unsigned a, unsigned b, unsigned carry, unsigned bits) {
  // For 8 bits, mask = 0xFF and top = 0x80; for 16 bits, 0xFFFF and 0x8000.
  const unsigned mask = (1u << bits) - 1;
  const unsigned top = 1u << (bits - 1);
  const unsigned full = a + b + carry;
  const unsigned result = full & mask;
  Expected e{result, {}};
  // Carry out: for 0xFF + 0x01 = 0x100, full exceeds the mask 0xFF.
  e.flags.carry = full > mask;
  e.flags.zero = result == 0;
  e.flags.sign = (result & top) != 0;
  // Overflow when both inputs share a sign and the result's sign differs. For 0x7F + 0x01 = 0x80,
  // ~(a^b) has bit 7 set and a^result = 0xFF, so the flag is set.
  e.flags.overflow = (~(a ^ b) & (a ^ result) & top) != 0;
  return e;
}

std::string hex(unsigned value, int digits) {
  char buffer[8];
  // "%0*X" pads with zeros to `digits` upper-case hex digits, matching alu_out's text.
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

TEST(AddValues, EveryBytePairAndCarryMatchesThe8088) {
  for (unsigned carry = 0; carry <= 1; ++carry)
    for (unsigned a = 0; a < 0x100; ++a)
      for (unsigned b = 0; b < 0x100; ++b) {
        const Expected e = reference_add(a, b, carry, 8);
        const AluResult got = add_values(a, b, carry != 0, Width::byte);
        ASSERT_EQ(got.flags, e.flags) << hex(a, 2) << " + " << hex(b, 2) << " + " << carry;
        ASSERT_EQ(got.alu_out, hex(e.result, 2))
            << hex(a, 2) << " + " << hex(b, 2) << " + " << carry;
      }
}

TEST(AddValues, WordSampleMatchesThe8088) {
  // Values at the sign, carry and byte boundaries, where the flags change.
  std::vector<unsigned> sample = {0x0000, 0x0001, 0x0002, 0x007F, 0x0080, 0x00FF, 0x0100, 0x1234,
                                  0x4000, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};
  // A stride of 0x0F0D from 0x0123 adds spread-out values across the word range.
  for (unsigned v = 0x0123; v < 0x10000; v += 0x0F0D) sample.push_back(v);
  for (unsigned carry = 0; carry <= 1; ++carry)
    for (unsigned a : sample)
      for (unsigned b : sample) {
        const Expected e = reference_add(a, b, carry, 16);
        const AluResult got = add_values(a, b, carry != 0, Width::word);
        ASSERT_EQ(got.flags, e.flags) << hex(a, 4) << " + " << hex(b, 4) << " + " << carry;
        ASSERT_EQ(got.alu_out, hex(e.result, 4))
            << hex(a, 4) << " + " << hex(b, 4) << " + " << carry;
      }
}

struct Case {
  unsigned a, b;
  bool carry;
  Width width;
  const char* alu_out;
  AluFlags flags;  // carry, zero, sign, overflow
};

TEST(AddValues, WorkedCases) {
  // For example, 0x80 + 0x80 gives 00 with carry, zero and overflow all set: two negatives give a
  // non-negative result.
  const Case cases[] = {
      {0x7F, 0x01, false, Width::byte, "80", {false, false, true, true}},
      {0xFF, 0x01, false, Width::byte, "00", {true, true, false, false}},
      {0x80, 0x80, false, Width::byte, "00", {true, true, false, true}},
      {0x80, 0x7F, false, Width::byte, "FF", {false, false, true, false}},
      {0x80, 0x7F, true, Width::byte, "00", {true, true, false, false}},
      {0x8000, 0x7FFF, false, Width::word, "FFFF", {false, false, true, false}},
      {0xFFFF, 0x0001, false, Width::word, "0000", {true, true, false, false}},
      {0xFFFF, 0x0000, true, Width::word, "0000", {true, true, false, false}},
      {0x4000, 0x4000, false, Width::word, "8000", {false, false, true, true}},
  };
  for (const Case& c : cases) {
    const AluResult got = add_values(c.a, c.b, c.carry, c.width);
    EXPECT_EQ(got.alu_out, c.alu_out) << hex(c.a, 4) << " + " << hex(c.b, 4);
    EXPECT_EQ(got.flags, c.flags) << hex(c.a, 4) << " + " << hex(c.b, 4);
  }
}

}  // namespace
}  // namespace emu

/*
 * Checks subtract_values against a reference built from the 8088's bit-level rules for SUB, SBB
 * and CMP. Every pair of bytes is tried with and without a borrow, and a spread sample of words is
 * crossed the same way. Each result is compared both as flags and as the shown alu_out text, where
 * a byte result carries FF or 00 in front by its sign. A table of worked cases fixes the edge
 * values by hand.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/alu.h"

namespace emu {
namespace {

// The 8088's SUB/SBB/CMP by its bit-level definition.
struct Expected {
  unsigned result;
  AluFlags flags;
};

// The difference is masked to the width. Carry is set when the subtrahend plus the borrow is
// larger than a, and overflow when a and b differ in sign and the result's sign differs from a's.
Expected reference_subtract(unsigned a, unsigned b, unsigned borrow, unsigned bits) {
  const unsigned mask = (1u << bits) - 1;
  const unsigned top = 1u << (bits - 1);
  const unsigned result = (a - b - borrow) & mask;
  Expected e{result, {}};
  // b + borrow never overflows an unsigned here, so a borrow with b = FF still counts as 100.
  e.flags.carry = a < b + borrow;
  e.flags.zero = result == 0;
  e.flags.sign = (result & top) != 0;
  // For example, 7F − FF gives 80: a^b is 80 and a^result is FF, so the top bit is set and
  // overflow is 1.
  e.flags.overflow = ((a ^ b) & (a ^ result) & top) != 0;
  return e;
}

// digits is 2 or 4 here. The buffer has room for seven digits and the terminating NUL.
std::string hex(unsigned value, int digits) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

// A byte difference is shown in four digits, FF or 00 before the byte by its sign.
std::string byte_display(unsigned result) {
  // For example, FE shows as "FFFE" and 02 shows as "0002".
  return ((result & 0x80) ? "FF" : "00") + hex(result, 2);
}

// 2 × 256 × 256 = 131072 cases. Each ASSERT stops at the first mismatch and names the operands.
TEST(SubtractValues, EveryBytePairAndBorrowMatchesThe8088) {
  for (unsigned borrow = 0; borrow <= 1; ++borrow)
    for (unsigned a = 0; a < 0x100; ++a)
      for (unsigned b = 0; b < 0x100; ++b) {
        const Expected e = reference_subtract(a, b, borrow, 8);
        const AluResult got = subtract_values(a, b, borrow != 0, Width::byte);
        ASSERT_EQ(got.flags, e.flags) << hex(a, 2) << " - " << hex(b, 2) << " - " << borrow;
        ASSERT_EQ(got.alu_out, byte_display(e.result))
            << hex(a, 2) << " - " << hex(b, 2) << " - " << borrow;
      }
}

TEST(SubtractValues, WordSampleMatchesThe8088) {
  std::vector<unsigned> sample = {0x0000, 0x0001, 0x0002, 0x007F, 0x0080, 0x00FF, 0x0100,
                                  0x1234, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};
  // The stride 0F0D adds 17 values from 0123 up to F1F3, so there are 31 values in all and 1922
  // pairs with both borrows.
  for (unsigned v = 0x0123; v < 0x10000; v += 0x0F0D) sample.push_back(v);
  for (unsigned borrow = 0; borrow <= 1; ++borrow)
    for (unsigned a : sample)
      for (unsigned b : sample) {
        const Expected e = reference_subtract(a, b, borrow, 16);
        const AluResult got = subtract_values(a, b, borrow != 0, Width::word);
        ASSERT_EQ(got.flags, e.flags) << hex(a, 4) << " - " << hex(b, 4) << " - " << borrow;
        ASSERT_EQ(got.alu_out, hex(e.result, 4))
            << hex(a, 4) << " - " << hex(b, 4) << " - " << borrow;
      }
}

// Flag order as in AluFlags: carry, zero, sign, overflow.
struct Case {
  unsigned a, b;
  bool borrow;
  Width width;
  const char* alu_out;
  AluFlags flags;  // carry, zero, sign, overflow
};

TEST(SubtractValues, WorkedCases) {
  const Case cases[] = {
      {0x05, 0x03, false, Width::byte, "0002", {false, false, false, false}},
      {0x03, 0x05, false, Width::byte, "FFFE", {true, false, true, false}},
      {0x80, 0x01, false, Width::byte, "007F", {false, false, false, true}},
      {0x80, 0x00, false, Width::byte, "FF80", {false, false, true, false}},
      {0x00, 0x81, false, Width::byte, "007F", {true, false, false, false}},
      {0x7F, 0xFF, false, Width::byte, "FF80", {true, false, true, true}},
      {0x7F, 0x7F, false, Width::byte, "0000", {false, true, false, false}},
      {0x0000, 0x0001, false, Width::word, "FFFF", {true, false, true, false}},
      // With a borrow in, the carry follows a < b + 1 and zero the in-range result.
      {0x05, 0x03, true, Width::byte, "0001", {false, false, false, false}},
      {0x80, 0x7F, true, Width::byte, "0000", {false, true, false, true}},
      {0x8000, 0x7FFF, true, Width::word, "0000", {false, true, false, true}},
      {0x03, 0x03, true, Width::byte, "FFFF", {true, false, true, false}},
      {0x00, 0xFF, true, Width::byte, "0000", {true, true, false, false}},
  };
  for (const Case& c : cases) {
    const AluResult got = subtract_values(c.a, c.b, c.borrow, c.width);
    EXPECT_EQ(got.alu_out, c.alu_out) << hex(c.a, 4) << " - " << hex(c.b, 4);
    EXPECT_EQ(got.flags, c.flags) << hex(c.a, 4) << " - " << hex(c.b, 4);
  }
}

}  // namespace
}  // namespace emu

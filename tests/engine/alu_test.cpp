// The ALU's addition and subtraction against the 8088's bit-level definitions: every byte
// pair, a sample of word pairs, with and without the carry (or borrow) in.

#include "engine/alu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace emu {
namespace {

// The result and the six flags that a reference function computes for one operation. It is
// compared field by field against what the ALU under test returns.
struct Expected {
  unsigned result;
  AluFlags flags;
};

// PF: the low byte has an even number of 1 bits.
bool even_bits(unsigned result) {
  // Only bits 0 to 7 are counted, so a word's high byte never affects parity. For example, 0x0100
  // has no ones in its low byte and counts as even.
  int ones = 0;
  for (int bit = 0; bit < 8; ++bit) ones += (result >> bit) & 1;
  return ones % 2 == 0;
}

// ADD/ADC: a + b + carry.
Expected reference_add(unsigned a, unsigned b, unsigned carry, unsigned bits) {
  // For bits = 8 this gives mask 0xFF and top 0x80; for bits = 16 it gives 0xFFFF and 0x8000.
  const unsigned mask = (1u << bits) - 1;
  const unsigned top = 1u << (bits - 1);
  // The sum is kept unmasked so that a carry out shows as full > mask. For example, 0xFF + 0x01 =
  // 0x100 sets carry and masks to 00.
  const unsigned full = a + b + carry;
  const unsigned result = full & mask;
  Expected e{result, {}};
  e.flags.carry = full > mask;
  e.flags.zero = result == 0;
  e.flags.sign = (result & top) != 0;
  // Overflow needs operands of the same sign (bit top of a ^ b clear) and a result whose sign
  // differs from a. For example, 0x7F + 0x01 = 0x80 sets it.
  e.flags.overflow = (~(a ^ b) & (a ^ result) & top) != 0;
  // This is the carry out of bit 3. For example, 0x08 + 0x08 gives low nibbles summing to 0x10 >
  // 0xF.
  e.flags.auxiliary = (a & 0xF) + (b & 0xF) + carry > 0xF;
  e.flags.parity = even_bits(result);
  return e;
}

// SUB/SBB/CMP: a - b - borrow.
Expected reference_subtract(unsigned a, unsigned b, unsigned borrow, unsigned bits) {
  const unsigned mask = (1u << bits) - 1;
  const unsigned top = 1u << (bits - 1);
  // The unsigned subtraction wraps and the mask keeps the low bits. For example, 0x03 - 0x05
  // becomes 0xFE for a byte.
  const unsigned result = (a - b - borrow) & mask;
  Expected e{result, {}};
  // Borrow is decided before masking, with the incoming borrow added to b. For example, 0x03 -
  // 0x03 with borrow 1 gives 3 < 4, so carry is set.
  e.flags.carry = a < b + borrow;
  e.flags.zero = result == 0;
  e.flags.sign = (result & top) != 0;
  // Overflow needs operands of differing sign and a result whose sign differs from a. For example,
  // 0x80 - 0x01 = 0x7F sets it.
  e.flags.overflow = ((a ^ b) & (a ^ result) & top) != 0;
  // This is the borrow out of bit 3. For example, 0x10 - 0x01 compares low nibble 0 with 1 and
  // sets AF.
  e.flags.auxiliary = (a & 0xF) < (b & 0xF) + borrow;
  e.flags.parity = even_bits(result);
  return e;
}

std::string hex(unsigned value, int digits) {
  char buffer[8];
  // The value is zero-padded to the given width in uppercase, so hex(0x7F, 4) is "007F".
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

struct Operation {
  const char* name;
  // unit has the signature of add_values and subtract_values; reference has that of the two
  // reference functions above.
  AluResult (*unit)(std::uint32_t, std::uint32_t, bool, Width);
  Expected (*reference)(unsigned, unsigned, unsigned, unsigned);
  // A byte sum shows two digits; a byte difference four, FF or 00 before it by its sign.
  bool byte_in_four_digits;

  // shown renders the expected result the way the ALU under test shows it. For example, a byte
  // difference FE has its top bit set and shows as "FFFE", while 7F shows as "007F".
  std::string shown(unsigned result, Width width) const {
    if (width == Width::word) return hex(result, 4);
    if (!byte_in_four_digits) return hex(result, 2);
    return ((result & 0x80) ? "FF" : "00") + hex(result, 2);
  }
};

// This lets gtest print the parameter by its operator symbol.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

// Each TEST_P runs once per Operation instance, so once for addition and once for subtraction.
class AluUnit : public ::testing::TestWithParam<Operation> {
 protected:
  // Flags are checked before the shown text. A failing ASSERT returns from check and prints both
  // operands in four digits and the carry.
  void check(unsigned a, unsigned b, unsigned carry, Width width) {
    const Operation& op = GetParam();
    // The width becomes the bit count the reference functions take.
    const unsigned bits = width == Width::word ? 16 : 8;
    const Expected e = op.reference(a, b, carry, bits);
    const AluResult got = op.unit(a, b, carry != 0, width);
    ASSERT_EQ(got.flags, e.flags) << hex(a, 4) << " " << op.name << " " << hex(b, 4) << ", "
                                  << carry;
    ASSERT_EQ(got.alu_out, op.shown(e.result, width))
        << hex(a, 4) << " " << op.name << " " << hex(b, 4) << ", " << carry;
  }
};

TEST_P(AluUnit, EveryBytePairAndCarryMatchesThe8088) {
  // This makes 2 × 256 × 256 = 131072 checks. ASSERT_NO_FATAL_FAILURE ends the test at the first
  // failing one, so only one triple is reported.
  for (unsigned carry = 0; carry <= 1; ++carry)
    for (unsigned a = 0; a < 0x100; ++a)
      for (unsigned b = 0; b < 0x100; ++b) ASSERT_NO_FATAL_FAILURE(check(a, b, carry, Width::byte));
}

TEST_P(AluUnit, WordSampleMatchesThe8088) {
  // These fixed values sit on the zero, sign-bit and wrap boundaries of both bytes.
  std::vector<unsigned> sample = {0x0000, 0x0001, 0x0002, 0x007F, 0x0080, 0x00FF, 0x0100, 0x1234,
                                  0x4000, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};
  // The stride 0x0F0D from 0x0123 adds 17 values below 0x10000. That makes 32 samples and 2 × 32 ×
  // 32 = 2048 checks.
  for (unsigned v = 0x0123; v < 0x10000; v += 0x0F0D) sample.push_back(v);
  for (unsigned carry = 0; carry <= 1; ++carry)
    for (unsigned a : sample)
      for (unsigned b : sample) ASSERT_NO_FATAL_FAILURE(check(a, b, carry, Width::word));
}

// Addition shows a byte in two digits; subtraction shows it in four. The test name is "Add" or
// "Subtract", chosen by the first character of the operator name.
INSTANTIATE_TEST_SUITE_P(
    Alu, AluUnit,
    ::testing::Values(Operation{"+", add_values, reference_add, false},
                      Operation{"-", subtract_values, reference_subtract, true}),
    [](const auto& info) { return std::string(info.param.name[0] == '+' ? "Add" : "Subtract"); });

// Worked cases as a student checks them by hand.
struct Case {
  // A '+' selects add_values below; any other character selects subtract_values.
  char op;
  unsigned a, b;
  bool carry;  // the borrow of a subtraction
  Width width;
  const char* alu_out;
  AluFlags flags;  // carry, zero, sign, overflow (AF and PF are checked below)
};

// In these cases, 0x80 + 0x80 = 0x100 gives 00 with carry and zero, and overflow because two
// negatives give a non-negative result. 0x00 - 0xFF with borrow gives -0x100, which masks to 0000
// with carry set.
TEST(Alu, WorkedCases) {
  const Case cases[] = {
      {'+', 0x7F, 0x01, false, Width::byte, "80", {false, false, true, true}},
      {'+', 0xFF, 0x01, false, Width::byte, "00", {true, true, false, false}},
      {'+', 0x80, 0x80, false, Width::byte, "00", {true, true, false, true}},
      {'+', 0x80, 0x7F, false, Width::byte, "FF", {false, false, true, false}},
      {'+', 0x80, 0x7F, true, Width::byte, "00", {true, true, false, false}},
      {'+', 0x8000, 0x7FFF, false, Width::word, "FFFF", {false, false, true, false}},
      {'+', 0xFFFF, 0x0001, false, Width::word, "0000", {true, true, false, false}},
      {'+', 0xFFFF, 0x0000, true, Width::word, "0000", {true, true, false, false}},
      {'+', 0x4000, 0x4000, false, Width::word, "8000", {false, false, true, true}},
      {'-', 0x05, 0x03, false, Width::byte, "0002", {false, false, false, false}},
      {'-', 0x03, 0x05, false, Width::byte, "FFFE", {true, false, true, false}},
      {'-', 0x80, 0x01, false, Width::byte, "007F", {false, false, false, true}},
      {'-', 0x80, 0x00, false, Width::byte, "FF80", {false, false, true, false}},
      {'-', 0x00, 0x81, false, Width::byte, "007F", {true, false, false, false}},
      {'-', 0x7F, 0xFF, false, Width::byte, "FF80", {true, false, true, true}},
      {'-', 0x7F, 0x7F, false, Width::byte, "0000", {false, true, false, false}},
      {'-', 0x0000, 0x0001, false, Width::word, "FFFF", {true, false, true, false}},
      // With a borrow in, the carry follows a < b + 1 and zero the in-range result.
      {'-', 0x05, 0x03, true, Width::byte, "0001", {false, false, false, false}},
      {'-', 0x80, 0x7F, true, Width::byte, "0000", {false, true, false, true}},
      {'-', 0x8000, 0x7FFF, true, Width::word, "0000", {false, true, false, true}},
      {'-', 0x03, 0x03, true, Width::byte, "FFFF", {true, false, true, false}},
      {'-', 0x00, 0xFF, true, Width::byte, "0000", {true, true, false, false}},
  };
  for (const Case& c : cases) {
    const AluResult got = c.op == '+' ? add_values(c.a, c.b, c.carry, c.width)
                                      : subtract_values(c.a, c.b, c.carry, c.width);
    EXPECT_EQ(got.alu_out, c.alu_out) << hex(c.a, 4) << " " << c.op << " " << hex(c.b, 4);
    // The table lists only four flags, so AF and PF are forced false before comparing. The next
    // test covers those two.
    AluFlags four = got.flags;
    four.auxiliary = four.parity = false;
    EXPECT_EQ(four, c.flags) << hex(c.a, 4) << " " << c.op << " " << hex(c.b, 4);
  }
}

// AF is the carry or borrow out of bit 3; PF looks at the low byte only.
TEST(Alu, AuxiliaryAndParityWorkedCases) {
  // One case pairs an operation and its inputs with only the expected AF and PF.
  struct Flags {
    char op;
    unsigned a, b;
    bool carry_in;
    Width width;
    bool auxiliary, parity;
  };
  const Flags cases[] = {
      {'+', 0x08, 0x08, false, Width::byte, true, false},     // 10: one bit
      {'+', 0x01, 0x02, false, Width::byte, false, true},     // 03: two bits
      {'+', 0x0F, 0x00, true, Width::byte, true, false},      // the carry in crosses bit 3
      {'+', 0x00FF, 0x0001, false, Width::word, true, true},  // 0100: low byte 00
      {'-', 0x10, 0x01, false, Width::byte, true, true},      // 0F: four bits
      {'-', 0x05, 0x03, false, Width::byte, false, false},    // 02
      {'-', 0x10, 0x00, true, Width::byte, true, true},       // the borrow in crosses bit 3
      {'-', 0x0300, 0x0001, false, Width::word, true, true},  // 02FF: low byte FF
  };
  for (const Flags& c : cases) {
    // For '-', carry_in is the incoming borrow.
    const AluResult got = c.op == '+' ? add_values(c.a, c.b, c.carry_in, c.width)
                                      : subtract_values(c.a, c.b, c.carry_in, c.width);
    EXPECT_EQ(got.flags.auxiliary, c.auxiliary) << hex(c.a, 4) << " " << c.op << " " << hex(c.b, 4);
    EXPECT_EQ(got.flags.parity, c.parity) << hex(c.a, 4) << " " << c.op << " " << hex(c.b, 4);
  }
}

}  // namespace
}  // namespace emu

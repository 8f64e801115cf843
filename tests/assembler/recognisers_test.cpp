/*
 * Table-driven checks of the operand recognisers. Each row of kCases gives a text and the answer
 * each of six recognisers must give, and one loop checks every row against all six. The remaining
 * tests check how split_memory_operand splits a memory operand into its address and base, and that
 * very long or odd byte strings are refused. Nothing here is shared between tests, so they can run
 * in any order.
 */
#include "assembler/recognisers.h"

#include <gtest/gtest.h>

#include <string>

namespace emu {
namespace {

// One row of kCases: the text and the expected answers, in the column order of the table's header
// comment.
struct Case {
  const char* text;
  bool memory, sized, word, byte, reg8, reg16;
};

// clang-format off
const Case kCases[] = {
    // text          mem    sized  word   byte   reg8   reg16
    {"[0100]",       true,  false, false, false, false, false},
    {"[1+BX]",       true,  false, false, false, false, false},
    {"[0100+BX]",    true,  false, false, false, false, false},
    {"[0+DI]",       true,  false, false, false, false, false},
    {"[BX]",         false, false, false, false, false, false},
    {"[+SI]",        false, false, false, false, false, false},
    {"[]",           false, false, false, false, false, false},
    {"[12345]",      false, false, false, false, false, false},
    {"[0100+AX]",    false, false, false, false, false, false},
    {"[0100+bx]",    false, false, false, false, false, false},
    {"[0100 ]",      false, false, false, false, false, false},
    {"[01g0]",       false, false, false, false, false, false},
    {"[1+2+BX]",     false, false, false, false, false, false},
    {"[",            false, false, false, false, false, false},
    {"]",            false, false, false, false, false, false},
    {"BY[0100]",     false, true,  false, false, false, false},
    {"WO[20+DI]",    false, true,  false, false, false, false},
    {"BY [0100]",    false, false, false, false, false, false},
    {"BYTE[0100]",   false, false, false, false, false, false},
    {"BY[]",         false, false, false, false, false, false},
    {"BY[",          false, false, false, false, false, false},
    {"FFFF",         false, false, true,  false, false, false},
    {"0",            false, false, true,  true,  false, false},
    {"A1",           false, false, true,  true,  false, false},
    {"",             false, false, false, false, false, false},
    {"12345",        false, false, false, false, false, false},
    {"ff",           false, false, false, false, false, false},
    {"0x12",         false, false, false, false, false, false},
    {"FF",           false, false, true,  true,  false, false},
    {"7",            false, false, true,  true,  false, false},
    {"100",          false, false, true,  false, false, false},
    {"AL",           false, false, false, false, false, false},
    {"AH",           false, false, false, false, true,  false},
    {"DH",           false, false, false, false, true,  false},
    {"AX",           false, false, false, false, false, false},
    {"CS",           false, false, false, false, false, false},
    {"ES",           false, false, false, false, false, true},
    {"DI",           false, false, false, false, false, true},
    {"BX",           false, false, false, false, false, true},
    {"bx",           false, false, false, false, false, false},
};
// clang-format on

TEST(Recognisers, AnswerEachTextAsSpecified) {
  // SCOPED_TRACE adds the row's text to every failure message, so a failing row can be found among
  // forty. EXPECT rather than ASSERT keeps the other recognisers and rows running after a
  // mismatch.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_memory_operand(c.text), c.memory);
    EXPECT_EQ(is_sized_memory_operand(c.text), c.sized);
    EXPECT_EQ(is_hex_word(c.text), c.word);
    EXPECT_EQ(is_hex_byte(c.text), c.byte);
    EXPECT_EQ(is_reg8(c.text), c.reg8);
    EXPECT_EQ(is_reg16(c.text), c.reg16);
  }
}

// The address comes back without brackets and the base is what follows '+'. The base is empty when
// there is no '+'. A size prefix such as "WO" is not part of the address.
TEST(Recognisers, SplitAddressAndBase) {
  EXPECT_EQ(split_memory_operand("[0100+BX]").address, "0100");
  EXPECT_EQ(split_memory_operand("[0100+BX]").base, "BX");
  EXPECT_EQ(split_memory_operand("WO[20]").address, "20");
  EXPECT_EQ(split_memory_operand("WO[20]").base, "");
}

// Only the memory and word recognisers are checked against these texts.
TEST(Recognisers, LongAndOddTextsAreRefusedWithoutHarm) {
  // 1 << 20 is 1,048,576 opening brackets with no closing one. The next loop entry appends a ']'
  // to the same run.
  const std::string huge(1 << 20, '[');
  // The explicit length 8 keeps the embedded '\0' and the "+BX]" after it. The const char*
  // constructor would have stopped at the NUL and built "[01".
  const std::string nul_inside("[01\0+BX]", 8);
  for (const std::string& text : {huge, huge + "]", nul_inside, std::string("\xff\xfe")}) {
    EXPECT_FALSE(is_memory_operand(text));
    EXPECT_FALSE(is_sized_memory_operand(text));
    EXPECT_FALSE(is_hex_word(text));
  }
}

}  // namespace
}  // namespace emu

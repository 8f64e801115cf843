/*
 * Tests the hex helpers. hex2 and hex4 pad to at least two or four upper-case digits and never cut
 * a longer value. to_int reads only plain hex text and throws ConversionError on anything else.
 */
#include "machine/hex.h"

#include <gtest/gtest.h>

namespace emu {
namespace {

TEST(Hex, WritesAtLeastTheDigitsAndNeverMasks) {
  EXPECT_EQ(hex2(5), "05");
  EXPECT_EQ(hex2(0x1FF), "1FF");
  EXPECT_EQ(hex4(0xAB), "00AB");
  EXPECT_EQ(hex4(0x10000), "10000");
  // -1 is written as eight F digits, not with a minus sign.
  EXPECT_EQ(hex4(-1), "FFFFFFFF");
  EXPECT_EQ(hex2(0), "00");
  EXPECT_EQ(hex4(0), "0000");
  EXPECT_EQ(hex4(0xFEDC), "FEDC");
  EXPECT_EQ(hex4(0x12345678), "12345678");
  EXPECT_EQ(hex4(0xFFFFFFFFLL), "FFFFFFFF");
  EXPECT_EQ(hex4(0x100000000LL), "100000000");
}

TEST(Hex, ReadsHexTextAndRefusesEverythingElse) {
  EXPECT_EQ(to_int("7F"), 0x7F);
  EXPECT_EQ(to_int("ff"), 0xFF);
  EXPECT_EQ(to_int("0000"), 0);
  // The refused texts cover empty text, a space before or after, a non-hex letter, nine digits and
  // a sign.
  for (const char* bad : {"", " 1", "G", "12 ", "123456789", "-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(to_int(bad), ConversionError);
  }
}

TEST(Hex, ConversionErrorNamesTheConvertedText) {
  try {
    to_int("");
    FAIL();
  } catch (const ConversionError& e) {
    // The message names "0x" rather than the empty text that was passed in.
    EXPECT_STREQ(e.what(), "'0x' is not a valid integer value");
  }
}

}  // namespace
}  // namespace emu

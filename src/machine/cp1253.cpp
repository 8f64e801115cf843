/*
 * Converts between code page 1253 bytes and Unicode code points, and between code points and
 * UTF-8. Bytes below 0x80 stand for themselves both ways; the upper half goes through kHigh,
 * indexed by the byte less 0x80, where a zero entry means the byte has no character. Encoding back
 * searches kHigh linearly, at most 128 comparisons a character. next_utf8 accepts only
 * shortest-form scalar values, so append_utf8 writes back exactly the bytes next_utf8 read.
 */
#include "machine/cp1253.h"

#include <array>

namespace emu {

namespace {

// Bytes 80 to FF; 0 marks a byte without a character.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0,      0x2039,
    0,      0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,      0x00A0, 0x0385, 0x0386, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB,
    0x038C, 0x00BD, 0x038E, 0x038F, 0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, 0x03A0, 0x03A1, 0,      0x03A3,
    0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B8, 0x03B9, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,
};

}  // namespace

std::optional<char32_t> cp1253_to_unicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  const char16_t ch = kHigh[byte - 0x80];
  // A zero entry has no character; byte 0 itself never gets here, since the branch above returns
  // it.
  if (ch == 0) return std::nullopt;
  return ch;
}

std::optional<unsigned char> unicode_to_cp1253(char32_t ch) {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  // The first match wins, so the lowest byte; ch is at least 0x80 here.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == ch) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

void append_utf8(std::string& out, char32_t ch) {
  // A lone surrogate or a value past U+10FFFF has no UTF-8 form: it shows as U+FFFD.
  if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = 0xFFFD;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    // Two bytes: the top five bits, then the low six; e.g. 0x3A9 gives 0xC0|0xE = CE, then
    // 0x80|0x29 = A9.
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Decodes the character at `pos` and moves past it; nullopt (and one byte on) for a
// sequence that is not valid UTF-8: overlong, a surrogate, beyond U+10FFFF or cut short.
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& pos) {
  // pos must point inside s: the lead byte is read without a bounds check.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t ch = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, ch = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, ch = lead & 0x07, min = 0x10000;
  } else {
    // Each failure moves on exactly one byte, so a caller looping on pos always progresses and
    // tries again at the next byte.
    ++pos;
    return std::nullopt;
  }
  // All continuation bytes must lie inside s: with size 3, pos 1 and lead E2 (extra 2), 1 + 2 >= 3
  // refuses it.
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(pos + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    ch = (ch << 6) | (next & 0x3F);
  }
  // min catches overlong forms: C0 80 gathers 0, which is below 0x80.
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

}  // namespace emu

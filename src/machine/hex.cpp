/*
 * Converts machine values to and from upper-case hex text. to_int parses up to eight digits of
 * either case and throws ConversionError naming the text after "0x"; hex4 and hex2 pad to a
 * minimum width, writing small values by hand and the rest through snprintf; byte_text serves
 * two-digit texts from a table built at compile time.
 */
#include "machine/hex.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace emu {

ConversionError::ConversionError(std::string_view converted)
    : std::runtime_error("'" + std::string(converted) + "' is not a valid integer value") {}

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string hex_at_least(std::int64_t value, int digits) {
  // Fast path for 0 to 0xFFFFFFFF and widths up to 8: digits fill text from its end, e.g. 0x1A
  // with 4 digits gives "001A".
  if (value >= 0 && value <= 0xFFFFFFFFLL && digits <= 8) {
    // By hand: the ALU steps write their results through here on every micro-step, and a
    // formatted print costs as much as the rest of the step.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char text[8];
    auto bits = static_cast<std::uint32_t>(value);
    int n = 0;
    do {
      text[7 - n++] = kDigits[bits & 15];
      bits >>= 4;
    } while (bits != 0);
    while (n < digits) text[7 - n++] = '0';
    return std::string(text + 8 - n, static_cast<std::size_t>(n));
  }
  char buffer[24];
  const auto bits = static_cast<std::uint32_t>(value);
  const auto wide = static_cast<std::uint64_t>(value);
  // A negative value prints its low 32 bits (-1 gives "FFFFFFFF"); one beyond 32 bits prints all
  // 64.
  if (value < 0 || value > 0xFFFFFFFFLL)
    std::snprintf(
        buffer, sizeof buffer, "%0*llX", digits,
        value < 0 ? static_cast<unsigned long long>(bits) : static_cast<unsigned long long>(wide));
  else
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(bits));
  return buffer;
}

}  // namespace

std::int32_t to_int(std::string_view text) {
  // More than eight digits are refused, so value never exceeds 32 bits.
  if (text.empty() || text.size() > 8) throw ConversionError("0x" + std::string(text));
  std::uint32_t value = 0;
  for (char c : text) {
    const int d = digit_value(c);
    if (d < 0) throw ConversionError("0x" + std::string(text));
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  // "FFFFFFFF" wraps to -1.
  return static_cast<std::int32_t>(value);
}

std::string hex4(std::int64_t value) { return hex_at_least(value, 4); }
std::string hex2(std::int64_t value) { return hex_at_least(value, 2); }

std::string_view byte_text(std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  static constexpr auto kTexts = [] {
    std::array<char, 512> texts{};
    for (int v = 0; v < 256; ++v) {
      texts[static_cast<std::size_t>(2 * v)] = kDigits[v >> 4];
      texts[static_cast<std::size_t>(2 * v + 1)] = kDigits[v & 15];
    }
    return texts;
  }();
  // Each byte's pair starts at twice its value: 0xA5 reads offsets 330 and 331.
  return {kTexts.data() + 2 * value, 2};
}

// Unlike to_int, lower-case digits fail here.
bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool is_hex_text(std::string_view s) { return std::all_of(s.begin(), s.end(), is_hex_digit); }

bool is_hex_word(std::string_view s) { return !s.empty() && s.size() <= 4 && is_hex_text(s); }

bool is_hex_byte(std::string_view s) { return !s.empty() && s.size() <= 2 && is_hex_text(s); }

}  // namespace emu

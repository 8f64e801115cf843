#pragma once
// Hexadecimal text, the form every machine value takes in the window.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace emu {

// Raised where a field that should hold hex text does not; the running handler stops
// and the front end shows the standard error box with what().
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view converted);

 protected:
  struct WholeText {};
  ConversionError(WholeText, const std::string& text) : std::runtime_error(text) {}
};

// An error box that says what went wrong in words of its own (a label that names no line
// when its instruction runs); it ends the handler as a conversion error does.
class ErrorBox : public ConversionError {
 public:
  explicit ErrorBox(const std::string& text) : ConversionError(WholeText{}, text) {}
};

// Reads "0x" followed by `text` as an integer, as the runtime's conversion does:
// 1 to 8 hex digits of either case, nothing else. Throws ConversionError otherwise.
std::int32_t to_int(std::string_view text);

// Upper-case hex with at least four (two) digits, more if the value needs them.
// A negative value is written as its 32-bit two's complement.
std::string hex4(std::int64_t value);
std::string hex2(std::int64_t value);

// Two upper-case digits of a byte, in storage that lives as long as the program.
std::string_view byte_text(std::uint8_t value);

bool is_hex_digit(char c);             // upper case only
bool is_hex_text(std::string_view s);  // only upper-case hex digits (true for "")
bool is_hex_word(std::string_view s);  // 1 to 4 hex digits
bool is_hex_byte(std::string_view s);  // 1 or 2 hex digits

}  // namespace emu

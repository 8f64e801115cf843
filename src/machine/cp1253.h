#pragma once
// Greek code page 1253, the character set of the system's windows and program files,
// and the UTF-8 the core keeps its texts in.

#include <optional>
#include <string>
#include <string_view>

namespace emu {

// The character of a byte; nullopt where the code page leaves the byte without one.
std::optional<char32_t> cp1253_to_unicode(unsigned char byte);

// The byte of a character; nullopt for a character the code page cannot write.
std::optional<unsigned char> unicode_to_cp1253(char32_t ch);

void append_utf8(std::string& out, char32_t ch);

// Decodes the UTF-8 character at `pos` and moves past it; nullopt (and one byte on) for a
// sequence that is not valid UTF-8: overlong, a surrogate, beyond U+10FFFF or cut short.
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& pos);

}  // namespace emu

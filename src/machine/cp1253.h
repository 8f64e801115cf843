#pragma once
// Greek code page 1253, the character set of the system's windows and program files.

#include <optional>
#include <string>

namespace emu {

// The character of a byte; nullopt where the code page leaves the byte without one.
std::optional<char32_t> cp1253_to_unicode(unsigned char byte);

// The byte of a character; nullopt for a character the code page cannot write.
std::optional<unsigned char> unicode_to_cp1253(char32_t ch);

void append_utf8(std::string& out, char32_t ch);

}  // namespace emu

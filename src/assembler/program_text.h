#pragma once
// The text of program files: the bytes of a file to editor lines (UTF-8) and back.

#include <string>
#include <string_view>
#include <vector>

namespace emu {

bool is_valid_utf8(std::string_view bytes);

// Reads UTF-8 (a byte-order mark is dropped) when the bytes are valid UTF-8, else Greek
// code page 1253; lines end with CR LF, LF or CR, and a final line break opens no line.
std::vector<std::string> decode_program_text(std::string_view bytes);

// Lines of a text: each ends with CR LF, LF or a lone CR; a final line end opens no line.
std::vector<std::string> split_text_lines(std::string_view text);

// Every line followed by CR LF, in code page 1253 unless a character has no form there
// or the bytes would read back as other text: then UTF-8 with a byte-order mark. The
// result decodes to `lines` whenever they hold no line break (a byte that is not UTF-8
// is written as U+FFFD).
std::string encode_program_text(const std::vector<std::string>& lines);

}  // namespace emu

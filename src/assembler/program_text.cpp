/*
 * Converts between the bytes of a program file and the editor's lines. Decoding reads valid UTF-8
 * (dropping a byte-order mark) or else code page 1253 byte by byte. Encoding prefers code page
 * 1253 when decoding those bytes gives back the same lines, and otherwise writes UTF-8 with a
 * byte-order mark. Each line is saved with CRLF, and CR, LF or CRLF each end a line on reading.
 */
#include "assembler/program_text.h"

#include <algorithm>
#include <optional>

#include "machine/cp1253.h"

namespace emu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::vector<std::string> split_text_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // CRLF counts as one break. A final break adds no empty line and empty text gives no lines:
    // "A\r\nB\n" gives A and B, while "A\r\rB" gives A, an empty line and B.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

bool is_valid_utf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size())
    if (!next_utf8(bytes, pos)) return false;
  return true;
}

std::vector<std::string> decode_program_text(std::string_view bytes) {
  if (is_valid_utf8(bytes)) {
    // The mark is removed only once the whole text has proved to be UTF-8.
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return split_text_lines(bytes);
  }
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char byte : bytes)
    append_utf8(text, cp1253_to_unicode(static_cast<unsigned char>(byte)).value_or(kReplacement));
  return split_text_lines(text);
}

std::string encode_program_text(const std::vector<std::string>& lines) {
  // Code page 1253, as other copies of the system expect, when Open reads those bytes
  // back as the same text; otherwise UTF-8 with a byte-order mark, which it always does.
  std::string code_page;
  bool fits_code_page = true;
  for (const std::string& line : lines) {
    // Scanning stops at the first character that code page 1253 cannot hold; the UTF-8 form is
    // then used.
    for (std::size_t pos = 0; pos < line.size() && fits_code_page;) {
      const std::optional<unsigned char> byte =
          unicode_to_cp1253(next_utf8(line, pos).value_or(kReplacement));
      if (byte)
        code_page += static_cast<char>(*byte);
      else
        fits_code_page = false;
    }
    code_page += "\r\n";
  }
  // Code page bytes can also read as valid UTF-8 and decode differently, so they are kept only
  // when they decode back to exactly these lines.
  if (fits_code_page && decode_program_text(code_page) == lines) return code_page;

  std::string utf8(kByteOrderMark);
  for (const std::string& line : lines) {
    for (std::size_t pos = 0; pos < line.size();)
      append_utf8(utf8, next_utf8(line, pos).value_or(kReplacement));
    utf8 += "\r\n";
  }
  return utf8;
}

}  // namespace emu

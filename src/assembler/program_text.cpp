#include "assembler/program_text.h"

#include <optional>

#include "machine/cp1253.h"

namespace emu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (last) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size())
    if (!next_utf8(bytes, pos)) return false;
  return true;
}

std::vector<std::string> decode_program_text(std::string_view bytes) {
  if (is_valid_utf8(bytes)) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return split_lines(bytes);
  }
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char byte : bytes)
    append_utf8(text, cp1253_to_unicode(static_cast<unsigned char>(byte)).value_or(kReplacement));
  return split_lines(text);
}

std::string encode_program_text(const std::vector<std::string>& lines) {
  // Code page 1253 when it can hold every character; otherwise UTF-8, which Open reads
  // back as it was, so no character the student typed is lost.
  bool fits_code_page = true;
  for (const std::string& line : lines)
    for (std::size_t pos = 0; pos < line.size() && fits_code_page;) {
      const std::optional<char32_t> ch = next_utf8(line, pos);
      fits_code_page = !ch || unicode_to_cp1253(*ch).has_value();
    }

  std::string out;
  for (const std::string& line : lines) {
    std::size_t pos = 0;
    while (pos < line.size()) {
      const std::optional<char32_t> ch = next_utf8(line, pos);
      if (!ch)
        out += '?';
      else if (fits_code_page)
        out += static_cast<char>(*unicode_to_cp1253(*ch));
      else
        append_utf8(out, *ch);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace emu

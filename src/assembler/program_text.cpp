#include "assembler/program_text.h"

#include <optional>

#include "machine/cp1253.h"

namespace emu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the character at `pos` and moves past it; nullopt (and one byte on) for a
// sequence that is not valid UTF-8: overlong, a surrogate, beyond U+10FFFF or cut short.
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& pos) {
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
    ++pos;
    return std::nullopt;
  }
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
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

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

/*
 * Turns any byte string into a quoted JSON string that holds only valid UTF-8.
 */
#include "cli/json_text.h"

#include <cstdio>

#include "machine/cp1253.h"

namespace emu::cli {

std::string json_quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    // A sequence that is not UTF-8 becomes U+FFFD instead of raw bytes in the JSON.
    if (!next_utf8(text, pos)) {
      out += "\uFFFD";
      continue;
    }
    // Multi-byte characters are copied as they are; only single bytes can need escaping.
    if (pos - start > 1) {
      out += text.substr(start, pos - start);
      continue;
    }
    const char c = text[start];
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace emu::cli

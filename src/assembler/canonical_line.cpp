/*
 * Decodes a typed line as UTF-8 and turns it into a CanonicalLine. Decoding stops at the first ';'
 * or Greek question mark, and the rest of the line is kept as the comment. Characters before that
 * point pass through taken_as. The code is then trimmed, and a leading label is split off when the
 * text before the first ':' is a single word. What remains has its spaces squeezed. text() joins
 * the three parts back into one line.
 */
#include "assembler/canonical_line.h"

#include <array>
#include <optional>
#include <utility>

#include "machine/cp1253.h"

namespace emu {

namespace {

// A comment starts at this character just as it does at ';'.
constexpr char32_t kGreekQuestionMark = 0x037E;

// Greek capitals a student types for the Latin letter they look like.
constexpr std::array<std::pair<char32_t, char>, 14> kLookAlikes = {{
    {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'},
    {0x0399, 'I'}, {0x039A, 'K'}, {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'},
    {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'}, {0x03A7, 'X'},
}};

// Tabs become spaces, and Latin lower case becomes upper case. The listed Greek capitals become
// their Latin twins; every other character, lower-case Greek included, is returned unchanged.
char32_t taken_as(char32_t c) {
  if (c == '\t') return ' ';
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  for (const auto& [greek, latin] : kLookAlikes)
    if (c == greek) return static_cast<char32_t>(latin);
  return c;
}

// Only ' ' needs testing here, because taken_as has already turned tabs into spaces.
bool is_space(char c) { return c == ' '; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The word that ends just before `end` in `out` ("BY" in "MOV BY").
std::string_view last_word(std::string_view out) {
  // Returns the text after the last space or comma, or the whole of `out` when it has neither.
  const auto start = out.find_last_of(" ,");
  return start == std::string_view::npos ? out : out.substr(start + 1);
}

// One space between words; none inside brackets, around ',' and '+', or between BY/WO and
// their bracket.
std::string squeezed(std::string_view s) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (!is_space(c)) {
      if (c == '[') ++depth;
      if (c == ']' && depth > 0) --depth;
      out += c;
      continue;
    }
    while (i + 1 < s.size() && is_space(s[i + 1])) ++i;
    if (out.empty() || i + 1 >= s.size() || depth > 0) continue;
    const char before = out.back();
    const char after = s[i + 1];
    if (before == ',' || before == '+' || before == '[') continue;
    if (after == ',' || after == '+' || after == ']') continue;
    const std::string_view word = last_word(out);
    // Example: "MOV  BY [X]" becomes "MOV BY[X]", because "BY" is the last word before the '['.
    if (after == '[' && (word == "BY" || word == "WO")) continue;
    out += ' ';
  }
  return out;
}

// For "MOV AX,ES:[0]" the text before the colon holds a space, so it is not split off as a label.
bool ends_label_word(std::string_view before_colon) {
  if (before_colon.empty()) return false;
  for (char c : before_colon)
    if (c == ' ' || c == ',' || c == '[' || c == ']' || c == '+') return false;
  return true;
}

}  // namespace

CanonicalLine canonical_line(std::string_view typed) {
  CanonicalLine line;
  std::string code;
  std::size_t pos = 0;
  while (pos < typed.size()) {
    const std::size_t start = pos;
    // next_utf8 advances `pos` past the character; nullopt marks bytes that do not decode.
    const std::optional<char32_t> c = next_utf8(typed, pos);
    if (c && (*c == ';' || *c == kGreekQuestionMark)) {
      line.has_comment = true;
      line.comment = std::string(typed.substr(pos));
      break;
    }
    if (!c) {
      code.append(typed.substr(start, pos - start));  // kept as it came; refused later
      continue;
    }
    append_utf8(code, taken_as(*c));
  }

  std::string_view rest = trimmed(code);
  const auto colon = rest.find(':');
  if (colon != std::string_view::npos && ends_label_word(trimmed(rest.substr(0, colon)))) {
    line.has_label = true;
    line.label = std::string(trimmed(rest.substr(0, colon)));
    rest = trimmed(rest.substr(colon + 1));
  }
  line.instruction = squeezed(rest);
  return line;
}

std::string CanonicalLine::text() const {
  std::string out;
  if (has_label) out = label + ":";
  if (!instruction.empty()) out += (out.empty() ? "" : " ") + instruction;
  // With no label or instruction, a comment alone reads ";x", without a leading space.
  if (has_comment) out += (out.empty() ? ";" : " ;") + comment;
  return out;
}

}  // namespace emu

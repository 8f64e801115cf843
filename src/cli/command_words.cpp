/*
 * Reads the arguments of one script line. A Words object walks the line with a position that is
 * left one past the end of each word, so a position beyond the line's size means the line is used
 * up. word, text and path advance that position, and finish fails if anything is left. decimal,
 * optional_count and hex_address turn words into range-checked numbers and throw ScriptError,
 * showing the offending piece through quoted.
 */
#include "cli/command_words.h"

#include <charconv>

#include "assembler/recognisers.h"
#include "machine/cp1253.h"
#include "machine/hex.h"

namespace emu::cli {

std::string quoted(std::string_view piece) {
  constexpr int kMaxCharacters = 200;
  std::size_t pos = 0;
  // Counts characters, not bytes: next_utf8 moves pos over one whole character, so a cut never
  // splits a multi-byte character.
  for (int n = 0; n < kMaxCharacters && pos < piece.size(); ++n) next_utf8(piece, pos);
  std::string text = "'" + std::string(piece.substr(0, pos)) + "'";
  if (pos < piece.size()) text += "...";
  return text;
}

std::string_view Words::word(std::string_view what) {
  if (pos_ > line_.size()) throw ScriptError{"missing " + std::string(what)};
  const auto space = line_.find(' ', pos_);
  const auto end = space == std::string_view::npos ? line_.size() : space;
  const std::string_view w = line_.substr(pos_, end - pos_);
  // Steps over the separating space; at the end of the line pos_ becomes size + 1, which at_end
  // reads as finished.
  pos_ = end + 1;
  // Two spaces in a row, or a trailing space, give an empty word and so the same "missing" error.
  if (w.empty()) throw ScriptError{"missing " + std::string(what)};
  return w;
}

std::string_view Words::text() {
  const std::string_view rest = at_end() ? std::string_view{} : line_.substr(pos_);
  // Marks the line as used up, so a later word() throws and finish() passes.
  pos_ = line_.size() + 1;
  return rest;
}

std::string_view Words::path() {
  const std::string_view rest = text();
  if (rest.find('\0') != std::string_view::npos) throw ScriptError{"a path cannot hold a NUL byte"};
  return rest;
}

void Words::finish() const {
  if (!at_end()) throw ScriptError{"unexpected " + quoted(line_.substr(pos_))};
}

long long decimal(std::string_view text, std::string_view what, long long min, long long max) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading '-' but not a '+', so "-0" is caught by the text[0] test and "+5"
  // fails the parse. An out-of-range value sets ec, and "12x" leaves end before the 'x'; both give
  // the error.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || text[0] == '-' ||
      value < min || value > max)
    throw ScriptError{std::string(what) + " must be a number from " + std::to_string(min) + " to " +
                      std::to_string(max) + ", not " + quoted(text)};
  return value;
}

long long optional_count(Words& words, std::string_view what, long long fallback, long long max) {
  // With words left, the count must lie between 0 and max; finish then rejects extra words, as in
  // "step 3 4".
  const long long n = words.at_end() ? fallback : decimal(words.word(what), what, 0, max);
  words.finish();
  return n;
}

int hex_address(std::string_view text) {
  if (!is_hex_word(text))
    throw ScriptError{quoted(text) + " is not an address (1 to 4 hex digits)"};
  return to_int(text);
}

}  // namespace emu::cli

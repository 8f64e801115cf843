#pragma once
// Reading the arguments of one command line: words split at single spaces, the rest of
// the line as a TEXT, numbers and addresses. A line that is not valid throws ScriptError.

#include <string>
#include <string_view>

namespace emu::cli {

// A line that is not a valid command; `what` says why.
struct ScriptError {
  std::string what;
};

// A piece of the line in quotes for a message, cut to its first 200 characters.
std::string quoted(std::string_view piece);

class Words {
 public:
  // `pos` is where the arguments start (after the command's words and one space).
  explicit Words(std::string_view line, std::size_t pos = 0) : line_(line), pos_(pos) {}

  // The next word; an error naming `what` when the line has ended.
  std::string_view word(std::string_view what);
  bool at_end() const { return pos_ > line_.size(); }
  // Everything after the words taken so far and one space; empty when nothing follows.
  std::string_view text();
  // A PATH: the rest of the line, which may not hold a NUL byte.
  std::string_view path();
  // An error when anything is left on the line.
  void finish() const;

 private:
  std::string_view line_;
  std::size_t pos_;
};

// A decimal number from `min` to `max`.
long long decimal(std::string_view text, std::string_view what, long long min, long long max);
// The optional count that ends a command, `fallback` when the line has ended.
long long optional_count(Words& words, std::string_view what, long long fallback, long long max);
// One to four hexadecimal digits, as the window writes an address.
int hex_address(std::string_view text);

}  // namespace emu::cli

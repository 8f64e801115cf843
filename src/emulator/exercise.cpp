/*
 * Parses an exercise script into an Exercise: a title, statement paragraphs, shared lines and
 * named cases, each case running its own lines after the shared ones. parse_exercise splits the
 * text into lines, drops a trailing CR, skips blank and comment lines, and hands each other line
 * to a Reader, which sorts it by its first word and stops at the first broken rule with that
 * line's number. Any other line must pass the forbidden-word list and then the caller's LineCheck.
 * After the last line, a file without a `case` line gets one case, named by its title or "1".
 */
#include "emulator/exercise.h"

#include <algorithm>
#include <array>

namespace emu {

namespace {

// Matched against the whole first word only, so "opening" is not caught by "open".
constexpr std::array<std::string_view, 8> kForbidden = {
    "open", "save", "save-current", "export-trace", "exercise", "check", "new", "edit-program"};

// With no space, find gives npos and substr keeps the whole line.
std::string_view first_word(std::string_view line) { return line.substr(0, line.find(' ')); }

// What follows the word and one space; empty when the line ends after the word.
std::string_view text_after(std::string_view line, std::string_view word) {
  // The line must start with `word`: "title A" gives "A", and "title  A" keeps the second space,
  // giving " A".
  return line.size() > word.size() ? line.substr(word.size() + 1) : std::string_view{};
}

// Lets "program   " count as the bare word; a line of spaces only gives an empty view.
std::string_view without_trailing_spaces(std::string_view line) {
  const auto end = line.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1);
}

bool is_blank_or_comment(std::string_view line) {
  // An empty line hits npos before line[0] is read. Only a '#' in the first column marks a
  // comment, so an indented '#' line is taken as a command.
  return line.find_first_not_of(' ') == std::string_view::npos || line[0] == '#';
}

// Builds the exercise while counting program lines: shared_programs for the part before any case,
// case_programs for the case being read, reset at each `case`. parse_exercise sets `number` to the
// current line before each take.
struct Reader {
  LineCheck check_line;
  Exercise ex;
  bool title_seen = false;
  int shared_programs = 0;
  int case_programs = 0;

  std::optional<ExerciseError> bad(std::string what) const {
    return ExerciseError{number, std::move(what)};
  }

  // Once the first case exists, every later line belongs to a case, so title and text are refused
  // from then on.
  std::optional<ExerciseError> take(std::string_view line) {
    const std::string_view word = first_word(line);
    const bool in_case = !ex.cases.empty();
    if (word == "title") {
      if (in_case) return bad("title belongs before the first case");
      if (title_seen) return bad("an exercise has one title");
      title_seen = true;
      ex.title = std::string(text_after(line, word));
      return std::nullopt;
    }
    if (word == "text") {
      if (in_case) return bad("text belongs before the first case");
      ex.text.emplace_back(text_after(line, word));
      return std::nullopt;
    }
    if (word == "case") {
      // The case being closed must have had its program line; the error points at that case's own
      // `case` line, not at this one.
      if (!close_case()) return ExerciseError{ex.cases.back().line, missing_program_reason()};
      const std::string name(text_after(line, word));
      if (name.empty()) return bad("a case needs a name");
      for (const ExerciseCase& c : ex.cases)
        if (c.name == name) return bad("the case name \"" + name + "\" is already used");
      // The case keeps its `case` line number; its lines follow through add_line.
      ex.cases.push_back({name, number, {}});
      case_programs = 0;
      return std::nullopt;
    }
    if (word == kProgramWord) {
      if (without_trailing_spaces(line) != kProgramWord) return bad("program takes nothing");
      // A shared program line already serves every case, so a case may not add one; a second one
      // in the same part is refused too.
      if (shared_programs + case_programs > 0) return bad("a case has one program line");
      ++(in_case ? case_programs : shared_programs);
      add_line(kProgramWord);
      return std::nullopt;
    }
    // Checked before check_line, so a forbidden command gets this message even where check_line
    // would accept it.
    if (is_forbidden_in_exercise(line))
      return bad(std::string(word) + " is not allowed in an exercise");
    if (auto reason = check_line(line)) return bad(std::move(*reason));
    add_line(line);
    return std::nullopt;
  }

  void add_line(std::string_view line) {
    // Lines go to the shared part until the first case opens, then to the newest case.
    auto& lines = ex.cases.empty() ? ex.shared : ex.cases.back().lines;
    lines.push_back({number, std::string(line)});
  }

  // False when the case being read has no program line.
  bool close_case() const { return ex.cases.empty() || shared_programs + case_programs == 1; }
  std::string missing_program_reason() const { return "the case has no program line"; }

  int number = 0;
};

}  // namespace

// `index` must be below cases.size(). The shared lines come first, so a case sees them as the
// prefix of its own.
std::vector<ExerciseLine> Exercise::case_lines(std::size_t index) const {
  std::vector<ExerciseLine> lines = shared;
  const auto& own = cases[index].lines;
  lines.insert(lines.end(), own.begin(), own.end());
  return lines;
}

bool is_forbidden_in_exercise(std::string_view line) {
  const std::string_view word = first_word(line);
  return std::find(kForbidden.begin(), kForbidden.end(), word) != kForbidden.end();
}

ParsedExercise parse_exercise(std::string_view text, LineCheck check_line) {
  Reader reader{check_line, {}};
  const auto fail = [](int line, std::string what) {
    return ParsedExercise{std::nullopt, ExerciseError{line, std::move(what)}};
  };
  // The last line needs no LF: find gives npos, min clamps it to the end, and pos then passes
  // text.size(). "a\nb" gives "a" and "b"; "a\n" gives only "a".
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Blank and comment lines are counted too, so error numbers match the file's lines.
    ++reader.number;
    // The CR is dropped before the blank test, so a line holding only "\r" is blank.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (is_blank_or_comment(line)) continue;
    if (auto error = reader.take(line)) return {std::nullopt, std::move(error)};
  }
  Exercise& ex = reader.ex;
  if (ex.cases.empty()) {
    if (reader.shared_programs != 1)
      return fail(std::max(reader.number, 1), "the exercise has no program line");
    ex.cases.push_back({ex.title.empty() ? std::string("1") : ex.title, 0, {}});
  } else if (!reader.close_case()) {
    return fail(ex.cases.back().line, reader.missing_program_reason());
  }
  return {std::move(ex), std::nullopt};
}

}  // namespace emu

#pragma once
// An exercise: a session script with a title, a statement, the place where the student's
// program goes, and named cases. Each case runs from a fresh start: the shared lines and its
// own lines in order, the student's program entered where the `program` line stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

// A line of the exercise file with its number (from 1), as the script reads it.
struct ExerciseLine {
  int number = 0;
  std::string text;
};

struct ExerciseCase {
  std::string name;
  int line = 0;                     // the `case` line (0 for the one case of a file without)
  std::vector<ExerciseLine> lines;  // its own lines, after the shared ones
};

struct Exercise {
  std::string title;
  std::vector<std::string> text;     // the statement, one paragraph a line
  std::vector<ExerciseLine> shared;  // lines before the first case, part of every case
  std::vector<ExerciseCase> cases;   // at least one

  // The lines case `index` runs, shared ones first.
  std::vector<ExerciseLine> case_lines(std::size_t index) const;
};

// The line where the student's program is entered.
inline constexpr std::string_view kProgramWord = "program";

// A line of an exercise that breaks its rules; `line` counts from 1.
struct ExerciseError {
  int line = 0;
  std::string what;
};

// Checks a script line that is not one of the exercise's own words; the reason when it is
// not a command the exercise may hold.
using LineCheck = std::optional<std::string> (*)(std::string_view line);

struct ParsedExercise {
  std::optional<Exercise> exercise;
  std::optional<ExerciseError> error;
};

// Reads an exercise file's text (UTF-8, lines ending with LF or CR LF).
ParsedExercise parse_exercise(std::string_view text, LineCheck check_line);

// The commands that would reach outside the case or undo its start; bad in an exercise.
bool is_forbidden_in_exercise(std::string_view line);

}  // namespace emu

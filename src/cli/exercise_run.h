#pragma once
// Running a student's program against the cases of an exercise. Each case starts the
// emulator afresh in a session of its own, so nothing a student sees is touched.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_host.h"
#include "emulator/emulator.h"
#include "emulator/exercise.h"

namespace emu::cli {

struct CaseOutcome {
  std::string name;
  std::vector<std::string> failures;  // "expect failed: ...", "error ...", "message ..."
  bool passed() const { return failures.empty(); }
};

// A program line the assembler refused when it was entered; `line` counts from 1.
struct RefusedLine {
  int line = 0;
  std::string reason;
};

struct ProgramOutcome {
  std::vector<CaseOutcome> cases;
  std::vector<RefusedLine> refused;  // as the first case entered the program
  int passed() const;
};

// An exercise line that is not a valid command when it runs; stops the grading.
struct ExerciseLineError {
  int line = 0;
  std::string what;
};

// Reads an exercise file's text; the error names the bad line.
ParsedExercise read_exercise_text(std::string_view text);

// Reads the exercise file at `path`; a file that cannot be read is an error of line 0
// whose `what` is the reason.
ParsedExercise read_exercise_file(const std::string& path);

// Runs every case with `program` (the editor's lines, without addresses). Throws
// ExerciseLineError for a line of the exercise that is not a valid command.
ProgramOutcome run_exercise(const Exercise& exercise, std::span<const std::string> program);

// Pastes the program's lines into the editor of `emu`. Returns the lines refused
// (numbered from 1) with their reasons.
std::vector<RefusedLine> enter_program(Emulator& emu, std::span<const std::string> program);

// Opening an exercise in a session: its `set`, `poke` and `clear-*` lines before the
// program line of its first case, applied to `emu` even where fields are locked.
void apply_presets(Emulator& emu, const Exercise& exercise);

}  // namespace emu::cli

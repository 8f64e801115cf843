#pragma once
// `emu8088-cli --grade EXERCISE PROGRAM... [--csv PATH]`: every program against every case
// of the exercise, one report line a program, the failed checks below it.

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/exercise_run.h"

namespace emu::cli {

// The arguments after --grade. Returns the exit status: 0 when every program passed every
// case, 1 otherwise, 2 for an exercise that cannot be read or has a bad line.
int grade(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The report of one program: `PROGRAM: N/M`, then its refused lines and failed checks.
std::string program_report(const std::string& program, const ProgramOutcome& outcome);

// One graded program as the CSV lists it; `cannot_read` holds the reason when unread.
struct GradedProgram {
  std::string program;
  ProgramOutcome outcome;
  std::string cannot_read;
};

// `program,passed,total,failed_cases`, one row a program, UTF-8 with a byte-order mark.
std::string grade_csv(const std::vector<GradedProgram>& programs, int total);

}  // namespace emu::cli

/*
 * Grades student program files against one exercise. It parses the arguments and reads the
 * exercise, then for each program reads its bytes, runs every case through run_exercise and prints
 * program_report. A program that cannot be read gets every case failed with the reason. The
 * outcomes are gathered as GradedProgram records, so grade_csv can write the optional CSV only
 * after all programs have run.
 */
#include "cli/grade.h"

#include "assembler/safe_save.h"
#include "cli/read_file.h"
#include "emulator/csv.h"
#include "emulator/program_files.h"

namespace emu::cli {

namespace {

struct GradeArgs {
  std::string exercise;
  std::vector<std::string> programs;
  std::string csv;  // empty: no CSV
};

// Why the program's text cannot be a program, as Open refuses it; empty when it can.
std::string refusal_of_bytes(const std::string& bytes) {
  // This check follows a read capped at kMaxProgramFileBytes. That read can run past the cap by up
  // to one piece, so an oversized file still shows here as too large.
  if (bytes.size() > kMaxProgramFileBytes) return "larger than 1 MiB";
  if (bytes.find('\0') != std::string::npos) return "not a text file";
  return {};
}

bool parse_args(std::span<const std::string> args, GradeArgs& out, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--csv") {
      if (i + 1 == args.size() || !out.csv.empty()) {
        err << "emu8088-cli: --csv takes one PATH\n";
        return false;
      }
      out.csv = args[++i];
    } else if (out.exercise.empty()) {
      out.exercise = args[i];
    } else {
      out.programs.push_back(args[i]);
    }
  }
  if (out.exercise.empty() || out.programs.empty()) {
    err << "usage: emu8088-cli --grade EXERCISE PROGRAM... [--csv PATH]\n";
    return false;
  }
  return true;
}

// Joins the names of the failed cases with ';' for the CSV's failed_cases column; the result is
// empty when every case passed.
std::string failed_cases(const GradedProgram& graded) {
  std::string names;
  for (const CaseOutcome& c : graded.outcome.cases) {
    if (c.passed()) continue;
    if (!names.empty()) names += ';';
    names += c.name;
  }
  return names;
}

}  // namespace

std::string program_report(const std::string& program, const ProgramOutcome& outcome) {
  std::string report = program + ": " + std::to_string(outcome.passed()) + "/" +
                       std::to_string(outcome.cases.size()) + "\n";
  for (const RefusedLine& r : outcome.refused)
    report += "  refused line " + std::to_string(r.line) + ": " + r.reason + "\n";
  for (const CaseOutcome& c : outcome.cases)
    for (const std::string& failure : c.failures) report += "  " + c.name + ": " + failure + "\n";
  return report;
}

std::string grade_csv(const std::vector<GradedProgram>& programs, int total) {
  std::string out = "\xEF\xBB\xBF";
  put_csv_row(out, {"program", "passed", "total", "failed_cases"});
  const std::string total_text = std::to_string(total);
  for (const GradedProgram& graded : programs) {
    const std::string passed = std::to_string(graded.outcome.passed());
    put_csv_row(out, {graded.program, passed, total_text, failed_cases(graded)});
  }
  return out;
}

int grade(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  GradeArgs parsed;
  if (!parse_args(args, parsed, err)) return 2;
  const ParsedExercise read = read_exercise_file(parsed.exercise);
  if (read.error) {
    if (read.error->line == 0)
      err << "emu8088-cli: cannot read " << parsed.exercise << ": " << read.error->what << "\n";
    else
      err << "emu8088-cli: line " << read.error->line << ": " << read.error->what << "\n";
    return 2;
  }
  const Exercise& exercise = *read.exercise;
  const int total = static_cast<int>(exercise.cases.size());
  std::vector<GradedProgram> graded;
  bool all_passed = true;
  for (const std::string& program : parsed.programs) {
    GradedProgram g{program, {}, {}};
    std::string bytes;
    // A failed read leaves its reason in cannot_read. A successful read overwrites it with
    // refusal_of_bytes, which is empty for a usable program.
    if (read_whole_file(program, bytes, g.cannot_read, kMaxProgramFileBytes))
      g.cannot_read = refusal_of_bytes(bytes);
    if (!g.cannot_read.empty()) {
      out << program << ": 0/" << total << " cannot read: " << g.cannot_read << "\n";
      // Every case is recorded as failed with the reason, so the report counts and the CSV list
      // this program like any other.
      g.outcome.cases.resize(exercise.cases.size());
      for (std::size_t i = 0; i < exercise.cases.size(); ++i)
        g.outcome.cases[i] = {exercise.cases[i].name, {"cannot read: " + g.cannot_read}};
    } else {
      try {
        g.outcome = run_exercise(exercise, program_instructions(bytes));
      } catch (const ExerciseLineError& error) {
        // Flushes the reports already printed so they come out before the error. Grading then
        // stops with 2, and no CSV is written.
        out.flush();
        err << "emu8088-cli: line " << error.line << ": " << error.what << "\n";
        return 2;
      }
      out << program_report(program, g.outcome);
    }
    // The status stays 0 only while every program's passed count equals the number of cases.
    all_passed = all_passed && g.outcome.passed() == total;
    graded.push_back(std::move(g));
  }
  // The CSV is written only after every program has run, and a save that fails turns the status
  // into 2.
  if (!parsed.csv.empty() &&
      save_file_safely(path_from_utf8(parsed.csv), grade_csv(graded, total)) != SaveResult::saved) {
    err << "emu8088-cli: cannot write " << parsed.csv << "\n";
    return 2;
  }
  return all_passed ? 0 : 1;
}

}  // namespace emu::cli

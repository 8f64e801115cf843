#include "cli/exercise_run.h"

#include <algorithm>
#include <ostream>

#include "assembler/line_assembler.h"
#include "assembler/program_line.h"
#include "cli/command_words.h"
#include "cli/commands.h"
#include "cli/read_file.h"
#include "cli/session.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"

namespace emu::cli {

namespace {

std::string_view first_word(std::string_view line) { return line.substr(0, line.find(' ')); }

bool is_preset(std::string_view line) {
  const std::string_view word = first_word(line);
  return word == "set" || word == "poke" || word == "clear-memory" || word == "clear-registers";
}

// Runs one line of a case; a line that is not valid stops the grading, naming the line.
void run_exercise_line(SessionState& session, const ExerciseLine& line) {
  try {
    run_line(session, line.text);
  } catch (const ScriptError& error) {
    throw ExerciseLineError{line.number, error.what};
  }
}

CaseOutcome run_case(const Exercise& exercise, std::size_t index,
                     std::span<const std::string> program, std::vector<RefusedLine>* refused) {
  // What a case prints goes nowhere: grading reports only what it checked.
  std::ostream nowhere(nullptr);
  SessionState session(nowhere);
  CheckLog log;
  session.host.keep_log(&log);
  start_up(session.emu, session.host);
  run_handler(session.emu, [&] { new_program(session.emu); });
  session.clock.sync(session.emu);
  for (const ExerciseLine& line : exercise.case_lines(index)) {
    if (line.text != kProgramWord) {
      run_exercise_line(session, line);
      continue;
    }
    std::vector<RefusedLine> lines = enter_program(session.emu, program);
    if (refused) *refused = std::move(lines);
    session.clock.sync(session.emu);
  }
  return {exercise.cases[index].name, std::move(log.failures)};
}

}  // namespace

int ProgramOutcome::passed() const {
  int n = 0;
  for (const CaseOutcome& c : cases) n += c.passed();
  return n;
}

ParsedExercise read_exercise_text(std::string_view text) {
  return parse_exercise(text, check_script_line);
}

ParsedExercise read_exercise_file(const std::string& path) {
  std::string bytes, reason;
  if (!read_whole_file(path, bytes, reason)) return {std::nullopt, ExerciseError{0, reason}};
  return read_exercise_text(bytes);
}

std::vector<RefusedLine> enter_program(Emulator& emu, std::span<const std::string> program) {
  std::string text;
  for (const std::string& line : program) text.append(line) += '\n';
  run_handler(emu, [&] { editor_paste(emu, text); });
  // The paste names only its first refused line; each one's reason, as it stands there.
  const TForm1& f = emu.machine.form1;
  std::vector<RefusedLine> refused;
  const int lines = std::min(f.Memo1.line_count(), kTableRows);
  for (int r = 0; r < lines; ++r) {
    if (!f.refused_lines[static_cast<std::size_t>(r)]) continue;
    const Verdict verdict = take_line(f, r, f.Memo1.lines[static_cast<std::size_t>(r)]).verdict;
    refused.push_back({r + 1, std::string(message_text(refusal_message(verdict), f.language))});
  }
  return refused;
}

ProgramOutcome run_exercise(const Exercise& exercise, std::span<const std::string> program) {
  ProgramOutcome outcome;
  for (std::size_t i = 0; i < exercise.cases.size(); ++i)
    outcome.cases.push_back(run_case(exercise, i, program, i == 0 ? &outcome.refused : nullptr));
  return outcome;
}

void apply_presets(Emulator& emu, const Exercise& exercise) {
  // Taken before the session moves away: the exercise may be the session's own.
  const std::vector<ExerciseLine> lines = exercise.case_lines(0);
  std::ostream nowhere(nullptr);
  SessionState session(nowhere);
  Host* const host = emu.host;
  session.emu = std::move(emu);
  // A preset writes a field even while a run has locked it, as the teacher meant.
  TForm1& form = session.emu.machine.form1;
  const auto fields = form.fields;
  for (auto& field : form.fields) field.read_only = false;
  for (const ExerciseLine& line : lines) {
    if (line.text == kProgramWord) break;
    if (!is_preset(line.text)) continue;
    try {
      run_line(session, line.text);
    } catch (const ScriptError&) {
      // A preset whose arguments do not fit is left out; opening goes on.
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) form.fields[i].read_only = fields[i].read_only;
  emu = std::move(session.emu);
  emu.host = host;
}

}  // namespace emu::cli

#include "cli/session.h"

#include <istream>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/output_file.h"
#include "emulator/command_table.h"
#include "machine/cp1253.h"

namespace emu::cli {

namespace {

// The row whose words begin the line, the longest when several do.
const Command* find_command(std::string_view line) {
  const Command* found = nullptr;
  for (const Command& command : command_table()) {
    const std::string_view words = command.words;
    if (line.substr(0, words.size()) != words) continue;
    if (line.size() > words.size() && line[words.size()] != ' ') continue;
    if (!found || words.size() > found->words.size()) found = &command;
  }
  return found;
}

// The line with every byte that is not UTF-8 replaced by U+FFFD, as `type` reads it.
std::string valid_utf8(std::string_view line) {
  std::string text;
  text.reserve(line.size());
  for (std::size_t pos = 0; pos < line.size();)
    append_utf8(text, next_utf8(line, pos).value_or(U'\uFFFD'));
  return text;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// The command of a line that is not blank; throws for one that is not a command. `line`
// loses the spaces at its end unless the command takes a TEXT.
const Command& command_of(std::string_view& line) {
  const Command* command = find_command(line);
  if (!command) throw ScriptError{"unknown command " + quoted(line.substr(0, line.find(' ')))};
  if (command->takes != Takes::text) line = line.substr(0, line.find_last_not_of(' ') + 1);
  if (command->takes == Takes::nothing) Words(line, command->words.size() + 1).finish();
  return *command;
}

}  // namespace

std::optional<std::string> check_script_line(std::string_view raw) {
  if (is_blank(raw) || raw[0] == '#') return std::nullopt;
  const std::string text = valid_utf8(raw);
  std::string_view line = text;
  try {
    command_of(line);
  } catch (const ScriptError& error) {
    return error.what;
  }
  return std::nullopt;
}

void run_line(SessionState& session, std::string_view raw) {
  if (is_blank(raw) || raw[0] == '#') return;
  const std::string text = valid_utf8(raw);
  std::string_view line = text;
  const Command& command = command_of(line);
  Words args(line, command.words.size() + 1);
  if (command.run)
    command.run(session, args);
  else
    do_command(session.emu, command.words);
  // The driver shows no run in progress: a fast run the line started is made to its end.
  run_handler(session.emu, [&] { finish_fast_run(session.emu); });
  session.clock.sync(session.emu);
}

int replay(SessionState& session, std::istream& in, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      run_line(session, line);
    } catch (const ScriptError& error) {
      session.out.flush();
      err << "emu8088-cli: line " << number << ": " << error.what << '\n';
      output_lost(session.out, err);
      return 2;
    }
    // Output that did not reach its file ends the replay: a grading run must not lose
    // its `expect failed` lines without a sign.
    if (output_lost(session.out, err)) return 2;
  }
  session.out.flush();
  if (output_lost(session.out, err)) return 2;
  return session.expect_failed ? 1 : 0;
}

int run_script(std::istream& in, std::ostream& out, std::ostream& err) {
  SessionState session(out);
  start_up(session.emu, session.host);
  return replay(session, in, err);
}

}  // namespace emu::cli

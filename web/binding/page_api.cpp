// The page's binding to the core: one session of the headless driver's language, kept
// for the life of the page, plus the few calls a real editor and real fields need that a
// script has no words for. Strings cross as UTF-8; a returned string lives until the next
// call.

#include <emscripten/emscripten.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/line_assembler.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/session.h"
#include "cli/state_output.h"
#include "emulator/command_table.h"
#include "emulator/predict.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "emulator/register_handlers.h"
#include "emulator/run_control.h"
#include "emulator/window_title.h"
#include "machine/accessible_names.h"
#include "panels_json.h"
#include "scene_json.h"

namespace {

std::ostringstream output;
emu::cli::SessionState* session = nullptr;
std::string returned;

const char* give(std::string text) {
  returned = std::move(text);
  return returned.c_str();
}

emu::Emulator& emu_state() { return session->emu; }

// Runs a handler as the desktop program does: an error box instead of a stop.
template <class Handler>
void handle(Handler&& handler) {
  emu::run_handler(emu_state(), std::forward<Handler>(handler));
  session->clock.sync(emu_state());
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void emu_start() {
  delete session;
  output.str("");
  session = new emu::cli::SessionState(output);
  emu::start_up(session->emu, session->host);
  session->clock.sync(session->emu);
}

// One line of the driver's language; returns "" or why the line is not a valid command.
EMSCRIPTEN_KEEPALIVE const char* emu_command(const char* line) {
  try {
    emu::cli::run_line(*session, line);
  } catch (const emu::cli::ScriptError& error) {
    return give(error.what);
  }
  return give("");
}

// What the core showed since the last call, as the driver prints it: alert, error and
// message lines.
EMSCRIPTEN_KEEPALIVE const char* emu_take_output() {
  std::string text = output.str();
  output.str("");
  return give(std::move(text));
}

EMSCRIPTEN_KEEPALIVE const char* emu_dump() { return give(emu::cli::dump_json(emu_state())); }

// What the page shows that `dump` leaves out: bold fields, fields whose text is
// selected, a field or the program editor ("Memo1") that asks for the keyboard focus
// (taken here), the commands enabled and checked, predict's panel, the window title,
// the program's file name (null without one) and whether Save must ask for a name.
EMSCRIPTEN_KEEPALIVE const char* emu_view() {
  emu::TForm1& form = emu_state().machine.form1;
  std::string bold, selected;
  const auto add = [](std::string& list, std::string_view name) {
    (list += list.empty() ? "" : ",") += emu::cli::json_quoted(name);
  };
  for (std::size_t i = 0; i < emu::kFieldCount; ++i) {
    const emu::EditField& field = form.fields[i];
    if (field.bold) add(bold, emu::kFieldNames[i]);
    if (field.all_selected) add(selected, emu::kFieldNames[i]);
  }
  std::string focus = "null";
  if (form.focus_request) {
    focus = emu::cli::json_quoted(emu::field_name(*form.focus_request));
    form.focus_request.reset();
  } else if (form.memo1_focus_request) {
    focus = "\"Memo1\"";
  }
  form.memo1_focus_request = false;
  const emu::Emulator& emu = emu_state();
  return give("{\"bold\":[" + bold + "],\"selected\":[" + selected + "],\"focus\":" + focus +
              ",\"predict\":" + emu::web::predict_json(emu) +
              ",\"fast\":" + (emu::fast_run_on(emu) ? "true" : "false") +
              ",\"run_on\":" + (emu::a_run_is_on(emu) ? "true" : "false") +
              ",\"enabled\":" + emu::web::enabled_commands_json(emu) +
              ",\"checked\":" + emu::web::checked_commands_json(emu) +
              ",\"title\":" + emu::cli::json_quoted(emu::window_title(emu)) + ",\"file\":" +
              (emu.program_file.empty() ? std::string("null")
                                        : emu::cli::json_quoted(emu::program_name(
                                              emu.program_file, emu.machine.form1.language))) +
              ",\"save_asks\":" + (emu::save_current_asks(emu) ? "true" : "false") +
              ",\"running_line\":" + std::to_string(emu::running_line(emu).value_or(-1)) +
              ",\"narration\":" + emu::web::narration_json(emu) + "}");
}

// What each editor line's bytes are, one text a line, for the code column's tooltips.
EMSCRIPTEN_KEEPALIVE const char* emu_code_explanations() {
  return give(emu::web::code_explanations_json(emu_state().machine.form1));
}

// The names a screen reader reads, in the language shown: {"fields": {name: text},
// "memory": [text of each cell address from `first`, `count` of them]}.
EMSCRIPTEN_KEEPALIVE const char* emu_accessible_names(int first, int count) {
  const emu::Language language = emu_state().machine.form1.language;
  std::string out = "{\"fields\":{";
  for (std::size_t i = 0; i < emu::kFieldCount; ++i) {
    if (i) out += ',';
    out += emu::cli::json_quoted(emu::kFieldNames[i]) + ':' +
           emu::cli::json_quoted(emu::accessible_name(static_cast<emu::FieldId>(i), language));
  }
  out += "},\"memory\":[";
  for (int i = 0; i < count; ++i) {
    if (i) out += ',';
    out += emu::cli::json_quoted(emu::memory_cell_name(first + i, language));
  }
  return give(out + "]}");
}

// The command table: each command's name and the keys the page listens for.
EMSCRIPTEN_KEEPALIVE const char* emu_commands() { return give(emu::web::commands_json()); }

// The datapath figure and its themes, drawn by the page as the desktop program draws them.
EMSCRIPTEN_KEEPALIVE const char* emu_scene() { return give(emu::web::scene_json()); }

// F9 or a click in the address column: the line's breakpoint set or taken away, as the
// core toggles it.
EMSCRIPTEN_KEEPALIVE void emu_toggle_breakpoint(int line) {
  if (!emu::command_enabled(emu_state(), "break")) return;
  handle([&] { emu::toggle_breakpoint(emu_state(), line); });
}

// Predict's value question answered with the typed text (checked by the core).
EMSCRIPTEN_KEEPALIVE void emu_answer_value(const char* text) {
  handle([&] { emu::answer_typed_value(emu_state(), text); });
}

// A command of the table whose core action needs nothing more ("predict", "answer-1",
// ...), given as the desktop program gives it: only while it is enabled.
EMSCRIPTEN_KEEPALIVE void emu_do_command(const char* name) {
  if (!emu::command_enabled(emu_state(), name)) return;
  emu::do_command(emu_state(), name);
  session->clock.sync(emu_state());
}

// Shift+F5 and F4: the command table's "run-fast" or "run-to" (to the caret's line, which
// the page mirrored), as the desktop program gives them. The run's calls the page makes in
// slices (emu_fast_continue); a driver word would make them all at once.
EMSCRIPTEN_KEEPALIVE void emu_fast_start(const char* command) {
  const std::string_view name = command;
  if (name != "run-fast" && name != "run-to") return;
  emu::do_command(emu_state(), name);
  session->clock.sync(emu_state());
}

// One slice of the fast run's calls; 1 while the run goes on. Between slices the page
// repaints and takes Stop.
EMSCRIPTEN_KEEPALIVE int emu_fast_continue() {
  bool on = false;
  handle([&] { on = emu::continue_fast_run(emu_state(), emu::kFastRunSlice); });
  return on ? 1 : 0;
}

// Whether the command `name` must first ask about unsaved edits: 1 when the page shows
// "Αποθήκευση αλλαγών στο πρόγραμμα;" before it gives the command.
EMSCRIPTEN_KEEPALIVE int emu_asks_before(const char* name) {
  return emu::asks_before(emu_state(), name) ? 1 : 0;
}

// The answer to that question ("save", "discard", anything else cancels), settled by the
// core: Save writes the program's own file, or `save_path` when it has none. 1 when the
// command may go on.
EMSCRIPTEN_KEEPALIVE int emu_settle_unsaved(const char* answer, const char* save_path) {
  const std::string_view said = answer;
  const emu::SaveAnswer settled = said == "save"      ? emu::SaveAnswer::save
                                  : said == "discard" ? emu::SaveAnswer::discard
                                                      : emu::SaveAnswer::cancel;
  bool may_go = false;
  session->host.answer_dialog_with(std::string(save_path));
  handle([&] { may_go = emu::settle_unsaved_program(emu_state(), settled); });
  session->host.answer_dialog_with(std::nullopt);
  return may_go ? 1 : 0;
}

// The page's editor changed its text by itself (typing inside a line, Backspace,
// paste): its lines joined with '\n' and the caret's line.
EMSCRIPTEN_KEEPALIVE void emu_editor_lines(const char* text, int caret_line) {
  handle([&] { emu::editor_replace_lines(emu_state(), split_lines(text), caret_line); });
}

// A key the editor is about to insert; the line assembler sees it first. Returns 1
// when the core swallowed it.
EMSCRIPTEN_KEEPALIVE int emu_editor_key(int code_point) {
  char32_t key = static_cast<char32_t>(code_point);
  handle([&] { emu::assemble_on_enter(emu_state(), key); });
  return key == 0 ? 1 : 0;
}

// A field's text as the user edits it (each change); 0 for a name that is no field.
EMSCRIPTEN_KEEPALIVE int emu_field_edit(const char* name, const char* text) {
  const auto id = emu::field_by_name(name);
  if (!id) return 0;
  handle([&] { emu::field_typed(emu_state(), *id, text); });
  return 1;
}

// The user leaves a field.
EMSCRIPTEN_KEEPALIVE void emu_field_leave(const char* name) {
  const auto id = emu::field_by_name(name);
  if (id && emu::is_register_field(*id)) handle([&] { emu::register_exit(emu_state(), *id); });
}

}  // extern "C"

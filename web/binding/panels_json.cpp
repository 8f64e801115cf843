/*
 * Builds the JSON texts the page's panels read: the narration of the running instruction, the
 * command table with its keys, the lists of commands enabled or checked now, predict's texts and
 * one tooltip text per editor line. Each function concatenates by hand, quoting every text with
 * json_quoted. A list puts a comma before an item only once something follows its opening "[".
 */
#include "panels_json.h"

#include <algorithm>

#include "cli/json_text.h"
#include "cli/state_output.h"
#include "emulator/command_table.h"
#include "emulator/emulator.h"
#include "emulator/predict_texts.h"
#include "engine/machine_code.h"
#include "engine/narrate.h"

namespace emu::web {

using cli::json_quoted;

std::string narration_json(const Emulator& emu) {
  const NarrationLog& log = emu.narration();
  const Language language = emu.machine.form1.language;
  std::string out = "{\"instruction\":";
  // With no steps yet there is no instruction to describe, so the text stays empty.
  out += json_quoted(log.steps.empty() ? std::string()
                                       : describe_instruction(log.instruction_row,
                                                              log.instruction_text, language));
  out += ",\"steps\":";
  // The last argument counts the steps that come before the last call's own steps, so those can be
  // marked: 7 steps with 3 call steps gives 4.
  out += cli::narration_json(emu, log.steps, log.steps.size() - log.call_steps);
  return out + "}";
}

namespace {

// MenuPlace::none, and any value not listed, gives an empty menu name.
constexpr std::string_view menu_name(MenuPlace menu) {
  switch (menu) {
    case MenuPlace::file:
      return "file";
    case MenuPlace::view:
      return "view";
    case MenuPlace::execution:
      return "execution";
    case MenuPlace::language:
      return "language";
    case MenuPlace::help:
      return "help";
    case MenuPlace::none:
      break;
  }
  return "";
}

}  // namespace

std::string commands_json() {
  std::string out = "[";
  for (const CommandDef& command : command_table()) {
    // A size above 1 means an entry already follows the "[", so this one needs a comma.
    if (out.size() > 1) out += ',';
    out += "{\"name\":" + json_quoted(command.name) +
           ",\"menu\":" + json_quoted(menu_name(command.menu)) + ",\"keys\":[";
    // The page's own keys win over the desktop keys when set. Both are lists joined by '|'.
    const std::string_view keys = command.page_keys.empty() ? command.keys : command.page_keys;
    std::size_t start = 0;
    while (start < keys.size()) {
      // find gives npos after the last '|', and min clamps that to the end, so the last key is
      // taken whole. "F5|Ctrl+R" gives "F5" and then "Ctrl+R". A trailing '|' adds no empty key.
      const std::size_t end = std::min(keys.find('|', start), keys.size());
      if (start > 0) out += ',';
      out += json_quoted(keys.substr(start, end - start));
      start = end + 1;
    }
    out += "]}";
  }
  return out + "]";
}

namespace {

// The names of the commands `rule` holds for now, as a JSON list.
std::string command_names_json(const Emulator& emu,
                               bool (*rule)(const Emulator&, std::string_view)) {
  std::string out = "[";
  for (const CommandDef& command : command_table()) {
    // The names come out in the command table's order, keeping only those the rule accepts.
    if (!rule(emu, command.name)) continue;
    if (out.size() > 1) out += ',';
    out += json_quoted(command.name);
  }
  return out + "]";
}

}  // namespace

std::string enabled_commands_json(const Emulator& emu) {
  return command_names_json(emu, command_enabled);
}

std::string checked_commands_json(const Emulator& emu) {
  return command_names_json(emu, command_checked);
}

std::string predict_json(const Emulator& emu) {
  // While predict is off, a default PredictTexts leaves every text empty and the choice list with
  // no entries.
  const PredictTexts texts = emu.prediction.on ? predict_texts(emu) : PredictTexts{};
  std::string choices;
  for (const std::string& choice : texts.choices)
    (choices += choices.empty() ? "" : ",") += json_quoted(choice);
  return "{\"question\":" + json_quoted(texts.question) + ",\"choices\":[" + choices +
         "],\"value_question\":" + json_quoted(texts.value_question) +
         ",\"verdict\":" + json_quoted(texts.verdict) + ",\"score\":" + json_quoted(texts.score) +
         ",\"typed_not_hex\":" + (emu.prediction.typed_not_hex ? "true" : "false") + "}";
}

std::string code_explanations_json(const TForm1& form) {
  std::string out = "[";
  // Every editor line gets one entry, so the list's index matches the line number.
  for (int line = 0; line < form.Memo1.line_count(); ++line) {
    if (line > 0) out += ',';
    out += json_quoted(explain_code(line_code(form, line), form.language));
  }
  return out + "]";
}

}  // namespace emu::web

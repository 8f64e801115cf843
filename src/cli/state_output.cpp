/*
 * Builds the text that the `print`, `mem` and `dump` commands show, without changing the emulator.
 * `print_value` turns one name into a plain string, and `dump_json` writes the whole state as one
 * JSON object on a single line, reading the main form, the memory window, history, prediction and
 * exercise. The local helpers give each list two forms: text joined by '|' for `print`, or a JSON
 * array of quoted strings for `dump`. Indexed names (`code.`, `mem.`, `row.`, `grid.`) are parsed
 * and range-checked here, and a bad index gives nullopt, just as an unknown name does.
 */
#include "cli/state_output.h"

#include <charconv>

#include "cli/json_text.h"
#include "emulator/predict.h"
#include "emulator/run_control.h"
#include "engine/machine_code.h"
#include "machine/cp1253.h"
#include "machine/hex.h"
#include "machine/labels.h"
#include "machine/registers.h"

namespace emu::cli {

namespace {

// The separator goes only between texts, so an empty range gives "" and a single text gives
// itself; {"a","b","c"} joined with "|" gives "a|b|c".
std::string join(const auto& texts, std::string_view separator) {
  std::string out;
  bool first = true;
  for (const auto& text : texts) {
    if (!first) out += separator;
    out += text;
    first = false;
  }
  return out;
}

std::optional<int> parse_index(std::string_view text) {
  int value = 0;
  // Only a whole decimal number is accepted: from_chars must use up every character, so "3x" fails
  // and so does "". A leading minus parses ("-1" gives -1), so each caller checks the lower bound
  // itself; a value too large for int gives an error code and so nullopt.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// An enabled timer with a 100 ms interval gives "on,100".
std::string timer_text(const Timer& timer) {
  return std::string(timer.enabled() ? "on" : "off") + "," + std::to_string(timer.interval_ms());
}

// Each text is quoted by json_quoted; an empty range gives "[]".
std::string string_array(const auto& texts) {
  std::string out = "[";
  bool first = true;
  for (const auto& text : texts) {
    if (!first) out += ",";
    out += json_quoted(text);
    first = false;
  }
  return out + "]";
}

// A disabled timer of 500 ms gives {"enabled":false,"interval":500}.
std::string timer_json(const Timer& timer) {
  return std::string("{\"enabled\":") + (timer.enabled() ? "true" : "false") +
         ",\"interval\":" + std::to_string(timer.interval_ms()) + "}";
}

// The numbers of the marked lines, ascending.
std::string line_array(const std::array<bool, kTableRows>& marks) {
  std::string out = "[";
  for (int r = 0; r < kTableRows; ++r)
    if (marks[static_cast<std::size_t>(r)]) out += (out.size() > 1 ? "," : "") + std::to_string(r);
  return out + "]";
}

// The reason of the last refused line in the current language; "" before any.
std::string refusal_text(const TForm1& f) {
  return f.refusal ? std::string(message_text(*f.refusal, f.language)) : std::string();
}

// Gives the index of the last row with any non-empty cell, or -1 when every cell is empty; empty
// rows that come before that last row still count as used.
int last_used_row(const InstrTable& table) {
  int last = -1;
  for (int r = 0; r < kTableRows; ++r)
    for (const auto& cell : table[r])
      if (!cell.empty()) last = r;
  return last;
}

// The machine-code column, one text a line of the editor.
std::vector<std::string> code_column(const TForm1& f) {
  // One entry for each line of Memo1, so the column always has as many entries as the editor has
  // lines.
  std::vector<std::string> out;
  for (int line = 0; line < f.Memo1.line_count(); ++line)
    out.push_back(code_text(line_code(f, line)));
  return out;
}

// Empty when no transfer question is open, so `print prediction` gives "" and the dump gives "[]".
std::vector<std::string> prediction_choices(const Emulator& emu) {
  const auto question = transfer_question(emu);
  if (!question) return {};
  return {question->choices.begin(), question->choices.end()};
}

// Right answers over questions asked: 3 right out of 5 gives "3/5".
std::string score_text(const Emulator& emu) {
  return std::to_string(emu.prediction.right) + "/" + std::to_string(emu.prediction.asked);
}

// Gives "null" when no exercise is loaded; otherwise the title, the text lines and the names of
// the cases, with no other case data.
std::string exercise_json(const Emulator& emu) {
  if (!emu.exercise) return "null";
  std::vector<std::string> cases;
  for (const ExerciseCase& c : emu.exercise->cases) cases.push_back(c.name);
  return "{\"title\":" + json_quoted(emu.exercise->title) +
         ",\"text\":" + string_array(emu.exercise->text) + ",\"cases\":" + string_array(cases) +
         "}";
}

}  // namespace

// Phase and text follow the main form's language, while the transfer is written the same in any
// language. With first_current = 3, the steps at indices 0 to 2 get "current":false and those from
// 3 on get true; without it, the key is left out.
std::string narration_json(const Emulator& emu, std::span<const NarratedStep> steps,
                           std::optional<std::size_t> first_current) {
  const Language language = emu.machine.form1.language;
  std::string out = "[";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const NarratedStep& s = steps[i];
    if (i > 0) out += ",";
    out += "{\"step\":" + std::to_string(s.number) +
           ",\"phase\":" + json_quoted(step_phase(s, language)) +
           ",\"transfer\":" + json_quoted(step_transfer(s)) +
           ",\"text\":" + json_quoted(step_text(s, language));
    if (first_current)
      out += std::string(",\"current\":") + (i >= *first_current ? "true" : "false");
    out += "}";
  }
  return out + "]";
}

std::string memory_cell_text(const Emulator& emu, int address) {
  return std::string(emu.machine.form3.memory_cells.text(address));
}

// Names are tried in order, starting with the form's named fields. Lists come out joined with '|'
// and flags as "true"/"false", so every answer is one line of plain text.
std::optional<std::string> print_value(const Emulator& emu, std::string_view name) {
  const TForm1& f = emu.machine.form1;
  if (auto id = field_by_name(name)) return f.text(*id);
  if (name == "Label1") return f.Label1;
  if (name == "AX" || name == "BX" || name == "CX" || name == "DX")
    return read_register(f, *find_register(name));
  if (name == "micro_step") return std::to_string(f.micro_step);
  if (name == "current_line") return std::to_string(f.current_line);
  if (name == "step_hold") return f.step_hold ? "true" : "false";
  if (name == "modified") return f.modified ? "true" : "false";
  if (name == "language") return std::string(language_code(f.language));
  if (name == "anim_slots") return join(f.anim_slots, "|");
  if (name == "Memo1") return join(f.Memo1.lines, "|");
  if (name == "Memo2") return join(f.Memo2.lines, "|");
  if (name == "Timer1") return timer_text(f.Timer1);
  if (name == "Timer2") return timer_text(f.Timer2);
  if (name == "Edit1") return emu.machine.form3.Edit1.text;
  if (name == "running") return continuous_run_on(emu) ? "true" : "false";
  if (name == "status") return f.status_line;
  if (name == "refusal") return refusal_text(f);
  if (name == "labels") {
    std::vector<std::string> pairs;
    for (const ProgramLabel& label : program_labels(f))
      pairs.push_back(label.name + "=" + label.address);
    return join(pairs, "|");
  }
  // Only the number of recorded steps is shown, not what they hold.
  if (name == "history") return std::to_string(emu.history.size());
  if (name == "prediction") return join(prediction_choices(emu), "|");
  if (name == "score") return score_text(emu);
  if (name == "exercise") return emu.exercise ? emu.exercise->title : std::string();
  if (name == "narration") {
    std::vector<std::string> transfers;
    // Only the transfers of the last narration call are shown, one for each step.
    for (const NarratedStep& s : emu.narration().call()) transfers.push_back(step_transfer(s));
    return join(transfers, "|");
  }
  // N must be a line of Memo1: with 3 lines, "code.0" is the first line, while "code.3" or
  // "code.-1" gives nullopt.
  if (name.starts_with("code.")) {
    const auto line = parse_index(name.substr(5));
    if (!line || *line < 0 || *line >= f.Memo1.line_count()) return std::nullopt;
    return code_text(line_code(f, *line));
  }
  // The address must pass is_hex_word before to_int converts it; a name that fails matches none of
  // the later prefixes and ends as nullopt.
  if (name.starts_with("mem.") && is_hex_word(name.substr(4)))
    return memory_cell_text(emu, to_int(name.substr(4)));
  // "row.N" needs 0 <= N < kTableRows and gives that row's cells joined with '|', empty cells
  // included.
  if (name.starts_with("row.")) {
    const auto row = parse_index(name.substr(4));
    if (!row || *row < 0 || *row >= kTableRows) return std::nullopt;
    return join(f.instr_table[*row], "|");
  }
  // The rest is split at its first dot: "grid.2.1" gives row 2, column 1. "grid.2" has no second
  // dot, and in "grid.2.1.0" the column text "1.0" fails parse_index, so both give nullopt.
  if (name.starts_with("grid.")) {
    const auto rest = name.substr(5);
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto r = parse_index(rest.substr(0, dot));
    const auto c = parse_index(rest.substr(dot + 1));
    if (!r || !c || *r < 0 || *r >= kGridRows || *c < 0 || *c >= kGridColumns) return std::nullopt;
    return emu.machine.form3.grid[*r][*c];
  }
  return std::nullopt;
}

// The keys always come in the same order; an empty instruction table is written as "[]", while the
// memory grid always lists every row.
std::string dump_json(const Emulator& emu) {
  const TForm1& f = emu.machine.form1;
  std::string out = "{\"fields\":{";
  for (std::size_t i = 0; i < kFieldCount; ++i)
    out += json_quoted(kFieldNames[i]) + ":" + json_quoted(f.fields[i].text) + ",";
  out += "\"Label1\":" + json_quoted(f.Label1) + "}";

  std::vector<std::string_view> read_only, red, red_background;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (f.fields[i].read_only) read_only.push_back(kFieldNames[i]);
    if (f.fields[i].font == Colour::red) red.push_back(kFieldNames[i]);
    if (f.fields[i].background == Colour::red) red_background.push_back(kFieldNames[i]);
  }
  if (f.Memo1.read_only) read_only.push_back("Memo1");
  // Memo2 is always listed as read-only, while Memo1 is listed only when its own flag is set.
  read_only.push_back("Memo2");
  out += ",\"readonly\":" + string_array(read_only);
  out += ",\"red\":" + string_array(red);
  out += ",\"red_background\":" + string_array(red_background);
  out += ",\"memo1\":" + string_array(f.Memo1.lines);
  out += ",\"memo2\":" + string_array(f.Memo2.lines);
  out += ",\"caret\":" + std::to_string(f.Memo1.caret_line);
  out += ",\"refused_lines\":" + line_array(f.refused_lines);
  out += ",\"breakpoints\":" + line_array(f.breakpoints);
  out += std::string(",\"running\":") + (continuous_run_on(emu) ? "true" : "false");
  out += ",\"status\":" + json_quoted(f.status_line);
  out += ",\"refusal\":" + json_quoted(refusal_text(f));
  out += ",\"labels\":{";
  bool first_label = true;
  for (const ProgramLabel& label : program_labels(f)) {
    out += (first_label ? "" : ",") + json_quoted(label.name) + ":" + json_quoted(label.address);
    first_label = false;
  }
  out += "}";
  out += ",\"history\":" + std::to_string(emu.history.size());

  out += ",\"table\":[";
  const int last = last_used_row(f.instr_table);
  // Rows are written up to the last used one, so trailing empty rows are left out; last = -1
  // writes no rows at all.
  for (int r = 0; r <= last; ++r) out += (r ? "," : "") + string_array(f.instr_table[r]);
  out += "]";

  out += ",\"micro_step\":" + std::to_string(f.micro_step);
  out += ",\"current_line\":" + std::to_string(f.current_line);
  out += std::string(",\"step_hold\":") + (f.step_hold ? "true" : "false");
  out += ",\"anim_slots\":" + string_array(f.anim_slots);
  // The animation's tick count is read from Timer1's tag.
  out += ",\"anim_tick\":" + std::to_string(f.Timer1.tag);
  out += ",\"timer1\":" + timer_json(f.Timer1);
  out += ",\"timer2\":" + timer_json(f.Timer2);
  out += ",\"speed\":" + std::to_string(f.TrackBar1.position);

  std::vector<std::string_view> highlighted;
  for (std::size_t i = 0; i < kPictureCount; ++i)
    if (f.pictures[i].highlighted) highlighted.push_back(kPictureNames[i]);
  out += ",\"highlighted\":" + string_array(highlighted);
  // The steps of the last narration call are written without "current" flags.
  out += ",\"narration\":" + narration_json(emu, emu.narration().call());
  out += ",\"code\":" + string_array(code_column(f));

  const TForm3& m = emu.machine.form3;
  out += std::string(",\"memory_window\":{\"open\":") + (m.visible ? "true" : "false");
  out += ",\"Edit1\":" + json_quoted(m.Edit1.text) + ",\"grid\":[";
  // Unlike the instruction table, every grid row is written, even an empty one.
  for (int r = 0; r < kGridRows; ++r) out += (r ? "," : "") + string_array(m.grid[r]);
  out += "]}";
  out += std::string(",\"modified\":") + (f.modified ? "true" : "false");
  out += ",\"language\":" + json_quoted(language_code(f.language));
  out += std::string(",\"predict\":") + (emu.prediction.on ? "true" : "false");
  out += ",\"prediction\":" + string_array(prediction_choices(emu));
  out += ",\"score\":" + json_quoted(score_text(emu));
  out += ",\"exercise\":" + exercise_json(emu);
  out += "}";
  return out;
}

}  // namespace emu::cli

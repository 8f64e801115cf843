#include "emulator/program_files.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assembler/line_assembler.h"
#include "assembler/line_classifier.h"
#include "assembler/program_line.h"
#include "assembler/program_text.h"
#include "assembler/recognisers.h"
#include "assembler/safe_save.h"
#include "emulator/emulator.h"

namespace emu {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kAddressDigits = 4;

// Reads a whole program file, or says why it cannot.
std::optional<std::string> read_program_file(const std::string& path, std::string& bytes,
                                             Language language) {
  const auto says = [&](MessageKey key) { return format_message(key, language, {path}); };
  std::error_code error;
  const fs::path file = path_from_utf8(path);
  if (!fs::is_regular_file(file, error)) return says(MessageKey::file_unreadable);
  std::ifstream in(file, std::ios::binary);
  if (!in) return says(MessageKey::file_unreadable);
  // Read in pieces: a program is a few kilobytes, and reading stops past the limit.
  bytes.clear();
  std::array<char, 16384> piece;
  while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
    bytes.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxProgramFileBytes) return says(MessageKey::file_too_large);
  }
  if (in.bad()) return says(MessageKey::file_unreadable);
  if (bytes.find('\0') != std::string::npos) return says(MessageKey::file_not_text);
  return std::nullopt;
}

// Four upper-case hex digits, then a space or the end of the line, as Save writes them.
bool starts_with_address(const std::string& line) {
  if (line.size() < kAddressDigits) return false;
  if (!is_hex_word(std::string_view(line).substr(0, kAddressDigits))) return false;
  return line.size() == kAddressDigits || line[kAddressDigits] == ' ';
}

bool carries_addresses(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (!line.empty() && !starts_with_address(line)) return false;
  return true;
}

struct ProgramLine {
  std::string address;  // empty in a file with addresses when the line is empty
  std::string instruction;
};

std::vector<ProgramLine> split_program(const std::vector<std::string>& lines, bool addressed) {
  std::vector<ProgramLine> program;
  program.reserve(lines.size());
  if (addressed) {
    for (const std::string& line : lines) {
      if (line.empty())
        program.push_back({});
      else
        program.push_back({line.substr(0, kAddressDigits),
                           line.size() > kAddressDigits ? line.substr(kAddressDigits + 1) : ""});
    }
  } else {
    for (const std::string& line : lines) program.push_back({"", line});
  }
  return program;
}

// Keeps the lines that fit the table. Lines beyond it that hold no instruction (the
// empty line after a full program) go without a word; true when an instruction was cut.
bool keep_table_rows(std::vector<ProgramLine>& program) {
  const auto rows = static_cast<std::size_t>(kTableRows);
  if (program.size() <= rows) return false;
  bool cut = false;
  for (std::size_t i = rows; i < program.size(); ++i) cut = cut || !program[i].instruction.empty();
  program.resize(rows);
  return cut;
}

// Takes every line as the line assembler does, at the file's addresses (or, in a file
// without them, at the addresses the lengths give), without alerts. A label defined twice
// is refused on the later line; a line that is taken shows its canonical text, a refused
// one its text as the file has it. True when every line was taken as the file has it.
bool assemble_program(TForm1& f, std::vector<ProgramLine> program, bool addressed) {
  std::map<std::string, std::int32_t, std::less<>> labels;
  bool as_read = true;
  std::int32_t counted = kProgramStart;
  for (std::size_t i = 0; i < program.size(); ++i) {
    ProgramLine& line = program[i];
    if (!addressed) line.address = hex4(counted);
    LineContext context;
    context.address = is_hex_word(line.address) ? to_int(line.address) : counted;
    context.labels_above = [&](std::string_view name) -> std::optional<std::int32_t> {
      const auto it = labels.find(name);
      if (it == labels.end()) return std::nullopt;
      return it->second;
    };
    context.label_taken = [&](std::string_view name) { return labels.contains(name); };
    AssembledLine result = assemble_program_line(line.instruction, context);
    switch (result.verdict) {
      case Verdict::accepted:
        as_read = as_read && result.text == line.instruction;
        line.instruction = std::move(result.text);
        if (!addressed) line.address = hex4(line_start(result.row, counted));
        counted = line_start(result.row, context.address) + row_length(result.row);
        if (!result.row.label.empty())
          labels.emplace(result.row.label, line_start(result.row, context.address));
        f.instr_table[i] = std::move(result.row);
        break;
      case Verdict::immediate_too_long:
      case Verdict::out_of_reach:
        as_read = as_read && line.instruction.empty();
        line.instruction.clear();
        break;
      default:
        f.refused_lines[i] = !line.instruction.empty();
        as_read = as_read && line.instruction.empty();
        break;
    }
    if (result.verdict != Verdict::accepted && !f.refusal && !line.instruction.empty())
      f.refusal = refusal_message(result.verdict);
    f.Memo1.lines.push_back(std::move(line.instruction));
    f.Memo2.lines.push_back(std::move(line.address));
  }
  index_addresses(f);
  return as_read;
}

// The address of the first row that holds an instruction; 0100 for none.
std::string first_instruction_address(const TForm1& f) {
  for (int i = 0; i < std::min(f.Memo2.line_count(), kTableRows); ++i)
    if (!f.instr_table[static_cast<std::size_t>(i)][Column::instr_class].empty() &&
        is_hex_word(f.Memo2.lines[static_cast<std::size_t>(i)]))
      return f.Memo2.lines[static_cast<std::size_t>(i)];
  return hex4(kProgramStart);
}

}  // namespace

std::vector<std::string> program_instructions(std::string_view bytes) {
  const std::vector<std::string> lines = decode_program_text(bytes);
  std::vector<std::string> instructions;
  instructions.reserve(lines.size());
  for (ProgramLine& line : split_program(lines, carries_addresses(lines)))
    instructions.push_back(std::move(line.instruction));
  return instructions;
}

// New and Open alike: the machine reset and the program's table, marks and text emptied.
static void clear_program(Emulator& emu) {
  TForm1& f = emu.machine.form1;
  start_afresh(emu);
  reset_score(emu);
  f.instr_table = {};
  f.refused_lines = {};
  f.breakpoints = {};
  f.Memo1.lines.clear();
  f.Memo1.caret_line = 0;
}

void new_program(Emulator& emu) {
  TForm1& f = emu.machine.form1;
  clear_program(emu);
  f.Memo2.lines = {"0100"};
  f.refusal.reset();
  index_addresses(f);
  f.set(FieldId::e_ip, f.Memo2.lines[0]);
  f.Memo1.read_only = false;
  f.memo1_focus_request = true;
  f.editor_history = {};
  f.modified = false;
  emu.program_file.clear();
}

void open_program(Emulator& emu) {
  TForm1& f = emu.machine.form1;
  // Nothing on screen changes until a file was read and accepted.
  const std::optional<std::string> path = emu.host->choose_open_file();
  if (!path) return;
  std::string bytes;
  if (const auto error = read_program_file(*path, bytes, f.language)) {
    emu.host->show_message(*error);
    return;
  }

  clear_program(emu);
  f.Memo2.lines.clear();
  f.refusal.reset();
  index_addresses(f);
  f.Memo1.read_only = true;
  f.editor_history = {};

  const std::vector<std::string> lines = decode_program_text(bytes);
  const bool addressed = carries_addresses(lines);
  std::vector<ProgramLine> program = split_program(lines, addressed);
  const bool cut = keep_table_rows(program);
  const bool as_read = assemble_program(f, std::move(program), addressed);
  write_program_data(emu.machine);
  f.set(FieldId::e_ip, first_instruction_address(f));
  f.modified = false;
  f.memo1_focus_request = true;
  // A program that lost or changed a line on the way in is not that file any more: Save
  // must ask rather than write it over the file.
  emu.program_file = as_read && !cut ? *path : std::string();
  if (cut)
    emu.host->show_message(
        format_message(MessageKey::program_too_long, f.language, {std::to_string(kTableRows)}));
}

void edit_program(Emulator& emu) {
  TForm1& f = emu.machine.form1;
  f.Timer2.set_enabled(false);
  f.Memo1.read_only = false;
  f.memo1_focus_request = true;
}

namespace {

// Writes the program to the file `chosen` names (a dialog, or the program's own file);
// nothing is asked when the program is too large for Open to read back.
void save_program(Emulator& emu, const std::function<std::optional<std::string>()>& chosen) {
  TForm1& f = emu.machine.form1;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < f.Memo1.lines.size(); ++i) {
    const std::string address = i < f.Memo2.lines.size() ? f.Memo2.lines[i] : std::string();
    // A line without an address (an empty line of an opened file) stays empty: a lone
    // space would make the whole file read as one without addresses.
    lines.push_back(address.empty() ? f.Memo1.lines[i] : address + " " + f.Memo1.lines[i]);
  }
  // A file Open would refuse is not written at all.
  const std::string bytes = encode_program_text(lines);
  if (bytes.size() > kMaxProgramFileBytes) {
    emu.host->show_message(
        std::string(message_text(MessageKey::program_too_large_to_save, f.language)));
    return;
  }
  const std::optional<std::string> path = chosen();
  if (!path) return;
  if (!write_file_or_tell(emu, *path, bytes)) return;
  f.modified = false;
  emu.program_file = *path;
}

}  // namespace

void save_program_as(Emulator& emu) {
  save_program(emu, [&] { return emu.host->choose_save_file(); });
}

bool save_current_asks(const Emulator& emu) { return emu.program_file.empty(); }

void save_current(Emulator& emu) {
  if (save_current_asks(emu)) return save_program_as(emu);
  const std::string file = emu.program_file;
  save_program(emu, [&] { return std::optional<std::string>(file); });
}

bool write_file_or_tell(Emulator& emu, const std::string& path, std::string_view bytes) {
  if (save_file_safely(path_from_utf8(path), bytes) == SaveResult::saved) return true;
  emu.host->show_message(
      format_message(MessageKey::file_not_saved, emu.machine.form1.language, {path}));
  return false;
}

bool may_discard_program(Emulator& emu) {
  if (!emu.machine.form1.modified) return true;
  return settle_unsaved_program(emu, emu.host->ask_to_save_changes());
}

bool settle_unsaved_program(Emulator& emu, SaveAnswer answer) {
  switch (answer) {
    case SaveAnswer::save:
      save_current(emu);
      return !emu.machine.form1.modified;
    case SaveAnswer::discard:
      return true;
    case SaveAnswer::cancel:
      return false;
  }
  return false;
}

void reset_data(Emulator& emu) {
  emu.clear_history();
  write_program_data(emu.machine);
}

void reload_program(Emulator& emu) {
  start_afresh(emu);
  reset_score(emu);
  write_program_data(emu.machine);
  emu.machine.form1.set(FieldId::e_ip, first_instruction_address(emu.machine.form1));
}

}  // namespace emu

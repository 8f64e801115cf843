#include "assembler/line_assembler.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "assembler/line_classifier.h"
#include "assembler/program_line.h"
#include "assembler/recognisers.h"
#include "machine/hex.h"
#include "machine/machine.h"

namespace emu {

namespace {

// Where line `line` starts unless it is an ORG: after the bytes of the rows above.
std::int32_t address_of_line(const TForm1& f, int line) {
  std::int32_t address = kProgramStart;
  for (int i = 0; i < std::min(line, kTableRows); ++i) {
    const InstrRow& row = f.instr_table[static_cast<std::size_t>(i)];
    address = line_start(row, address) + row_length(row);
  }
  return address;
}

// The line another line of the program defines `name` on.
bool label_on_other_line(const TForm1& f, int line, std::string_view name) {
  for (int i = 0; i < kTableRows; ++i)
    if (i != line && f.instr_table[static_cast<std::size_t>(i)].label == name) return true;
  return false;
}

// Labels of the lines above `line`, at the addresses the address column gives them.
std::optional<std::int32_t> label_above(const TForm1& f, int line, std::string_view name) {
  for (int i = 0; i < std::min({line, kTableRows, f.Memo2.line_count()}); ++i) {
    const std::string& address = f.Memo2.lines[static_cast<std::size_t>(i)];
    if (f.instr_table[static_cast<std::size_t>(i)].label == name && is_hex_word(address))
      return to_int(address);
  }
  return std::nullopt;
}

// A CALL to an address (not a label) that no line has: refused like a jump out of reach.
bool call_without_line(const InstrRow& row, const std::vector<std::int32_t>& line_addresses) {
  if (row.class_id != ClassId::CALL || !is_hex_word(row[Column::op1])) return false;
  const std::int32_t target = to_int(row[Column::op1]);
  return std::find(line_addresses.begin(), line_addresses.end(), target) ==
         line_addresses.end();
}

// The addresses the lines will have once `row` is entered on line `r` and Enter opens an
// empty line below it, the address after the program included.
std::vector<std::int32_t> addresses_after_entry(const TForm1& f, int r, const InstrRow& row) {
  std::vector<std::int32_t> out;
  const int lines = std::min(std::max(f.Memo1.line_count(), r + 1) + 1, kTableRows);
  std::int32_t address = kProgramStart;
  const InstrRow empty{};
  for (int i = 0; i < lines; ++i) {
    const InstrRow& at = i < r    ? f.instr_table[static_cast<std::size_t>(i)]
                         : i == r ? row
                         : i == r + 1 ? empty
                                      : f.instr_table[static_cast<std::size_t>(i - 1)];
    const std::int32_t start = line_start(at, address);
    out.push_back(start);
    address = start + row_length(at);
  }
  out.push_back(address);
  return out;
}

// Opens an empty row for a line the editor opens; rows below move down, the last drops.
void open_row(TForm1& f, int row) {
  if (row >= kTableRows) return;
  auto& table = f.instr_table;
  std::move_backward(table.begin() + row, table.end() - 1, table.end());
  table[static_cast<std::size_t>(row)] = {};
  for (auto* marks : {&f.refused_lines, &f.breakpoints}) {
    std::move_backward(marks->begin() + row, marks->end() - 1, marks->end());
    (*marks)[static_cast<std::size_t>(row)] = false;
  }
}

// Writes the address of each of `line_count` editor lines, refitting every jump to its
// address (to a label defined above it, at the address this pass gives it); a row that no
// longer fits (a conditional jump out of reach, an ORG below its line, bytes past FFFF)
// loses its contents and is marked.
void realign(Machine& machine, int line_count) {
  TForm1& f = machine.form1;
  f.Memo2.lines.assign(static_cast<std::size_t>(std::max(line_count, 1)), std::string());
  std::map<std::string, std::int32_t, std::less<>> labels;
  const LabelLookup known = [&](std::string_view name) -> std::optional<std::int32_t> {
    const auto it = labels.find(name);
    if (it == labels.end()) return std::nullopt;
    return it->second;
  };
  std::int32_t address = kProgramStart;
  for (std::size_t i = 0; i < f.Memo2.lines.size(); ++i) {
    if (i >= static_cast<std::size_t>(kTableRows)) {
      f.Memo2.lines[i] = hex4(address);
      continue;
    }
    InstrRow& row = f.instr_table[i];
    std::optional<Verdict> wrong = misplaced(row, address);
    const std::int32_t start = wrong ? address : line_start(row, address);
    if (!wrong && !row.label.empty()) labels.emplace(row.label, start);
    if (!wrong && !fit_jump(row, start, known)) wrong = Verdict::out_of_reach;
    if (wrong) {
      row = {};
      f.refused_lines[i] = true;
      f.refusal = refusal_message(*wrong);
    }
    f.Memo2.lines[i] = hex4(start);
    address = start + row_length(row);
  }
  index_addresses(f);
  // A CALL whose address no line has any more loses its row; the lines below it move up,
  // so the pass runs again.
  std::vector<std::int32_t> line_addresses;
  for (const std::string& a : f.Memo2.lines)
    if (is_hex_word(a)) line_addresses.push_back(to_int(a));
  for (std::size_t i = 0; i < std::min(f.Memo2.lines.size(), f.instr_table.size()); ++i) {
    if (!call_without_line(f.instr_table[i], line_addresses)) continue;
    f.instr_table[i] = {};
    f.refused_lines[i] = true;
    f.refusal = refusal_message(Verdict::out_of_reach);
    realign(machine, line_count);
    return;
  }
}

}  // namespace

Verdict enter_caret_line(Machine& machine) {
  TForm1& f = machine.form1;
  const int r = f.Memo1.caret_line;
  const int line_count = f.Memo1.line_count();
  if (r < 0 || r >= kTableRows) return Verdict::line_limit;
  const auto row = static_cast<std::size_t>(r);
  f.instr_table[row] = {};
  f.refused_lines[row] = false;
  const std::string line = r < line_count ? f.Memo1.lines[row] : std::string();
  AssembledLine result = take_line(f, r, line);
  if (result.verdict == Verdict::accepted &&
      call_without_line(result.row, addresses_after_entry(f, r, result.row)))
    result.verdict = Verdict::out_of_reach;
  if (result.verdict != Verdict::accepted) {
    realign(machine, line_count);
    return result.verdict;
  }

  // The editor shows the line as it was taken.
  if (r < line_count) f.Memo1.lines[row] = std::move(result.text);
  f.instr_table[row] = std::move(result.row);
  open_row(f, r + 1);
  realign(machine, std::max(line_count, r + 1) + 1);
  const InstrRow& taken = f.instr_table[row];
  const std::int32_t start = to_int(f.Memo2.lines[row]);
  write_line_data(machine, taken, start);
  return Verdict::accepted;
}

void open_program_row(Machine& machine, int row) { open_row(machine.form1, row); }

AssembledLine take_line(const TForm1& f, int line, std::string_view text) {
  LineContext context;
  context.address = address_of_line(f, line);
  context.labels_above = [&f, line](std::string_view name) { return label_above(f, line, name); };
  context.label_taken = [&f, line](std::string_view name) {
    return label_on_other_line(f, line, name);
  };
  return assemble_program_line(text, context);
}

void write_line_data(Machine& machine, const InstrRow& row, std::int32_t address) {
  for (std::size_t i = 0; i < row.data.size(); ++i)
    machine.form3.memory_cells.set(address + static_cast<std::int32_t>(i), hex2(row.data[i]));
}

void write_program_data(Machine& machine) {
  TForm1& f = machine.form1;
  for (int i = 0; i < std::min(f.Memo2.line_count(), kTableRows); ++i) {
    const InstrRow& row = f.instr_table[static_cast<std::size_t>(i)];
    const std::string& address = f.Memo2.lines[static_cast<std::size_t>(i)];
    if (!row.data.empty() && is_hex_word(address)) write_line_data(machine, row, to_int(address));
  }
}

void forget_line(Machine& machine, int line) {
  TForm1& f = machine.form1;
  if (line < 0 || line >= kTableRows) return;
  f.instr_table[static_cast<std::size_t>(line)] = {};
  f.refused_lines[static_cast<std::size_t>(line)] = false;
  realign_program(machine);
}

void realign_program(Machine& machine) { realign(machine, machine.form1.Memo1.line_count()); }

}  // namespace emu

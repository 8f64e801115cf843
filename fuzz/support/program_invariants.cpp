/*
 * Checks that the program table agrees with the editor, both for a program typed after New and for
 * one opened from a file. Each walk reads every line again at the address its row should have,
 * then passes the result to check_row, which compares the row, the refusal flag and the shown
 * text. Both walks then confirm that the rows past the last line are empty and that each line is
 * one line of valid UTF-8. The typed check works out addresses from 0100 and the row lengths. The
 * opened check takes the address column as given and collects the labels above each line as it
 * goes.
 */
#include "support/program_invariants.h"

#include <map>

#include "assembler/line_assembler.h"
#include "assembler/line_classifier.h"
#include "assembler/program_line.h"
#include "assembler/program_text.h"
#include "support/fuzz_check.h"
#include "support/state_invariants.h"

namespace emu::fuzz {

namespace {

// Writes the low 16 bits as four upper-case hex digits, filling from the right, so 0x103 gives
// "0103" and any higher bits are dropped.
std::string hex4_text(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out(4, '0');
  for (int i = 3; i >= 0; --i, value >>= 4) out[i] = kDigits[value & 0xF];
  return out;
}

// Puts "|" after every column so that empty columns stay visible in a failure message.
std::string describe(const InstrRow& row) {
  std::string out;
  for (const std::string& column : row) out += column + "|";
  return out;
}

bool is_empty(const InstrRow& row) { return row == InstrRow{}; }

// Row r against line r taken again as `again` says.
void check_row(const TForm1& form, std::size_t r, int address, const AssembledLine& again) {
  const InstrRow& row = form.instr_table[r];
  const std::string& line = form.Memo1.lines[r];
  const std::string where =
      "line " + std::to_string(r) + " '" + line + "' at " + hex4_text(address);
  // A refused line keeps an empty row and is never an empty line, and reading it again must still
  // fail to accept it.
  if (form.refused_lines[r]) {
    EMU_FUZZ_CHECK(is_empty(row) && !line.empty() && again.verdict != Verdict::accepted,
                   where + " is marked refused, row " + describe(row));
    return;
  }
  EMU_FUZZ_CHECK(row == again.row, where + ": row " + describe(row) + ", the line takes " +
                                       describe(again.row));
  // A line taken shows its canonical form, which is taken as itself.
  EMU_FUZZ_CHECK(is_empty(row) || again.text == line,
                 where + ": shown as '" + line + "', taken as '" + again.text + "'");
}

void check_rows_beyond(const TForm1& form) {
  for (std::size_t r = form.Memo1.lines.size(); r < form.instr_table.size(); ++r) {
    EMU_FUZZ_CHECK(is_empty(form.instr_table[r]) && !form.refused_lines[r],
                   "row " + std::to_string(r) + " beyond the " +
                       std::to_string(form.Memo1.lines.size()) + " editor lines holds " +
                       describe(form.instr_table[r]));
  }
}

void check_line_texts(const TForm1& form) {
  for (const std::string& line : form.Memo1.lines)
    EMU_FUZZ_CHECK(line.find('\n') == std::string::npos && is_valid_utf8(line),
                   "an editor line holds a line break or broken UTF-8");
}

}  // namespace

void check_typed_program(const TForm1& form, const std::vector<bool>& dirty) {
  const std::size_t lines = form.Memo1.lines.size();
  EMU_FUZZ_CHECK(dirty.size() == lines, "fuzz model lost track of the editor lines");
  // The address column keeps one entry even when the editor holds no lines.
  EMU_FUZZ_CHECK(form.Memo2.lines.size() == std::max<std::size_t>(lines, 1),
                 std::to_string(form.Memo2.lines.size()) + " addresses for " +
                     std::to_string(lines) + " editor lines");
  EMU_FUZZ_CHECK(lines <= static_cast<std::size_t>(kTableRows) + 1,
                 std::to_string(lines) + " editor lines");
  // The running address starts at 0100 and each row's length moves it on, so a three-byte row at
  // 0100 puts the next line at 0103. An ORG row replaces the running address instead.
  int address = 0x100;
  for (std::size_t r = 0; r < form.Memo2.lines.size(); ++r) {
    const bool origin = r < static_cast<std::size_t>(kTableRows) && form.instr_table[r].org >= 0;
    EMU_FUZZ_CHECK(origin || form.Memo2.lines[r] == hex4_text(address),
                   "address of line " + std::to_string(r) + " is '" + form.Memo2.lines[r] +
                       "', the lengths above give " + hex4_text(address));
    // Lines past the table have no row, so for them only the running address is checked.
    if (r >= static_cast<std::size_t>(kTableRows)) continue;
    const InstrRow& row = form.instr_table[r];
    if (row.org >= 0) address = row.org;
    EMU_FUZZ_CHECK(form.Memo2.lines[r] == hex4_text(address),
                   "address of ORG line " + std::to_string(r) + " is '" + form.Memo2.lines[r] + "'");
    // Only lines that are not dirty are read again, and take_line gets the line's own index.
    if (r < lines && !dirty[r]) check_row(form, r, address, take_line(form, static_cast<int>(r), form.Memo1.lines[r]));
    address += row_length(row);
  }
  check_rows_beyond(form);
  check_line_texts(form);
}

void check_opened_program(const TForm1& form) {
  const std::size_t lines = form.Memo1.lines.size();
  EMU_FUZZ_CHECK(form.Memo1.read_only, "an opened program is editable");
  EMU_FUZZ_CHECK(lines <= static_cast<std::size_t>(kTableRows),
                 std::to_string(lines) + " lines opened");
  EMU_FUZZ_CHECK(form.Memo2.lines.size() == lines, std::to_string(form.Memo2.lines.size()) +
                                                       " addresses for " + std::to_string(lines) +
                                                       " lines");
  // std::less<> lets the string_view names from the callbacks be looked up without building
  // strings.
  std::map<std::string, std::int32_t, std::less<>> labels;
  for (std::size_t r = 0; r < lines; ++r) {
    const std::string& address = form.Memo2.lines[r];
    EMU_FUZZ_CHECK(is_hex_text(address, 4) || (address.empty() && form.Memo1.lines[r].empty()),
                   "address of line " + std::to_string(r) + " is '" + address + "'");
    LineContext context;
    // An empty address is only allowed beside an empty line, and such a line is read at 0100.
    context.address = address.empty() ? 0x100 : std::stoi(address, nullptr, 16);
    context.labels_above = [&](std::string_view name) -> std::optional<std::int32_t> {
      const auto it = labels.find(name);
      if (it == labels.end()) return std::nullopt;
      return it->second;
    };
    context.label_taken = [&](std::string_view name) { return labels.contains(name); };
    const AssembledLine again = assemble_program_line(form.Memo1.lines[r], context);
    // The label is added after its line is read, so each line sees only the labels above it. A
    // refused line adds no label.
    if (!form.refused_lines[r] && !form.instr_table[r].label.empty())
      labels.emplace(form.instr_table[r].label, context.address);
    check_row(form, r, context.address, again);
  }
  check_rows_beyond(form);
  check_line_texts(form);
}

}  // namespace emu::fuzz

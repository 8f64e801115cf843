/*
 * Turns label names in a row's address operands into the addresses of the lines that define them.
 * Line i pairs instr_table[i], which holds its label, with Memo2.lines[i], which holds its
 * address. Only lines within both and with a hex-word address count. The form table decides which
 * operands can hold an address, and resolve_labels rewrites those operands in place.
 */
#include "machine/labels.h"

#include <algorithm>
#include <utility>

#include "machine/form1.h"
#include "machine/hex.h"
#include "machine/instruction_forms.h"

namespace emu {

namespace {

bool holds_address(Operand kind) {
  return kind == Operand::mem || kind == Operand::sized_mem || kind == Operand::target;
}

// Any text that reads as a hex word is taken as an address, so a label spelled like hex, such as
// ABC, is never looked up.
bool is_name(const std::string& text) { return !text.empty() && !is_hex_word(text); }

}  // namespace

bool in_short_reach(std::int32_t target, std::int32_t address) {
  // The distance is measured from address + 2: at 0100 a target of 0180 gives 7E, which is in
  // reach, and 0182 gives 80, which is not.
  const std::int32_t d = target - (address + 2);
  return d >= -128 && d <= 127;
}

// The first line that carries the name and has a hex address wins; a duplicate label further down
// is never seen.
std::optional<std::int32_t> label_address(const TForm1& form, std::string_view name) {
  const int lines = std::min(form.Memo2.line_count(), kTableRows);
  for (int i = 0; i < lines; ++i) {
    if (form.instr_table[static_cast<std::size_t>(i)].label != name) continue;
    const std::string& address = form.Memo2.lines[static_cast<std::size_t>(i)];
    if (is_hex_word(address)) return to_int(address);
  }
  return std::nullopt;
}

std::vector<ProgramLabel> program_labels(const TForm1& form) {
  std::vector<std::pair<std::int32_t, ProgramLabel>> found;
  const int lines = std::min(form.Memo2.line_count(), kTableRows);
  for (int i = 0; i < lines; ++i) {
    const InstrRow& row = form.instr_table[static_cast<std::size_t>(i)];
    const std::string& address = form.Memo2.lines[static_cast<std::size_t>(i)];
    if (!row.label.empty() && is_hex_word(address))
      found.push_back({to_int(address), {row.label, address}});
  }
  // Stable: lines at the same address stay in line order.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ProgramLabel> labels;
  for (auto& [address, label] : found) labels.push_back(std::move(label));
  return labels;
}

bool holds_label(const InstrRow& row, ClassId id) {
  const InstructionForm* form = find_form(id);
  if (form == nullptr) return false;
  return (holds_address(form->first) && is_name(row[Column::op1])) ||
         (holds_address(form->second) && is_name(row[Column::op2]));
}

LabelResolution resolve_labels(const TForm1& form, InstrRow& row, ClassId id,
                               std::int32_t address) {
  LabelResolution result;
  const InstructionForm* instruction = find_form(id);
  if (instruction == nullptr) return result;
  const std::pair<Operand, Column> operands[] = {{instruction->first, Column::op1},
                                                 {instruction->second, Column::op2}};
  for (const auto& [kind, column] : operands) {
    std::string& text = row[column];
    if (!holds_address(kind) || !is_name(text)) continue;
    const std::optional<std::int32_t> target = label_address(form, text);
    if (!target) {
      // Only the first fault is kept; an undefined name stays as text in the row.
      if (result.fault == LabelFault::none) result = {LabelFault::undefined, text};
      continue;
    }
    // An out-of-reach target is still written as hex, so the row always holds the address.
    if (kind == Operand::target && instruction->displacement == 1 &&
        !in_short_reach(*target, address) && result.fault == LabelFault::none)
      result = {LabelFault::out_of_reach, text};
    text = hex4(*target);
  }
  return result;
}

}  // namespace emu

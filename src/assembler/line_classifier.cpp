/*
 * Classifies the instruction part of one line into a row of the instruction table. split_line cuts
 * the line, and classify_line looks up the mnemonic and branches on its family. Operand families
 * go through classify_operands, which takes the first form of the family whose operand kinds
 * match; accept and write_operand then fill the row. When no form matches, why_no_form picks the
 * verdict. Jumps choose their class by reach from the line's address, looking labels up through a
 * LabelLookup; fit_jump makes that choice again when the address changes, and row_length gives the
 * bytes a row takes.
 */
#include "assembler/line_classifier.h"

#include <array>
#include <optional>
#include <string>

#include "assembler/recognisers.h"
#include "machine/hex.h"
#include "machine/instruction_forms.h"
#include "machine/labels.h"

namespace emu {

namespace {

using std::string_view;

bool is_byte_register(string_view s) { return s == "AL" || is_reg8(s); }

// The engine has no datapath for ES, SS and DS, so they are refused with CS.
bool is_word_register(string_view s) {
  if (s == "ES" || s == "SS" || s == "DS") return false;
  return s == "AX" || is_reg16(s);
}

// A target is an address or a label; a label's address is looked up when it is needed.
bool is_target(string_view s) { return is_hex_word(s) || is_label_name(s); }

// The row keeps a label where the four digits would stand.
std::string address_text(string_view s) {
  // Typed digits are rewritten by hex4 into four, so "12" and "0012" give the same row text.
  return is_label_name(s) ? std::string(s) : hex4(to_int(s));
}

// Each operand kind maps to one recogniser. Operand::none matches only empty text, so a
// one-operand form never matches a line that has a second operand.
bool matches(Operand kind, string_view s) {
  switch (kind) {
    case Operand::reg8:
      return is_byte_register(s);
    case Operand::reg16:
      return is_word_register(s);
    case Operand::mem:
      return is_memory_operand(s);
    case Operand::sized_mem:
      return is_sized_memory_operand(s);
    case Operand::imm16:
      return is_hex_word(s);
    case Operand::target:
      return is_target(s);
    case Operand::imm8:
      return is_hex_byte(s);
    case Operand::none:
      return s.empty();
    case Operand::one:
      return s == "1";
    case Operand::cl:
      return s == "CL";
  }
  // Every enumerator returns above, so only a value outside the enum ends here.
  return false;
}

// Fills the columns of one operand. A memory operand gives its address (four digits) and
// base; a BY immediate keeps the digits as typed, every other immediate takes four.
void write_operand(InstrRow& row, Operand kind, string_view text, bool first) {
  // `first` chooses the column pair: op1 and base1 for operand A, op2 and base2 for operand B.
  const Column value = first ? Column::op1 : Column::op2;
  switch (kind) {
    case Operand::none:
      break;
    case Operand::reg8:
    case Operand::reg16:
    case Operand::one:
    case Operand::cl:
      row[value] = text;
      break;
    case Operand::sized_mem:
      // The two-letter size prefix, such as "BY", goes to its own column, and the whole operand
      // text is then split as a memory operand.
      row[Column::size_prefix] = text.substr(0, 2);
      [[fallthrough]];
    case Operand::mem: {
      const MemoryOperand m = split_memory_operand(text);
      row[value] = address_text(m.address);
      row[first ? Column::base1 : Column::base2] = m.base;
      break;
    }
    case Operand::imm16:
    case Operand::imm8:
    case Operand::target:
      // This relies on operand A being written before operand B: a BY memory operand in A has
      // already set size_prefix, so a following immediate keeps its typed digits ("5" stays "5")
      // while any other immediate is widened to four digits.
      row[value] = row[Column::size_prefix] == "BY" ? std::string(text) : address_text(text);
      break;
  }
}

// A refusal carries an empty row and length 0, as the Classified contract promises.
Classified refuse(Verdict verdict) { return Classified{verdict, {}, 0}; }

// The length is computed from the filled row, so it can depend on the operands written into it.
// The mnemonic column is filled only for mnemonics that ask for it.
Classified accept(const InstructionForm& form, const Mnemonic& m, string_view a, string_view b) {
  Classified result{Verdict::accepted, {}, 0};
  InstrRow& row = result.row;
  row[Column::instr_class] = form.class_text;
  row.class_id = form.id;
  write_operand(row, form.first, a, true);
  write_operand(row, form.second, b, false);
  if (m.writes_mnemonic) row[Column::mnemonic] = m.text;
  result.length = instruction_length(form.id, row);
  return result;
}

// A comma counts as two operands even when A is empty, so "MOV ,AX" counts 2.
int operand_count(string_view a, bool has_comma) {
  return has_comma ? 2 : (a.empty() ? 0 : 1);
}

// True when any form of the family has exactly `count` operands.
bool takes_operand_count(Family family, int count) {
  for (const InstructionForm& form : family_forms(family))
    if ((form.first != Operand::none) + (form.second != Operand::none) == count) return true;
  return false;
}

bool is_segment_register(string_view s) { return s == "ES" || s == "CS" || s == "SS" || s == "DS"; }

// The address digits of a memory operand, however many there are.
std::optional<string_view> bracket_address(string_view s) {
  // The npos test runs first, so an empty operand never reaches back(). The address ends at '+' or
  // at the closing bracket: "[1234+BX]" gives "1234", and "[12345]" gives "12345".
  const auto open = s.find('[');
  if (open == string_view::npos || s.back() != ']') return std::nullopt;
  string_view inner = s.substr(open + 1, s.size() - open - 2);
  return inner.substr(0, inner.find('+'));
}

enum class Width { none, byte, word };
Width register_width(string_view s) {
  if (is_byte_register(s)) return Width::byte;
  if (is_word_register(s)) return Width::word;
  return Width::none;
}

// Why no form of the family takes these operands: the first rule the line breaks.
Verdict why_no_form(const Mnemonic& m, string_view a, string_view b, bool has_comma) {
  if (!takes_operand_count(m.family, operand_count(a, has_comma)))
    return Verdict::wrong_operand_count;
  for (string_view op : {a, b}) {
    if (is_segment_register(op)) return Verdict::segment_register;
    const auto address = bracket_address(op);
    if (address && is_hex_text(*address) && address->size() > 4) return Verdict::address_too_large;
    if (!address && !op.empty() && is_hex_text(op) && op.size() > 4)
      return Verdict::immediate_too_long;
  }
  const Width wa = register_width(a);
  const Width wb = register_width(b);
  if (wa != Width::none && wb != Width::none && wa != wb) return Verdict::sizes_differ;
  if (m.family == Family::shift) return Verdict::no_rule;  // the count is exactly 1 or CL
  if (wa == Width::byte && is_hex_word(b)) return Verdict::immediate_too_long;
  return Verdict::no_rule;
}

// The first form of the family whose operands match.
Classified classify_operands(const Mnemonic& m, string_view a, string_view b, bool has_comma) {
  // The order of family_forms decides which form is taken when several would match.
  for (const InstructionForm& form : family_forms(m.family)) {
    if (!matches(form.first, a) || !matches(form.second, b)) continue;
    // The comparison is on text, so "XCHG AX,AX" skips such a form and falls to a later form or to
    // why_no_form.
    if (form.distinct_registers && a == b) continue;
    // A BY memory destination accepts only one or two digits. For example, "MOV BY [0200],123"
    // matches the form but is refused here before it is accepted.
    if (form.first == Operand::sized_mem && a.substr(0, 2) == "BY" && b.size() > 2)
      return refuse(Verdict::immediate_too_long);
    return accept(form, m, a, b);
  }
  return refuse(why_no_form(m, a, b, has_comma));
}

// The address a target stands for now: its digits, or the address of a label the lookup
// knows; nothing for a label not defined yet.
std::optional<std::int32_t> target_address(string_view target, const LabelLookup& labels) {
  // Digits are used as they stand. A label needs a lookup, and the lookup returns nothing for a
  // label it does not know yet.
  if (is_hex_word(target)) return to_int(target);
  if (!labels) return std::nullopt;
  return labels(target);
}

bool is_jump(ClassId id) {
  // A class id without a form is not a jump.
  const InstructionForm* form = find_form(id);
  return form != nullptr &&
         (form->family == Family::jump || form->family == Family::conditional_jump ||
          form->family == Family::loop);
}

// PUSH and POP move words only: a byte operand is refused.
bool is_byte_operand(string_view s) { return s.substr(0, 2) == "BY" || is_byte_register(s); }

}  // namespace

// The parts are views into `line` and are not trimmed, so "MOV AX, BX" gives " BX" as B. A comma
// with no space gives empty parts. A comma before the first space leaves A empty: "MOV,AX BX"
// gives the mnemonic "MOV,AX" and B "AX BX".
LineParts split_line(string_view line) {
  const auto space = line.find(' ');
  const auto comma = line.find(',');
  if (space == string_view::npos) {
    if (comma != string_view::npos) return {};
    return {line, {}, {}};
  }
  LineParts parts{line.substr(0, space), {}, {}};
  if (comma == string_view::npos) {
    parts.first = line.substr(space + 1);
  } else {
    if (comma > space) parts.first = line.substr(space + 1, comma - space - 1);
    parts.second = line.substr(comma + 1);
  }
  return parts;
}

Classified classify_line(string_view line, std::int32_t address, const LabelLookup& labels) {
  const LineParts parts = split_line(line);
  const Mnemonic* m = find_mnemonic(parts.mnemonic);
  if (m == nullptr) return refuse(Verdict::unknown_instruction);
  const string_view a = parts.first;
  // These two tests look at the whole line, so the families that take no operands refuse any space
  // or comma at all.
  const bool has_comma = line.find(',') != string_view::npos;
  const bool has_space = line.find(' ') != string_view::npos;

  switch (m->family) {
    case Family::mov:
    case Family::subtract:
    case Family::add:
    case Family::logic:
    case Family::test:
    case Family::shift:
      return classify_operands(*m, a, parts.second, has_comma);
    case Family::jump:
    case Family::conditional_jump:
    case Family::loop: {
      // A jump takes exactly one operand. More than four hex digits is an address error, and it is
      // checked before the target test.
      if (has_comma || a.empty()) return refuse(Verdict::wrong_operand_count);
      if (is_hex_text(a) && a.size() > 4) return refuse(Verdict::address_too_large);
      if (!is_target(a)) return refuse(Verdict::no_rule);
      // A label not defined yet takes the near JMP; a conditional jump has one form.
      const std::optional<std::int32_t> target = target_address(a, labels);
      const bool short_reach = target && in_short_reach(*target, address);
      // A target that is not known yet leaves short_reach false, so JMP takes the near class JMP2.
      if (m->family == Family::jump)
        return accept(*find_form(short_reach ? ClassId::JMP1 : ClassId::JMP2), *m, a, {});
      // A conditional jump or loop is refused only when its target is known and out of reach. With
      // an unknown label it is accepted in its single class, and fit_jump checks it again later.
      if (target && !short_reach) return refuse(Verdict::out_of_reach);
      return accept(*find_form(m->jump_class), *m, a, {});
    }
    case Family::flags:
      if (has_comma || has_space) return refuse(Verdict::wrong_operand_count);
      // For this family the mnemonic's jump_class field names its only form.
      return accept(*find_form(m->jump_class), *m, {}, {});
    case Family::inc:
    case Family::dec:
    case Family::invert:
    case Family::negate:
    case Family::multiply:
    case Family::divide:
      if (has_comma) return refuse(Verdict::wrong_operand_count);
      return classify_operands(*m, a, {}, false);
    case Family::push:
    case Family::pop:
      if (has_comma || a.empty()) return refuse(Verdict::wrong_operand_count);
      // A byte operand is refused as a size mismatch before any form is tried.
      if (is_byte_operand(a)) return refuse(Verdict::sizes_differ);
      return classify_operands(*m, a, {}, false);
    case Family::no_operands:
      if (has_comma || has_space) return refuse(Verdict::wrong_operand_count);
      return accept(*find_form(m->jump_class), *m, {}, {});
    case Family::call:
      if (has_comma || a.empty()) return refuse(Verdict::wrong_operand_count);
      if (is_hex_text(a) && a.size() > 4) return refuse(Verdict::address_too_large);
      if (!is_target(a)) return refuse(Verdict::no_rule);
      return accept(*find_form(ClassId::CALL), *m, a, {});
  }
  // Each family listed above returns, so only a family missing from the switch falls through to
  // here.
  return refuse(Verdict::no_rule);
}

// The class length is added to the data bytes, so a DB or DW row counts its values here.
int row_length(const InstrRow& row) {
  return instruction_length(class_id(row[Column::instr_class]), row) +
         static_cast<int>(row.data.size());
}

// Rows that are not jumps, and jumps whose op1 is no target, pass unchanged. JMP is reclassified
// as short or near, with class_id and its class text changed together. A conditional jump keeps
// its class; only the returned reach tells the caller whether it still fits. An unknown label
// sends JMP to JMP2 and lets a conditional jump pass.
bool fit_jump(InstrRow& row, std::int32_t address, const LabelLookup& labels) {
  const ClassId id = class_id(row[Column::instr_class]);
  if (!is_jump(id)) return true;
  if (!is_target(row[Column::op1])) return true;
  const std::optional<std::int32_t> target = target_address(row[Column::op1], labels);
  const bool short_reach = target && in_short_reach(*target, address);
  if (!target && (id == ClassId::JMP1 || id == ClassId::JMP2)) {
    row.class_id = ClassId::JMP2;
    row[Column::instr_class] = class_text(row.class_id);
    return true;
  }
  if (!target) return true;
  if (id == ClassId::JMP1 || id == ClassId::JMP2) {
    row.class_id = short_reach ? ClassId::JMP1 : ClassId::JMP2;
    row[Column::instr_class] = class_text(row.class_id);
    return true;
  }
  return short_reach;
}

}  // namespace emu

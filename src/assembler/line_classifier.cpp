#include "assembler/line_classifier.h"

#include <array>
#include <string>

#include "assembler/recognisers.h"
#include "machine/hex.h"
#include "machine/instruction_forms.h"

namespace emu {

namespace {

using std::string_view;

// A signed byte displacement counted from the end of a 2-byte jump.
constexpr std::int32_t kShortReachForward = 129;
constexpr std::int32_t kShortReachBackward = -126;

bool in_short_reach(std::int32_t target, std::int32_t address) {
  const std::int32_t d = target - address;
  return d >= kShortReachBackward && d <= kShortReachForward;
}

bool is_byte_register(string_view s) { return s == "AL" || is_reg8(s); }

// The engine has no datapath for ES, SS and DS, so they are refused with CS.
bool is_word_register(string_view s) {
  if (s == "ES" || s == "SS" || s == "DS") return false;
  return s == "AX" || is_reg16(s);
}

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
    case Operand::target:
      return is_hex_word(s);
    case Operand::imm8:
      return is_hex_byte(s);
    case Operand::none:
      return s.empty();
  }
  return false;
}

std::string four_digits(string_view hex) { return hex4(to_int(hex)); }

// Fills the columns of one operand. A memory operand gives its address (four digits) and
// base; a BY immediate keeps the digits as typed, every other immediate takes four.
void write_operand(InstrRow& row, Operand kind, string_view text, bool first) {
  const Column value = first ? Column::op1 : Column::op2;
  switch (kind) {
    case Operand::none:
      break;
    case Operand::reg8:
    case Operand::reg16:
      row[value] = text;
      break;
    case Operand::sized_mem:
      row[Column::size_prefix] = text.substr(0, 2);
      [[fallthrough]];
    case Operand::mem: {
      const MemoryOperand m = split_memory_operand(text);
      row[value] = four_digits(m.address);
      row[first ? Column::base1 : Column::base2] = m.base;
      break;
    }
    case Operand::imm16:
    case Operand::imm8:
    case Operand::target:
      row[value] = row[Column::size_prefix] == "BY" ? std::string(text) : four_digits(text);
      break;
  }
}

Classified refuse(Verdict verdict) { return Classified{verdict, {}, 0}; }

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

// The first form of the family whose operands match.
Classified classify_operands(const Mnemonic& m, string_view a, string_view b) {
  for (const InstructionForm& form : family_forms(m.family)) {
    if (!matches(form.first, a) || !matches(form.second, b)) continue;
    if (form.distinct_registers && a == b) continue;
    if (form.first == Operand::sized_mem && a.substr(0, 2) == "BY" && b.size() > 2)
      return refuse(Verdict::immediate_too_long);
    return accept(form, m, a, b);
  }
  return refuse(Verdict::no_rule);
}

bool is_jump(ClassId id) {
  const InstructionForm* form = find_form(id);
  return form != nullptr &&
         (form->family == Family::jump || form->family == Family::conditional_jump);
}

}  // namespace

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

Classified classify_line(string_view line, std::int32_t address) {
  const LineParts parts = split_line(line);
  const Mnemonic* m = find_mnemonic(parts.mnemonic);
  if (m == nullptr) return refuse(Verdict::no_rule);
  const string_view a = parts.first;
  const bool has_comma = line.find(',') != string_view::npos;
  const bool has_space = line.find(' ') != string_view::npos;

  switch (m->family) {
    case Family::mov:
    case Family::subtract:
    case Family::add:
      return classify_operands(*m, a, parts.second);
    case Family::jump:
    case Family::conditional_jump: {
      if (has_comma || !is_hex_word(a)) return refuse(Verdict::no_rule);
      const bool short_reach = in_short_reach(to_int(a), address);
      if (m->family == Family::jump)
        return accept(*find_form(short_reach ? ClassId::JMP1 : ClassId::JMP2), *m, a, {});
      if (!short_reach) return refuse(Verdict::out_of_reach);
      return accept(*find_form(m->jump_class), *m, a, {});
    }
    case Family::flags:
      if (has_comma || has_space) return refuse(Verdict::no_rule);
      return accept(*find_form(m->jump_class), *m, {}, {});
    case Family::inc:
    case Family::dec:
      if (has_comma) return refuse(Verdict::no_rule);
      return classify_operands(*m, a, {});
  }
  return refuse(Verdict::no_rule);
}

int row_length(const InstrRow& row) {
  return instruction_length(class_id(row[Column::instr_class]), row);
}

bool fit_jump(InstrRow& row, std::int32_t address) {
  const ClassId id = class_id(row[Column::instr_class]);
  if (!is_jump(id)) return true;
  if (!is_hex_word(row[Column::op1])) return true;
  const bool short_reach = in_short_reach(to_int(row[Column::op1]), address);
  if (id == ClassId::JMP1 || id == ClassId::JMP2) {
    row.class_id = short_reach ? ClassId::JMP1 : ClassId::JMP2;
    row[Column::instr_class] = class_text(row.class_id);
    return true;
  }
  return short_reach;
}

}  // namespace emu

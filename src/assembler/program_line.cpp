/*
 * Assembles one typed line. canonical_line gives the line's text and parts. assemble_parts checks
 * the label, then tries the ORG, DB and DW directives, then classify_line with a lookup that also
 * knows the line's own label. assemble_program_line finally checks with misplaced that the row
 * fits at its address, and refusal_message maps each verdict to its alert text through kReasons.
 */
#include "assembler/program_line.h"

#include <array>
#include <utility>
#include <vector>

#include "assembler/canonical_line.h"
#include "assembler/recognisers.h"
#include "machine/hex.h"

namespace emu {

namespace {

using std::string_view;

struct Refusal {
  Verdict verdict;
  MessageKey message;
};

// One reason per refusal rule.
constexpr std::array kReasons = {
    Refusal{Verdict::no_rule, MessageKey::refusal_bad_operand},
    Refusal{Verdict::immediate_too_long, MessageKey::refusal_number_too_large},
    Refusal{Verdict::out_of_reach, MessageKey::refusal_out_of_reach},
    Refusal{Verdict::unknown_instruction, MessageKey::refusal_unknown_instruction},
    Refusal{Verdict::wrong_operand_count, MessageKey::refusal_operand_count},
    Refusal{Verdict::sizes_differ, MessageKey::refusal_sizes_differ},
    Refusal{Verdict::address_too_large, MessageKey::refusal_address_too_large},
    Refusal{Verdict::segment_register, MessageKey::refusal_segment_register},
    Refusal{Verdict::label_defined, MessageKey::refusal_label_defined},
    Refusal{Verdict::bad_label, MessageKey::refusal_bad_label},
    Refusal{Verdict::too_many_values, MessageKey::refusal_too_many_values},
    Refusal{Verdict::line_limit, MessageKey::refusal_line_limit},
    Refusal{Verdict::address_used, MessageKey::refusal_address_used},
};

// The values of a DB or DW line, split at its commas ("" for none).
std::vector<string_view> split_values(string_view list) {
  // An empty list gives no values. Otherwise n commas give n+1 values with empty ones kept, so
  // "1,,2" gives "1", "", "2", and a trailing comma gives a trailing empty value.
  std::vector<string_view> values;
  if (list.empty()) return values;
  std::size_t start = 0;
  while (true) {
    const auto comma = list.find(',', start);
    values.push_back(list.substr(start, comma == string_view::npos ? comma : comma - start));
    if (comma == string_view::npos) return values;
    start = comma + 1;
  }
}

// DB takes values of 1 or 2 hex digits, DW of 1 to 4 (stored low byte first).
Verdict read_data(string_view list, int digits, std::vector<std::uint8_t>& bytes) {
  const std::vector<string_view> values = split_values(list);
  // An empty value or non-hex value is no_rule. Each DW value takes two bytes, low first, so DW
  // 1234 stores 34 then 12.
  if (values.empty()) return Verdict::wrong_operand_count;
  if (values.size() > kMaxDataValues) return Verdict::too_many_values;
  for (string_view v : values) {
    if (v.empty() || !is_hex_text(v)) return Verdict::no_rule;
    if (v.size() > static_cast<std::size_t>(digits)) return Verdict::immediate_too_long;
    const std::int32_t value = to_int(v);
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    if (digits == 4) bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  return Verdict::accepted;
}

Verdict read_origin(string_view operand, std::int32_t address, InstrRow& row) {
  // An ORG needs exactly one operand of at most four hex digits. Below the counted address it is
  // address_used, with org already written to the row: at 0105, ORG 0200 is taken but ORG 0100 is
  // refused.
  if (operand.empty() || operand.find(',') != string_view::npos)
    return Verdict::wrong_operand_count;
  if (!is_hex_text(operand)) return Verdict::no_rule;
  if (operand.size() > 4) return Verdict::address_too_large;
  row.org = to_int(operand);
  return row.org < address ? Verdict::address_used : Verdict::accepted;
}

// A directive line, or nothing when the instruction part is no directive.
std::optional<Verdict> read_directive(string_view instruction, std::int32_t address,
                                      InstrRow& row) {
  // A directive word with nothing after it gives an empty list, which the readers refuse as
  // wrong_operand_count.
  const auto space = instruction.find(' ');
  const string_view word = instruction.substr(0, space);
  const string_view rest = space == string_view::npos ? string_view() : instruction.substr(space + 1);
  if (word == "ORG") return read_origin(rest, address, row);
  if (word == "DB") return read_data(rest, 2, row.data);
  if (word == "DW") return read_data(rest, 4, row.data);
  return std::nullopt;
}

Verdict assemble_parts(const CanonicalLine& line, const LineContext& context, InstrRow& row) {
  // The label is checked as a name first, then against labels that other lines define.
  if (line.has_label) {
    if (!is_label_name(line.label)) return Verdict::bad_label;
    if (context.label_taken && context.label_taken(line.label)) return Verdict::label_defined;
    row.label = line.label;
  }
  // A line with nothing at all is no instruction, as it always was.
  if (line.instruction.empty())
    return line.has_label || line.has_comment ? Verdict::accepted : Verdict::unknown_instruction;
  // A directive's verdict is final; its org or data is already in the row.
  if (const auto directive = read_directive(line.instruction, context.address, row))
    return *directive;
  // A jump to the line's own label reaches its own address.
  const LabelLookup labels = [&](string_view name) -> std::optional<std::int32_t> {
    if (name == row.label) return context.address;
    if (context.labels_above) return context.labels_above(name);
    return std::nullopt;
  };
  Classified classified = classify_line(line.instruction, context.address, labels);
  if (classified.verdict != Verdict::accepted) return classified.verdict;
  // classify_line's row replaces the whole row, so the label is saved and put back.
  std::string label = std::move(row.label);
  row = std::move(classified.row);
  row.label = std::move(label);
  return Verdict::accepted;
}

}  // namespace

// The canonical text is kept for every verdict, but the row only when both the line is accepted
// and it fits at context.address.
AssembledLine assemble_program_line(string_view typed, const LineContext& context) {
  const CanonicalLine line = canonical_line(typed);
  AssembledLine result;
  result.text = line.text();
  InstrRow row;
  result.verdict = assemble_parts(line, context, row);
  if (result.verdict == Verdict::accepted) {
    if (const auto wrong = misplaced(row, context.address))
      result.verdict = *wrong;
    else
      result.row = std::move(row);
  }
  return result;
}

std::int32_t line_start(const InstrRow& row, std::int32_t counted) {
  // A negative org means the row has no ORG, so the line starts where the rows above end.
  return row.org >= 0 ? row.org : counted;
}

std::optional<Verdict> misplaced(const InstrRow& row, std::int32_t counted) {
  if (row.org >= 0 && row.org < counted) return Verdict::address_used;
  // The bytes may end exactly at kAddressSpace. Starting at FFFD, 3 bytes end at 10000 and fit;
  // starting at FFFE they end at 10001 and are refused.
  if (line_start(row, counted) + row_length(row) > kAddressSpace) return Verdict::address_too_large;
  return std::nullopt;
}

MessageKey refusal_message(Verdict verdict) {
  for (const Refusal& r : kReasons)
    if (r.verdict == verdict) return r.message;
  // Verdicts missing from kReasons, accepted among them, fall back to the bad-operand message.
  return MessageKey::refusal_bad_operand;
}

}  // namespace emu

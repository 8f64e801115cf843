#pragma once
// Classifies one program line into a row of the instruction table. Shared by the
// line assembler (typing) and the program-file loader, so both read lines alike.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "machine/instr_table.h"

namespace emu {

// A line split at its first space and first comma, with no trimming.
struct LineParts {
  std::string_view mnemonic;
  std::string_view first;   // operand A
  std::string_view second;  // operand B
};
LineParts split_line(std::string_view line);

// Why a line was refused: each refusal rule gives exactly one of these.
enum class Verdict {
  accepted,
  no_rule,             // not a register, address or number that this place takes
  immediate_too_long,  // a number too large for its place (a BY immediate of three digits)
  out_of_reach,        // a conditional jump whose target a byte displacement cannot reach
  unknown_instruction,
  wrong_operand_count,
  sizes_differ,
  address_too_large,
  segment_register,
  label_defined,
  bad_label,
  too_many_values,
  line_limit,
  address_used,
};

struct Classified {
  Verdict verdict = Verdict::no_rule;
  InstrRow row{};  // all columns empty unless accepted
  int length = 0;  // bytes the instruction takes; 0 unless accepted
};

// The address of a label the classifier may use (one defined above the line), or nothing.
using LabelLookup = std::function<std::optional<std::int32_t>(std::string_view)>;

// `line` is the instruction part of a canonical line (no label, no comment). `address` is
// where it starts; jumps measure their reach from it. A target or the address of a memory
// operand may be a label: the row keeps the name where the digits would stand.
Classified classify_line(std::string_view line, std::int32_t address,
                         const LabelLookup& labels = {});

// The bytes a row takes: its instruction's or its data's; 0 for a row without either.
int row_length(const InstrRow& row);

// Fits a jump row to a new address: JMP becomes short or near (near to a label the lookup
// does not know). Returns false when a conditional jump can no longer reach its target;
// other rows always fit.
bool fit_jump(InstrRow& row, std::int32_t address, const LabelLookup& labels = {});

}  // namespace emu

#pragma once
// Classifies one program line into a row of the instruction table. Shared by the
// line assembler (typing) and the program-file loader, so both read lines alike.

#include <cstdint>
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

enum class Verdict {
  accepted,
  no_rule,             // matches no classification rule
  immediate_too_long,  // a BY memory operand with an immediate of more than two digits
  out_of_reach,        // a conditional jump whose target a byte displacement cannot reach
};

struct Classified {
  Verdict verdict = Verdict::no_rule;
  InstrRow row{};  // all columns empty unless accepted
  int length = 0;  // bytes the instruction takes; 0 unless accepted
};

// `address` is where the line's instruction starts; jumps measure their reach from it.
Classified classify_line(std::string_view line, std::int32_t address);

// The length in bytes of the instruction a row holds; 0 for a row without a class.
int row_length(const InstrRow& row);

// Fits a jump row to a new address: JMP becomes short or near. Returns false when a
// conditional jump can no longer reach its target; other rows always fit.
bool fit_jump(InstrRow& row, std::int32_t address);

}  // namespace emu

#pragma once
// Predicates that tell whether a text is an operand of a given kind. Exact and
// case-sensitive; any text of any length is simply answered.

#include <string_view>

#include "machine/hex.h"  // is_hex_word, is_hex_byte: operands are checked with them

namespace emu {

bool is_memory_operand(std::string_view s);        // [a] or [a+b]; a is digits or a label
bool is_sized_memory_operand(std::string_view s);  // BY[a], WO[a+b], ...
bool is_reg8(std::string_view s);                  // AH BL BH CL CH DL DH (not AL)
bool is_reg16(std::string_view s);                 // BX CX DX BP SI SP DI ES SS DS (not AX, CS)

// A label: 1 to 16 of A-Z, 0-9 and _, starting with a letter; never a text of hex digits
// alone, a register (segment registers included), a mnemonic, ORG, DB, DW, BY or WO.
inline constexpr std::size_t kMaxLabelLength = 16;
bool is_label_name(std::string_view s);
// A register, mnemonic or directive name, which no label may take.
bool is_reserved_name(std::string_view s);

// The parts of a memory operand that passed is_memory_operand or
// is_sized_memory_operand: the address digits and the base register (empty when direct).
struct MemoryOperand {
  std::string_view address;
  std::string_view base;
};
MemoryOperand split_memory_operand(std::string_view s);

}  // namespace emu

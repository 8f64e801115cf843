#pragma once
// The bytes the subtraction and addition classes show on the data bus for the opcode
// and for the addressing byte of their immediate forms.

#include <string_view>

#include "machine/instr_table.h"

namespace emu {

// Column 6 of a subtraction row; any other text works as SUB.
enum class SubtractOp { sub, sbb, cmp };
SubtractOp subtract_op(std::string_view mnemonic);

// Column 6 of an addition row; any other text works as ADD.
enum class AddOp { add, adc };
AddOp add_op(std::string_view mnemonic);

// The opcode of class SUB_n or ADD_n (n from 1 to 9) for the row.
std::string_view subtract_opcode(int class_number, const InstrRow& row);
std::string_view add_opcode(int class_number, const InstrRow& row);

// The addressing byte of the immediate forms: the register of column 1 for classes
// 6 and 9 (empty for the accumulator, which has none), the memory operand of
// columns 1-2 for class 5. Empty for names outside the tables.
std::string_view subtract_group_modrm(int class_number, const InstrRow& row);
std::string_view add_group_modrm(int class_number, const InstrRow& row);

// The addressing byte of a register and a memory operand (classes 1, 2, 3 and 7 of both
// families): the encoders' byte, or for AL and AX, which they leave to the caller, the
// byte of reg code 0 ("06" direct, "87" "86" "84" "85" with a base).
std::string_view memory_operand_modrm(int class_number, const InstrRow& row);

}  // namespace emu

// Two-register additions and subtractions: the result, the flags and the register they
// leave, each case run once.

#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using F = FieldId;

// Writes both registers, runs the single instruction, then checks the class column, the ALU
// output, the flags and the destination register.
TEST_P(RegisterArithmetic, LeavesTheResultAndTheFlags) {
  const RegisterCase& c = GetParam();
  // The source is written before the destination so that when both are the same register, as in
  // "ADD AX,AX", the destination value is the one that stays.
  write(c.src, c.src_value);
  write(c.dest, c.dest_value);
  // The flags text lists carry, zero, sign and overflow in that order, matching the table's CZSO
  // columns.
  set_flags(c.flags_before);
  // Builds the line in dest,src order, for example "ADC SP,BP".
  run(std::string(c.mnemonic) + " " + c.dest + "," + c.src);
  // The byte and word forms have their own classes (ADD_8 vs ADD_4), and ADC, SBB and CMP share
  // the class of ADD or SUB.
  EXPECT_EQ(f().instr_table[0][Column::instr_class], c.cls);
  // For byte subtractions the ALU output has four digits: 03 minus 05 shows "FFFE", while only the
  // low byte FE reaches the destination.
  EXPECT_EQ(text(F::alu_out), c.alu_out);
  EXPECT_EQ(flags(), c.flags_after) << "carry, zero, sign, overflow";
  // CMP leaves its destination unchanged: 7F compared with 7F keeps AL at "7F" while zero is set.
  EXPECT_EQ(read(c.dest), c.dest_after);
  EXPECT_FALSE(any_flag_red());
}

// clang-format off
const RegisterCase kAdditions[] = {
    // class    op     dest  src   dest    src     CZSO    alu_out  CZSO    dest after
    {"ADD_8", "ADD", "AL", "BL", "7F",   "01",   "0000", "80",   "0011", "80"},
    {"ADD_8", "ADD", "AL", "BL", "FF",   "01",   "0000", "00",   "1100", "00"},
    {"ADD_8", "ADD", "AL", "BL", "80",   "80",   "0000", "00",   "1101", "00"},
    {"ADD_8", "ADD", "AL", "BL", "80",   "7F",   "1000", "FF",   "0010", "FF"},
    {"ADD_8", "ADC", "AL", "BL", "80",   "7F",   "1000", "00",   "1100", "00"},
    {"ADD_8", "ADD", "CH", "DL", "01",   "02",   "0011", "03",   "0000", "03"},
    {"ADD_4", "ADD", "AX", "BX", "8000", "7FFF", "0000", "FFFF", "0010", "FFFF"},
    {"ADD_4", "ADD", "AX", "BX", "FFFF", "0001", "0000", "0000", "1100", "0000"},
    {"ADD_4", "ADC", "AX", "BX", "FFFF", "0000", "1000", "0000", "1100", "0000"},
    {"ADD_4", "ADD", "AX", "AX", "4000", "4000", "0000", "8000", "0011", "8000"},
    {"ADD_4", "ADC", "SP", "BP", "0001", "0002", "0000", "0003", "0000", "0003"},
};


// The SBB rows subtract the carry as a borrow: 03 minus 03 with carry 1 gives FFFF in the ALU, FF
// in AL, and sets both carry and sign.
const RegisterCase kSubtractions[] = {
    // class    op     dest  src   dest    src     CZSO    alu_out  CZSO    dest after
    {"SUB_8", "SUB", "AL", "BL", "05",   "03",   "0000", "0002", "0000", "02"},
    {"SUB_8", "SUB", "AL", "BL", "03",   "05",   "0000", "FFFE", "1010", "FE"},
    {"SUB_8", "SUB", "AL", "BL", "80",   "01",   "0000", "007F", "0001", "7F"},
    {"SUB_8", "SUB", "AL", "BL", "80",   "00",   "0000", "FF80", "0010", "80"},
    {"SUB_8", "SUB", "AL", "BL", "00",   "81",   "0000", "007F", "1000", "7F"},
    {"SUB_8", "SUB", "AL", "BL", "7F",   "FF",   "0000", "FF80", "1011", "80"},
    {"SUB_8", "SUB", "DH", "CL", "05",   "03",   "1000", "0002", "0000", "02"},  // no borrow
    // SBB: the carry is a borrow in; carry out is a < b + 1, zero the in-range result.
    {"SUB_8", "SBB", "AL", "BL", "05",   "03",   "1000", "0001", "0000", "01"},
    {"SUB_8", "SBB", "AL", "BL", "05",   "03",   "0000", "0002", "0000", "02"},
    {"SUB_8", "SBB", "AL", "BL", "80",   "7F",   "1000", "0000", "0101", "00"},
    {"SUB_8", "SBB", "AL", "BL", "03",   "03",   "1000", "FFFF", "1010", "FF"},
    {"SUB_8", "CMP", "AL", "BL", "7F",   "7F",   "0000", "0000", "0100", "7F"},
    {"SUB_8", "CMP", "BH", "AH", "03",   "05",   "0000", "FFFE", "1010", "03"},
    {"SUB_4", "SUB", "AX", "BX", "0000", "0001", "0000", "FFFF", "1010", "FFFF"},
    {"SUB_4", "SUB", "BP", "SI", "1234", "0234", "0000", "1000", "0000", "1000"},
    {"SUB_4", "SUB", "AX", "AX", "1234", "1234", "1011", "0000", "0100", "0000"},
    {"SUB_4", "SBB", "DX", "CX", "8000", "7FFF", "1000", "0000", "0101", "0000"},
    {"SUB_4", "CMP", "SP", "DI", "8000", "0001", "0000", "7FFF", "0001", "8000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Add, RegisterArithmetic, ::testing::ValuesIn(kAdditions));
// Same test body as the additions; the Subtract prefix separates the two tables' case names.
INSTANTIATE_TEST_SUITE_P(Subtract, RegisterArithmetic, ::testing::ValuesIn(kSubtractions));

}  // namespace
}  // namespace emu::test

#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using F = FieldId;

TEST_P(RegisterArithmetic, SubtractionLeavesTheResultAndTheFlags) {
  const RegisterCase& c = GetParam();
  write(c.src, c.src_value);
  write(c.dest, c.dest_value);
  set_flags(c.flags_before);
  run(row_of(c.cls, c.dest, "", c.src, "", "", c.mnemonic));
  EXPECT_EQ(text(F::alu_out), c.alu_out);
  EXPECT_EQ(flags(), c.flags_after) << "carry, zero, sign, overflow";
  EXPECT_EQ(read(c.dest), c.dest_after);
  EXPECT_FALSE(any_flag_red());
}

// clang-format off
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

INSTANTIATE_TEST_SUITE_P(Subtract, RegisterArithmetic, ::testing::ValuesIn(kSubtractions));

class Subtraction : public ArithmeticTest {};

TEST_F(Subtraction, ChangedFlagsAreRedFromTheAluStepToTheLastStep) {
  load_line(row_of("SUB_8", "AL", "", "BL", "", "", "SUB"));
  set(F::e_a_l, "03");
  set(F::e_b_l, "05");
  run_to(15);
  EXPECT_EQ(f().anim_slots[0], "alu_minus");
  EXPECT_EQ(f().anim_slots[1], "flag_reg");
  EXPECT_TRUE(red(F::carry));
  EXPECT_TRUE(red(F::sign));
  EXPECT_FALSE(red(F::zero));
  EXPECT_FALSE(red(F::overflow));
  EXPECT_EQ(text(F::e_a_l), "03");
  const TraceRow last = click();
  EXPECT_EQ(last.steps, "16");
  EXPECT_EQ(last.anim, "reg2");
  EXPECT_EQ(f().anim_slots[1], "alu");
  EXPECT_EQ(f().anim_slots[2], "ax");
  EXPECT_EQ(text(F::e_a_l), "FE");
  EXPECT_FALSE(any_flag_red());
}

TEST_F(Subtraction, CompareEndsAtItsAluStepAndTheNextCallStartsTheNextLine) {
  load({{"0100", "CMP AL,BL", row_of("SUB_8", "AL", "", "BL", "", "", "CMP")},
        {"0102", "SUB AL,BL", row_of("SUB_8", "AL", "", "BL", "", "", "SUB")}},
       "0104");
  set(F::e_a_l, "7F");
  set(F::e_b_l, "7F");
  const std::vector<TraceRow> cmp = run_instruction();
  EXPECT_EQ(cmp.size(), 15u);
  EXPECT_EQ(cmp.back().steps, "15");
  EXPECT_EQ(cmp.back().anim, "alu_minus");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(text(F::carry), "0");
  EXPECT_EQ(text(F::e_a_l), "7F");
  EXPECT_FALSE(any_flag_red());
  EXPECT_EQ(f().current_line, 1);
  const TraceRow next = click();
  EXPECT_EQ(next.steps, "1");
  EXPECT_EQ(text(F::e_mar), "0102");
}

TEST_F(Subtraction, ImmediateFormsTakeTheImmediateFromTheDataBus) {
  load_line(row_of("SUB_9", "AL", "", "0012", "", "", "SUB"));
  set(F::e_a_l, "30");
  const std::vector<TraceRow> trace = run_instruction();
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"2C", "12"}));
  EXPECT_EQ(text(F::alu_in2), "12");
  EXPECT_EQ(f().anim_slots[2], "ax");
  EXPECT_EQ(text(F::e_a_l), "1E");

  f().current_line = 0;
  load_line(row_of("SUB_6", "CX", "", "1234", "", "", "SBB"));
  set(F::e_c_h, "12");
  set(F::e_c_l, "35");
  set(F::carry, "1");
  const std::vector<TraceRow> word = run_instruction();
  EXPECT_EQ(fetched_bytes(word), (std::vector<std::string>{"81", "D9", "34", "12"}));
  EXPECT_EQ(text(F::alu_in2), "1234");
  EXPECT_EQ(text(F::alu_out), "0000");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(text(F::carry), "0");
  EXPECT_EQ(text(F::e_c_h) + text(F::e_c_l), "0000");
}

TEST_F(Subtraction, RegisterFormsKeepTheAluFieldsUntilTheyLoadThem) {
  load_line(row_of("SUB_8", "AL", "", "BL", "", "", "SUB"));
  set(F::alu_out, "ABCD");
  run_to(13);
  EXPECT_EQ(text(F::alu_out), "ABCD");
}

}  // namespace
}  // namespace emu::test

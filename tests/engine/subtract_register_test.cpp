/*
 * Tests SUB, SBB and CMP through the arithmetic fixture. They check which flag fields turn red and
 * for how long, what the animation slots show, where a CMP stops, and how immediate forms get
 * their second operand. In a register SUB the flags changed by the ALU step (15) stay red until
 * the write-back step (16), which turns them off and shows the result in AL. A CMP ends at its ALU
 * step without writing back, and the following click begins the next line's fetch.
 */
#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using F = FieldId;

class Subtraction : public ArithmeticTest {};

TEST_F(Subtraction, ChangedFlagsAreRedFromTheAluStepToTheLastStep) {
  load_line("SUB AL,BL");
  set(F::e_a_l, "03");
  set(F::e_b_l, "05");
  run_to(15);
  EXPECT_EQ(f().anim_slots[0], "alu_minus");
  EXPECT_EQ(f().anim_slots[1], "flag_reg");
  // 03 - 05 = FE: the borrow sets carry, bit 7 of FE sets sign, the result is not zero, and 3 - 5
  // = -2 fits a signed byte, so overflow is unchanged.
  EXPECT_TRUE(red(F::carry));
  EXPECT_TRUE(red(F::sign));
  EXPECT_FALSE(red(F::zero));
  EXPECT_FALSE(red(F::overflow));
  // AL still holds the old 03 at step 15; only the write-back at step 16 replaces it.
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
  load({{"0100", "CMP AL,BL"}, {"0102", "SUB AL,BL"}}, "0104");
  set(F::e_a_l, "7F");
  set(F::e_b_l, "7F");
  const std::vector<TraceRow> cmp = run_instruction();
  // A CMP trace is one row shorter than a SUB trace because it has no write-back step.
  EXPECT_EQ(cmp.size(), 15u);
  EXPECT_EQ(cmp.back().steps, "15");
  EXPECT_EQ(cmp.back().anim, "alu_minus");
  // 7F - 7F = 0 sets zero with no borrow, and AL keeps 7F because CMP stores nothing.
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(text(F::carry), "0");
  EXPECT_EQ(text(F::e_a_l), "7F");
  EXPECT_FALSE(any_flag_red());
  EXPECT_EQ(f().current_line, 1);
  const TraceRow next = click();
  EXPECT_EQ(next.steps, "1");
  // The first step of the next line puts the next line's address in MAR.
  EXPECT_EQ(text(F::e_mar), "0102");
}

TEST_F(Subtraction, ImmediateFormsTakeTheImmediateFromTheDataBus) {
  load_line("SUB AL,12");
  set(F::e_a_l, "30");
  const std::vector<TraceRow> trace = run_instruction();
  // Opcode 2C, then the immediate byte 12; 30 - 12 = 1E.
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"2C", "12"}));
  EXPECT_EQ(text(F::alu_in2), "12");
  EXPECT_EQ(f().anim_slots[2], "ax");
  EXPECT_EQ(text(F::e_a_l), "1E");

  f().current_line = 0;
  load_line("SBB CX,1234");
  set(F::e_c_h, "12");
  set(F::e_c_l, "35");
  set(F::carry, "1");
  const std::vector<TraceRow> word = run_instruction();
  // The immediate comes low byte first (34, 12), after opcode 81 and the byte D9. CX = 1235 minus
  // 1234 minus carry 1 gives 0000, which sets zero and clears carry.
  EXPECT_EQ(fetched_bytes(word), (std::vector<std::string>{"81", "D9", "34", "12"}));
  EXPECT_EQ(text(F::alu_in2), "1234");
  EXPECT_EQ(text(F::alu_out), "0000");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(text(F::carry), "0");
  EXPECT_EQ(text(F::e_c_h) + text(F::e_c_l), "0000");
}

TEST_F(Subtraction, RegisterFormsKeepTheAluFieldsUntilTheyLoadThem) {
  load_line("SUB AL,BL");
  set(F::alu_out, "ABCD");
  run_to(13);
  // At step 13 the ALU output still holds the value set before the run.
  EXPECT_EQ(text(F::alu_out), "ABCD");
}

}  // namespace
}  // namespace emu::test

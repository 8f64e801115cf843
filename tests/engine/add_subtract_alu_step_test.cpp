/*
 * Calls the add and subtract ALU steps and their writebacks directly on a started form, without
 * running an instruction. Each test sets the ALU input fields and builds an instruction row
 * holding only a mnemonic and a first operand. It then checks the ALU output, the flags and their
 * red marks, the animation slots, the timer and the register written back.
 */
#include <gtest/gtest.h>

#include "engine/alu_steps.h"
#include "machine/emulator.h"

namespace emu {
namespace {

using F = FieldId;

class AluStep : public ::testing::Test {
 protected:
  // start_up readies emu_ with host_ before each test.
  AluStep() { start_up(emu_, host_); }
  TForm1& form() { return emu_.form1; }
  InstrRow row(const char* mnemonic_text, const char* reg) {
    InstrRow r{};
    r[mnemonic] = mnemonic_text;
    r[operand1] = reg;
    return r;
  }
  void inputs(const char* a, const char* b) {
    form().set(F::alu_in1, a);
    form().set(F::alu_in2, b);
  }
  // A field counts as marked when its font is red.
  bool red(F id) { return form().field(id).font == Colour::red; }

  NullHost host_;
  Emulator emu_;
};

TEST_F(AluStep, SubtractMarksOnlyTheFlagsThatChanged) {
  form().set(F::sign, "1");
  // 03-05 borrows. alu_out holds FFFE, four digits even at byte width, and carry changes to 1 and
  // is marked; sign was already 1, so it stays unmarked.
  inputs("03", "05");
  subtract_alu_step(form(), row("SUB", "AL"), Width::byte);
  EXPECT_EQ(form().text(F::alu_out), "FFFE");
  EXPECT_EQ(form().text(F::carry), "1");
  EXPECT_TRUE(red(F::carry));
  EXPECT_EQ(form().text(F::sign), "1");
  EXPECT_FALSE(red(F::sign));
  EXPECT_FALSE(red(F::zero));
  EXPECT_FALSE(red(F::overflow));
  EXPECT_EQ(form().anim_slots[0], "alu_minus");
  EXPECT_EQ(form().anim_slots[1], "flag_reg");
  // The ALU step enables Timer1; clear_flag_marks then removes the red marks.
  EXPECT_TRUE(form().Timer1.enabled());
  clear_flag_marks(form());
  EXPECT_FALSE(red(F::carry));
}

TEST_F(AluStep, BorrowAndCarryComeFromTheCarryFieldOnlyForSbbAndAdc) {
  struct Case {
    const char* mnemonic;
    const char* a;
    const char* b;
    const char* alu_out;
    const char* carry;
  };
  // Carry is 1 before every case. SBB subtracts it (05-03-1=0001) and ADC adds it (80+7F+1 is 100,
  // giving 00 with a carry out), while SUB, CMP and ADD ignore it. The subtract results come back
  // with four digits and the add results with two.
  const Case cases[] = {
      {"SUB", "05", "03", "0002", "0"}, {"SBB", "05", "03", "0001", "0"},
      {"CMP", "05", "03", "0002", "0"}, {"ADD", "80", "7F", "FF", "0"},
      {"ADC", "80", "7F", "00", "1"},
  };
  for (const Case& c : cases) {
    form().set(F::carry, "1");
    inputs(c.a, c.b);
    const InstrRow r = row(c.mnemonic, "AL");
    // Mnemonics beginning with A go to the add step, the rest to the subtract step.
    if (c.mnemonic[0] == 'A')
      add_alu_step(form(), r, Width::byte);
    else
      subtract_alu_step(form(), r, Width::byte);
    EXPECT_EQ(form().text(F::alu_out), c.alu_out) << c.mnemonic;
    EXPECT_EQ(form().text(F::carry), c.carry) << c.mnemonic;
  }
}

TEST_F(AluStep, AnInputThatIsNotHexChangesNothing) {
  inputs("", "05");
  form().set(F::alu_out, "1234");
  form().anim_slots[0] = "empty";
  // The copy lets the test check that a failed conversion leaves the whole form as it was, fields
  // and animation slots included.
  const TForm1 before = form();
  EXPECT_THROW(subtract_alu_step(form(), row("SUB", "AL"), Width::byte), ConversionError);
  EXPECT_EQ(form(), before);
  EXPECT_THROW(add_alu_step(form(), row("ADD", "AL"), Width::byte), ConversionError);
  EXPECT_EQ(form(), before);
}

TEST_F(AluStep, WritebackPutsTheResultIntoTheRegister) {
  struct Case {
    bool subtract;
    const char* reg;
    const char* alu_out;
    F field;
    const char* high;  // or the whole register
    F low;
    const char* low_text;
    const char* pair;
  };
  // Byte registers take the low two digits of alu_out, so FFFE into AL gives FE. BX and AX are
  // split into high and low halves, while BP and SI keep all four digits. The third animation slot
  // names the register's pair or the whole register.
  const Case cases[] = {
      {true, "AL", "FFFE", F::e_a_l, "FE", F::e_a_l, "FE", "ax"},
      {true, "DH", "007F", F::e_d_h, "7F", F::e_d_h, "7F", "dx"},
      {true, "BX", "1234", F::e_b_h, "12", F::e_b_l, "34", "bx"},
      {true, "BP", "FFFF", F::e_bp, "FFFF", F::e_bp, "FFFF", "bp"},
      {false, "CL", "80", F::e_c_l, "80", F::e_c_l, "80", "cx"},
      {false, "AX", "0000", F::e_a_h, "00", F::e_a_l, "00", "ax"},
      {false, "SI", "8000", F::e_si, "8000", F::e_si, "8000", "si"},
  };
  for (const Case& c : cases) {
    form().set(F::alu_out, c.alu_out);
    if (c.subtract)
      subtract_writeback(form(), row("SUB", c.reg));
    else
      add_writeback(form(), row("ADD", c.reg));
    EXPECT_EQ(form().text(c.field), c.high) << c.reg;
    EXPECT_EQ(form().text(c.low), c.low_text) << c.reg;
    EXPECT_EQ(form().anim_slots[0], "reg2");
    EXPECT_EQ(form().anim_slots[1], "alu");
    EXPECT_EQ(form().anim_slots[2], c.pair);
  }
}

TEST_F(AluStep, WritebackToAnUnknownNameWritesNoRegister) {
  form().set(F::alu_out, "1234");
  const auto registers_before = form().fields;
  // ES is not a register these writebacks know, so no field changes, though the animation slots
  // are still set.
  subtract_writeback(form(), row("SUB", "ES"));
  EXPECT_EQ(form().fields, registers_before);
  EXPECT_EQ(form().anim_slots[0], "reg2");
}

}  // namespace
}  // namespace emu

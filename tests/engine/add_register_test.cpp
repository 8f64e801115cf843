/*
 * Drives single ADD and ADC lines through the engine fixture step by step, checking the ALU
 * output, flag values and red marks, register and memory results, fetched bytes and which
 * micro-steps each addressing form skips. run_to stops after the call that performs a given step,
 * click performs one more call, and run_instruction finishes the instruction. Between two lines in
 * one test, current_line is reset to 0 so the next load starts from the first line again.
 */
#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using F = FieldId;

class Addition : public ArithmeticTest {};

// 7F+01 gives 80: two positive bytes yield a negative one, so overflow and sign are marked red at
// step 15 while carry and zero stay unmarked. AL still holds 7F until the writeback at step 16,
// which also clears every mark.
TEST_F(Addition, OverflowAndSignStayRedUntilTheLastStep) {
  load_line("ADD AL,BL");
  set(F::e_a_l, "7F");
  set(F::e_b_l, "01");
  run_to(15);
  EXPECT_EQ(f().anim_slots[0], "alu_plus");
  EXPECT_EQ(f().anim_slots[1], "flag_reg");
  EXPECT_EQ(text(F::alu_out), "80");
  EXPECT_TRUE(red(F::overflow));
  EXPECT_TRUE(red(F::sign));
  EXPECT_FALSE(red(F::carry));
  EXPECT_FALSE(red(F::zero));
  EXPECT_EQ(text(F::e_a_l), "7F");
  EXPECT_EQ(click().steps, "16");
  EXPECT_EQ(text(F::e_a_l), "80");
  EXPECT_EQ(f().anim_slots[0], "reg2");
  EXPECT_EQ(f().anim_slots[1], "alu");
  EXPECT_EQ(f().anim_slots[2], "ax");
  EXPECT_FALSE(any_flag_red());
  // After the last step the line counter has moved past the one loaded line.
  EXPECT_EQ(f().current_line, 1);
}

TEST_F(Addition, ImmediateToRegister) {
  load_line("ADD CH,12");
  set(F::e_c_h, "01");
  std::vector<TraceRow> trace = run_instruction();
  // CH has no short form, so the line takes opcode 80 with an addressing byte and then the
  // immediate; 01+12 leaves 13 in CH.
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"80", "C5", "12"}));
  EXPECT_EQ(trace[15].db, "12");
  EXPECT_EQ(text(F::e_c_h), "13");

  f().current_line = 0;
  load_line("ADD AX,0005");
  set(F::e_a_h, "00");
  set(F::e_a_l, "FB");
  trace = run_instruction();
  // AX takes the short form, which skips steps 7 to 12, so the seventh call already performs step
  // 13; 00FB+0005 carries into AH and gives 0100.
  EXPECT_EQ(trace[6].steps, "13");
  EXPECT_EQ(text(F::alu_in2), "0005");
  EXPECT_EQ(text(F::e_a_h) + text(F::e_a_l), "0100");
}

TEST_F(Addition, ByteRegisterPlusMemory) {
  load_line("ADD AL,[0200]");
  set(F::e_a_l, "10");
  cell(0x0200) = "05";
  const std::vector<TraceRow> trace = run_instruction();
  // The direct address skips steps 26 to 29, so trace index 24 is step 25 and index 25 is step 30;
  // 10+05 leaves 15 in AL.
  EXPECT_EQ(trace[24].anim, "mar2");
  EXPECT_EQ(trace[25].steps, "30");
  EXPECT_EQ(text(F::e_a_l), "15");

  f().current_line = 0;
  load_line("ADD AL,[0010+BX]");
  set(F::e_b_h, "02");
  set(F::e_b_l, "00");
  cell(0x0210) = "01";
  // The bytes are opcode, addressing byte and the displacement 0010, low byte first.
  EXPECT_EQ(fetched_bytes(run_to(24)), (std::vector<std::string>{"02", "87", "10", "00"}));
  // Steps 26 and 27 add the displacement and BX in the ALU; 0010+0200 gives 0210, which reaches
  // EAR and MAR by step 29.
  run_to(26);
  EXPECT_EQ(text(F::alu_in1), "0010");
  EXPECT_EQ(text(F::alu_in2), "0200");
  run_to(27);
  EXPECT_EQ(text(F::alu_out), "0210");
  run_to(29);
  EXPECT_EQ(text(F::e_ear), "0210");
  EXPECT_EQ(text(F::e_mar), "0210");
  // The rest of the instruction adds the 01 at 0210 to AL's 10.
  run_instruction();
  EXPECT_EQ(text(F::e_a_l), "16");
}

TEST_F(Addition, WordRegisterPlusMemory) {
  load_line("ADD AX,[0300]");
  set(F::e_a_h, "00");
  set(F::e_a_l, "01");
  cell(0x0300) = "34";
  cell(0x0301) = "12";
  const std::vector<TraceRow> trace = run_instruction();
  // One call performs steps 25 and 30 together, so this path's 40 steps take 39 calls. Step 36 is
  // skipped as well, so index 29 is step 35 and index 30 is step 37.
  EXPECT_EQ(trace[24].steps, "25+30");
  EXPECT_EQ(trace[24].anim, "mar2");
  EXPECT_EQ(trace[29].steps, "35");
  EXPECT_EQ(trace[30].steps, "37");
  // The bytes at 0300 and 0301 form the word 1234, low byte first; with AX at 0001 the sum is
  // 1235.
  EXPECT_EQ(text(F::alu_in2), "1234");
  EXPECT_EQ(text(F::e_a_h) + text(F::e_a_l), "1235");
}

TEST_F(Addition, MemoryWordPlusRegisterWritesLowThenHigh) {
  load_line("ADD [0400],BX");
  set(F::e_b_h, "01");
  set(F::e_b_l, "01");
  cell(0x0400) = "FF";
  cell(0x0401) = "00";
  // 00FF+0101 is 0200. By step 56 the low byte 00 is written while the high byte still holds its
  // old 00, and by step 62 the high byte becomes 02. The low byte's carry goes into the high byte,
  // so no carry leaves the word and the carry flag ends at 0.
  run_to(56);
  EXPECT_EQ(cell(0x0400), "00");
  EXPECT_EQ(cell(0x0401), "00");
  run_to(62);
  EXPECT_EQ(cell(0x0401), "02");
  EXPECT_EQ(text(F::carry), "0");
  // micro_step back at 0 shows the instruction has finished.
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_FALSE(any_flag_red());
}

TEST_F(Addition, BasedWordWriteFormsTheAddressAgainThroughTheAlu) {
  load_line("ADD [0400+DI],BX");
  set(F::e_di, "0010");
  set(F::e_b_h, "00");
  set(F::e_b_l, "02");
  cell(0x0410) = "FF";
  cell(0x0411) = "00";
  const std::vector<TraceRow> trace = run_instruction();
  // Steps 48 to 52 add DI to the displacement again to form the high byte's address.
  std::vector<std::string> anims;
  for (const TraceRow& r : trace)
    if (const int n = std::stoi(r.steps); n >= 48 && n <= 52) anims.push_back(r.anim);
  EXPECT_EQ(anims, (std::vector<std::string>{"alu1", "alu2", "alu_plus", "ear1", "mar3"}));
  // 0400+0010 gives 0410; 00FF+0002 is 0101, stored as 01 at 0410 and 01 at 0411, the last address
  // left in EAR.
  EXPECT_EQ(cell(0x0410), "01");
  EXPECT_EQ(cell(0x0411), "01");
  EXPECT_EQ(text(F::e_ear), "0411");
}

TEST_F(Addition, MemoryBytePlusRegister) {
  struct Case {
    const char* mnemonic;
    const char* carry_in;
    const char* result;
    const char* flags;  // carry, zero, sign, overflow
  };
  // 80+80 is 100 in both cases. ADD leaves 00 with carry, zero and overflow set. ADC adds the
  // carry-in of 1 to get 01, so zero clears and the flags read 1001.
  const Case cases[] = {{"ADD", "1", "00", "1101"}, {"ADC", "1", "01", "1001"}};
  for (const Case& c : cases) {
    f().current_line = 0;
    load_line(std::string(c.mnemonic) + " [0500],AL");
    set(F::e_a_l, "80");
    set(F::carry, c.carry_in);
    cell(0x0500) = "80";
    const std::vector<TraceRow> trace = run_instruction();
    // Both lines take the direct path, whose last step is 37.
    EXPECT_EQ(trace.back().steps, "37");
    EXPECT_EQ(cell(0x0500), c.result) << c.mnemonic;
    EXPECT_EQ(text(F::carry) + text(F::zero) + text(F::sign) + text(F::overflow), c.flags);
    EXPECT_FALSE(any_flag_red());
  }
}

TEST_F(Addition, ByteImmediateToMemoryAlongItsPath) {
  // The immediate 7 reaches the data bus as written, as one digit.
  load_line("ADD BY[0200],7");
  cell(0x0200) = "10";
  std::vector<TraceRow> trace = run_to(29);
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"80", "06", "00", "02", "7"}));
  // Each click skips ahead along the direct byte path: after 29 come 37 and then 42, leaving out
  // steps 30 to 36 and 38 to 41.
  EXPECT_EQ(click().steps, "37");
  EXPECT_EQ(text(F::e_mar), "0200");
  EXPECT_EQ(click().steps, "42");
  run_to(44);
  EXPECT_EQ(text(F::alu_in2), "7");
  // MDR stays empty until the following click reads 10 from 0200.
  EXPECT_EQ(text(F::e_mdr), "");
  click();
  EXPECT_EQ(text(F::e_mdr), "10");
  EXPECT_EQ(click().steps, "54");
  run_to(55);
  EXPECT_EQ(text(F::alu_out), "17");
  run_to(56);
  // MDR is cleared at step 56 and holds the sum 17 by step 58; the final call performs step 74 on
  // the data bus and stores it at 0200.
  EXPECT_EQ(text(F::e_mdr), "");
  run_to(58);
  EXPECT_EQ(text(F::e_mdr), "17");
  const TraceRow last = click();
  EXPECT_EQ(last.steps, "74");
  EXPECT_EQ(last.anim, "data_bus2");
  EXPECT_EQ(cell(0x0200), "17");
  EXPECT_EQ(f().micro_step, 0);
}

TEST_F(Addition, ByteImmediateToBasedMemory) {
  // SI 0100 plus 0010 puts 0110 in MAR by step 41; 01+FF overflows the byte to 00, setting carry
  // and zero.
  load_line("ADD BY[0010+SI],FF");
  set(F::e_si, "0100");
  cell(0x0110) = "01";
  run_to(41);
  EXPECT_EQ(text(F::e_mar), "0110");
  run_instruction();
  EXPECT_EQ(cell(0x0110), "00");
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_FALSE(any_flag_red());
}

TEST_F(Addition, WordImmediateWithCarryToBasedMemory) {
  // FFFF+1234 plus the carry-in of 1 is 11234: the word 1234 is stored low byte first, and the
  // carry out sets carry again.
  load_line("ADC WO[0300+BX],1234");
  set(F::e_b_h, "00");
  set(F::e_b_l, "00");
  set(F::carry, "1");
  cell(0x0300) = "FF";
  cell(0x0301) = "FF";
  const std::vector<TraceRow> trace = run_instruction();
  // The word-immediate opcode 81 is followed by the addressing byte, the address and then the
  // immediate 1234, each low byte first.
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"81", "97", "00", "03", "34", "12"}));
  EXPECT_EQ(cell(0x0300), "34");
  EXPECT_EQ(cell(0x0301), "12");
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(text(F::zero), "0");
  EXPECT_FALSE(any_flag_red());
}

TEST_F(Addition, AddressesWrapTo16Bits) {
  // The word at FFFF has its high byte at 0000 because addresses wrap at 16 bits: 00FF+0001 gives
  // 0100, so FFFF gets 00, 0000 gets 01, and the address fields end at 0000.
  load_line("ADD WO[FFFF],0001");
  cell(0xFFFF) = "FF";
  cell(0x0000) = "00";
  run_instruction();
  EXPECT_EQ(cell(0xFFFF), "00");
  EXPECT_EQ(cell(0x0000), "01");
  EXPECT_EQ(text(F::e_adr_h) + text(F::e_adr_l), "0000");

  f().current_line = 0;
  // FFF0+000F makes FFFF the effective address; the word 01FF plus 0001 gives 0200, and EAR wraps
  // to 0000 for the high byte.
  load_line("ADD [FFF0+SI],AX");
  set(F::e_si, "000F");
  set(F::e_a_h, "00");
  set(F::e_a_l, "01");
  cell(0xFFFF) = "FF";
  cell(0x0000) = "01";
  run_instruction();
  EXPECT_EQ(cell(0xFFFF), "00");
  EXPECT_EQ(cell(0x0000), "02");
  EXPECT_EQ(text(F::e_ear), "0000");
}

}  // namespace
}  // namespace emu::test

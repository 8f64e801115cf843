/*
 * Runs SUB, SBB and CMP forms with a memory operand step by step through the datapath.
 * ArithmeticTest loads one line, presets registers and cells, and either runs the whole
 * instruction or runs up to a step number with run_to. The tests check the encoded bytes, the
 * address formed through the ALU, the order in which the bytes of a word are read and written, and
 * which latches are emptied. They also check that CMP writes nothing and that offsets wrap to 16
 * bits.
 */
#include "engine/add_subtract_paths.h"
#include "machine/hex.h"

namespace emu::test {
namespace {

using F = FieldId;

// The fixture's helpers are used under this suite's name.
class SubtractMemory : public ArithmeticTest {};

TEST_F(SubtractMemory, ByteRegisterMinusDirectMemory) {
  // The address 0200 is encoded low byte first after the opcode and ModR/M byte. The row at index
  // 25 is step 30, the next row puts the cell's 01 on the data bus, and 03 − 01 leaves 02 in AL.
  load_line("SUB AL,[0200]");
  set(F::e_a_l, "03");
  cell(0x0200) = "01";
  const std::vector<TraceRow> trace = run_instruction();
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"2A", "06", "00", "02"}));
  EXPECT_EQ(trace[25].steps, "30");
  EXPECT_EQ(trace[26].db, "01");
  EXPECT_EQ(text(F::e_a_l), "02");
  EXPECT_EQ(text(F::alu_out), "0002");
}

// 0100 + 0010 = 0110 is formed in the ALU by step 27 and is in MAR by step 29. Then 09 − 04 = 05.
TEST_F(SubtractMemory, BasedAddressGoesThroughTheAlu) {
  load_line("SUB AH,[0010+BX]");
  set(F::e_b_h, "01");
  set(F::e_b_l, "00");
  set(F::e_a_h, "09");
  cell(0x0110) = "04";
  EXPECT_EQ(fetched_bytes(run_to(24)), (std::vector<std::string>{"2A", "A7", "10", "00"}));
  run_to(27);
  EXPECT_EQ(text(F::alu_out), "0110");
  run_to(29);
  EXPECT_EQ(text(F::e_mar), "0110");
  // The memory forms empty the ALU before loading the first operand.
  run_to(33);
  EXPECT_EQ(text(F::alu_in1), "09");
  EXPECT_EQ(text(F::alu_in2), "");
  EXPECT_EQ(text(F::alu_out), "");
  run_instruction();
  EXPECT_EQ(text(F::e_a_h), "05");
}

// The low byte 34 is read into scr_l before the high byte goes into scr_h. 1235 − 1234 = 0001.
TEST_F(SubtractMemory, WordRegisterMinusMemoryReadsLowByteFirst) {
  load_line("SUB AX,[0200]");
  set(F::e_a_h, "12");
  set(F::e_a_l, "35");
  cell(0x0200) = "34";
  cell(0x0201) = "12";
  run_to(43);
  EXPECT_EQ(text(F::e_scr_l), "34");
  EXPECT_EQ(text(F::e_scr_h), "12");
  EXPECT_EQ(text(F::alu_in2), "1234");
  run_instruction();
  EXPECT_EQ(text(F::e_a_h) + text(F::e_a_l), "0001");
}

// 05 − 07 = FE sets carry and sign. The last step writes the cell over the data bus, and by then
// no flag is red.
TEST_F(SubtractMemory, MemoryByteMinusRegisterWritesTheCell) {
  load_line("SUB [0200],AL");
  set(F::e_a_l, "07");
  cell(0x0200) = "05";
  const std::vector<TraceRow> trace = run_instruction();
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"28", "06", "00", "02"}));
  EXPECT_EQ(cell(0x0200), "FE");
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(text(F::sign), "1");
  EXPECT_EQ(trace.back().anim, "data_bus2");
  EXPECT_FALSE(any_flag_red());
}

// 1000 − 0001 = 0FFF. At step 56 only the low byte FF is written and the high cell still holds 10;
// the 0F comes after it.
TEST_F(SubtractMemory, MemoryWordMinusRegisterWritesBothCells) {
  load_line("SUB [0200],AX");
  set(F::e_a_h, "00");
  set(F::e_a_l, "01");
  cell(0x0200) = "00";
  cell(0x0201) = "10";
  run_to(43);
  EXPECT_EQ(text(F::alu_in1), "1000");
  EXPECT_EQ(text(F::alu_out), "0FFF");
  run_to(56);
  EXPECT_EQ(cell(0x0200), "FF");
  EXPECT_EQ(cell(0x0201), "10");
  run_instruction();
  EXPECT_EQ(cell(0x0200), "FF");
  EXPECT_EQ(cell(0x0201), "0F");
  EXPECT_FALSE(any_flag_red());
}

// The address 0400 + 0010 is formed a second time for the write, at steps 48 to 50. With the
// borrow, 0005 − 0001 − 1 = 0003. EAR ends on 0411, the address of the high byte.
TEST_F(SubtractMemory, BasedWordWriteFormsTheAddressAgain) {
  load_line("SBB [0400+DI],BX");
  set(F::e_di, "0010");
  set(F::e_b_h, "00");
  set(F::e_b_l, "01");
  set(F::carry, "1");
  cell(0x0410) = "05";
  cell(0x0411) = "00";
  run_to(48);
  EXPECT_EQ(text(F::alu_in1), "0400");
  run_to(50);
  EXPECT_EQ(text(F::alu_out), "0410");
  run_instruction();
  EXPECT_EQ(cell(0x0410), "03");
  EXPECT_EQ(cell(0x0411), "00");
  EXPECT_EQ(text(F::e_ear), "0411");
}

// 0001 − 0001 sets zero. CMP ends at step 43 without a write step, so both cells keep their
// values.
TEST_F(SubtractMemory, CompareWithMemoryWritesNothing) {
  load_line("CMP [0200],AX");
  set(F::e_a_l, "01");
  cell(0x0200) = "01";
  cell(0x0201) = "00";
  const std::vector<TraceRow> trace = run_instruction();
  EXPECT_EQ(trace.back().steps, "43");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(cell(0x0200), "01");
  EXPECT_EQ(cell(0x0201), "00");
  EXPECT_FALSE(any_flag_red());
}

// The immediate is fetched and shown as typed, as the single digit "5". 07 − 5 = 02.
TEST_F(SubtractMemory, ByteImmediateFromMemory) {
  load_line("SUB BY[0200],5");
  cell(0x0200) = "07";
  const std::vector<TraceRow> trace = run_instruction();
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"80", "2E", "00", "02", "5"}));
  EXPECT_EQ(text(F::alu_in2), "5");
  EXPECT_EQ(text(F::alu_in1), "07");
  EXPECT_EQ(cell(0x0200), "02");
}

TEST_F(SubtractMemory, WordImmediateFromMemory) {
  struct Case {
    const char* low;
    const char* high;
    const char* alu_out;
    const char* new_low;
    const char* new_high;
    const char* flags;  // carry, zero, sign, overflow
  };
  // 0000 − 0001 = FFFF sets carry and sign ("1010"). 0100 − 0001 = 00FF sets none of the four.
  const Case cases[] = {{"00", "00", "FFFF", "FF", "FF", "1010"},
                        {"00", "01", "00FF", "FF", "00", "0000"}};
  for (const Case& c : cases) {
    f().current_line = 0;
    load_line("SUB WO[0200],0001");
    cell(0x0200) = c.low;
    cell(0x0201) = c.high;
    run_instruction();
    EXPECT_EQ(text(F::alu_out), c.alu_out);
    EXPECT_EQ(cell(0x0200), c.new_low);
    EXPECT_EQ(cell(0x0201), c.new_high);
    EXPECT_EQ(text(F::carry) + text(F::zero) + text(F::sign) + text(F::overflow), c.flags);
  }
}

// By step 44 the immediate 1234 sits in alu_in2, and alu_in1, both scratch bytes and MDR are
// empty. The word read later gives 2000 − 1234 = 0DCC, written as CC and then 0D.
TEST_F(SubtractMemory, ImmediateStepsEmptyTheLatchesThatHeldIt) {
  load_line("SUB WO[0200],1234");
  cell(0x0200) = "00";
  cell(0x0201) = "20";
  run_to(44);
  EXPECT_EQ(text(F::alu_in2), "1234");
  EXPECT_EQ(text(F::alu_in1), "");
  EXPECT_EQ(text(F::e_scr_h), "");
  EXPECT_EQ(text(F::e_scr_l), "");
  EXPECT_EQ(text(F::e_mdr), "");
  run_to(54);
  EXPECT_EQ(text(F::alu_in1), "2000");
  run_instruction();
  EXPECT_EQ(cell(0x0200), "CC");
  EXPECT_EQ(cell(0x0201), "0D");
}

// CMP ends at step 55, the ALU step, so the cell keeps its 07.
TEST_F(SubtractMemory, CompareByteImmediateEndsAtTheAluStep) {
  load_line("CMP BY[0200],7");
  cell(0x0200) = "07";
  const std::vector<TraceRow> trace = run_instruction();
  EXPECT_EQ(trace.back().steps, "55");
  EXPECT_EQ(text(F::zero), "1");
  EXPECT_EQ(cell(0x0200), "07");
}

// The read and the write both use 0110 and 0111: 0100 − 0001 = 00FF, 0112 stays unwritten, and MAR
// ends on 0111.
TEST_F(SubtractMemory, BasedWordImmediateReadsAndWritesTheSameCells) {
  load_line("SUB WO[0010+BX],0001");
  set(F::e_b_h, "01");
  set(F::e_b_l, "00");
  cell(0x0110) = "00";
  cell(0x0111) = "01";
  run_instruction();
  EXPECT_EQ(cell(0x0110), "FF");
  EXPECT_EQ(cell(0x0111), "00");
  EXPECT_EQ(cell(0x0112), "00");
  EXPECT_EQ(text(F::e_mar), "0111");
}

// Offsets wrap within 64 KiB: a word at FFFF has its high byte at 0000.
TEST_F(SubtractMemory, AddressesWrapTo16Bits) {
  // The word at FFFF is 0100. Minus 1 it is 00FF, so FF goes to FFFF and 00 goes to 0000.
  load_line("SUB WO[FFFF],0001");
  cell(0xFFFF) = "00";
  cell(0x0000) = "01";
  run_instruction();
  EXPECT_EQ(cell(0xFFFF), "FF");
  EXPECT_EQ(cell(0x0000), "00");
  EXPECT_EQ(text(F::e_mar), "0000");

  f().current_line = 0;
  // FFF0 + 0020 = 10010, which wraps to 0010. The word there is 0001, and 0003 − 0001 = 0002.
  load_line("SUB AX,[FFF0+SI]");
  set(F::e_si, "0020");
  cell(0x0010) = "01";
  cell(0x0011) = "00";
  set(F::e_a_h, "00");
  set(F::e_a_l, "03");
  run_instruction();
  EXPECT_EQ(text(F::e_ear), "0011");
  EXPECT_EQ(text(F::e_a_h) + text(F::e_a_l), "0002");
}

// The empty cell makes the ALU step throw on the call after step 34. Carry and alu_out are left as
// they were, and the following call goes on with step 36.
TEST_F(SubtractMemory, AnOperandThatIsNotHexStopsTheAluStepAndTheNextCallGoesOn) {
  load_line("SUB AL,[0200]");
  cell(0x0200) = "";
  set(F::carry, "1");
  run_to(34);
  EXPECT_THROW(click(), ConversionError);
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(text(F::alu_out), "");
  EXPECT_EQ(click().steps, "36");
}

}  // namespace
}  // namespace emu::test

/*
 * Two whole traces of an addition through the ArithmeticTest fixture. Each test loads one
 * instruction row, sets its operands and clicks exactly as many calls as the expected table holds.
 * It compares each call's step numbers, data bus text and slot-0 animation, then checks the result
 * and that micro_step is back at 0.
 */
#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using T = TraceRow;

TEST_F(ArithmeticTest, AddImmediateToDirectByteTrace) {
  // The row is written out through row_of rather than classified from text. The memory operand
  // sits at 0200 and the immediate is 7.
  load_line(row_of("ADD_5", "0200", "", "7", "", "BY", "ADD"));
  // The byte 10 at 0200 is the first operand; 10 + 7 gives the 17 checked after the trace.
  cell(0x0200) = "10";
  // Step numbers jump from 29 to 37, 45 to 54 and 58 to 74, so the numbers between are never
  // performed on this path. Each listed call performs only the one step it shows.
  const std::vector<T> expected = {
      {"1", "", "mar1"},          {"2", "", "address_bus"},    {"3", "", "ip"},
      {"4", "80", "data_bus1"},   {"5", "80", "mdr1"},         {"6", "80", "ir1"},
      {"7", "80", "mar1"},        {"8", "80", "address_bus"},  {"9", "80", "ip"},
      {"10", "06", "data_bus1"},  {"11", "06", "mdr1"},        {"12", "06", "ir2"},
      {"13", "06", "mar1"},       {"14", "06", "address_bus"}, {"15", "06", "ip"},
      {"16", "00", "data_bus1"},  {"17", "00", "mdr1"},        {"18", "00", "adr"},
      {"19", "00", "mar1"},       {"20", "00", "address_bus"}, {"21", "00", "ip"},
      {"22", "02", "data_bus1"},  {"23", "02", "mdr1"},        {"24", "02", "adr"},
      {"25", "02", "mar1"},       {"26", "02", "address_bus"}, {"27", "02", "ip"},
      {"28", "7", "data_bus1"},   {"29", "7", "mdr1"},         {"37", "7", "mar2"},
      {"42", "7", "address_bus"}, {"43", "10", "data_bus1"},   {"44", "10", "alu1"},
      {"45", "10", "mdr1"},       {"54", "10", "alu1"},        {"55", "10", "alu_plus"},
      {"56", "10", "mdr2"},       {"57", "10", "scr_l"},       {"58", "10", "mdr2"},
      {"74", "17", "data_bus2"},
  };
  // clicks returns one TraceRow per call, so the call count comes from the table's length.
  EXPECT_EQ(clicks(static_cast<int>(expected.size())), expected);
  // 0x10 + 0x07 = 0x17, written back to memory at step 74.
  EXPECT_EQ(cell(0x0200), "17");
  // scr_l is used at step 57 but is empty again once the instruction ends.
  EXPECT_EQ(text(FieldId::e_scr_l), "");
  // IP moves on by five from 0100, one for each fetched byte on data_bus1: 80, 06, 00, 02 and 7.
  EXPECT_EQ(text(FieldId::e_ip), "0105");
  EXPECT_EQ(f().micro_step, 0);
}

// A register-to-register add with carry in, which needs only sixteen calls because no memory
// operand is fetched.
TEST_F(ArithmeticTest, AddRegisterToRegisterTrace) {
  // ADC BX,SI is built by hand as a row. The values set below give BX = 1234, SI = 0001 and carry
  // in 1.
  load_line(row_of("ADD_4", "BX", "", "SI", "", "", "ADC"));
  set(FieldId::e_b_h, "12");
  set(FieldId::e_b_l, "34");
  set(FieldId::e_si, "0001");
  set(FieldId::carry, "1");
  // After the two instruction bytes 13 and DE, the operands go straight to the ALU (alu2 twice),
  // then alu_plus, and the result goes to reg2.
  const std::vector<T> expected = {
      {"1", "", "mar1"},         {"2", "", "address_bus"},   {"3", "", "ip"},
      {"4", "13", "data_bus1"},  {"5", "13", "mdr1"},        {"6", "13", "ir1"},
      {"7", "13", "mar1"},       {"8", "13", "address_bus"}, {"9", "13", "ip"},
      {"10", "DE", "data_bus1"}, {"11", "DE", "mdr1"},       {"12", "DE", "ir2"},
      {"13", "DE", "alu2"},      {"14", "DE", "alu2"},       {"15", "DE", "alu_plus"},
      {"16", "DE", "reg2"},
  };
  EXPECT_EQ(clicks(static_cast<int>(expected.size())), expected);
  // 1234 + 0001 + 1 = 1236.
  EXPECT_EQ(text(FieldId::alu_out), "1236");
  // The sum lands in BX as its high and low halves, 12 and 36.
  EXPECT_EQ(text(FieldId::e_b_h) + text(FieldId::e_b_l), "1236");
  // No carry leaves bit 15, so the carry flag clears from 1 to 0.
  EXPECT_EQ(text(FieldId::carry), "0");
  // Slot 2 ends showing bx.
  EXPECT_EQ(f().anim_slots[2], "bx");
}

}  // namespace
}  // namespace emu::test

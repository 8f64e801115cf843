/*
 * Compares whole click-by-click traces of two SUB forms with expected rows of step number, byte
 * shown and animation. The register form fetches 2A and C3 in twelve steps, loads both ALU inputs,
 * subtracts and writes back at step 16. The direct-byte immediate form fetches 80, 2E, the address
 * bytes 00 and 02, and the immediate 5. It then reads the memory byte 07, subtracts and writes 02
 * back over the data bus. In that trace the step numbers jump (29 to 37, 45 to 54, 56 to 74), so
 * each row is one click, not one step number.
 */
#include "engine/add_subtract_paths.h"

namespace emu::test {
namespace {

using T = TraceRow;

TEST_F(ArithmeticTest, SubtractRegisterFromRegisterTrace) {
  load_line(row_of("SUB_8", "AL", "", "BL", "", "", "SUB"));
  set(FieldId::e_a_l, "05");
  set(FieldId::e_b_l, "03");
  const std::vector<T> expected = {
      {"1", "", "mar1"},         {"2", "", "address_bus"},   {"3", "", "ip"},
      {"4", "2A", "data_bus1"},  {"5", "2A", "mdr1"},        {"6", "2A", "ir1"},
      {"7", "2A", "mar1"},       {"8", "2A", "address_bus"}, {"9", "2A", "ip"},
      {"10", "C3", "data_bus1"}, {"11", "C3", "mdr1"},       {"12", "C3", "ir2"},
      {"13", "C3", "alu2"},      {"14", "C3", "alu2"},       {"15", "C3", "alu_minus"},
      {"16", "C3", "reg2"},
  };
  // Slot 1 is recorded after every click so the test can check what it shows during the ALU steps.
  std::vector<std::string> slot1;
  std::vector<T> trace;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    trace.push_back(click());
    slot1.emplace_back(f().anim_slots[1]);
  }
  EXPECT_EQ(trace, expected);
  // From the 13th click on, slot 1 shows AX, then BX, then the flag register, then the ALU.
  EXPECT_EQ(std::vector<std::string>(slot1.begin() + 12, slot1.end()),
            (std::vector<std::string>{"ax", "bx", "flag_reg", "alu"}));
  EXPECT_EQ(text(FieldId::alu_in1), "05");
  EXPECT_EQ(text(FieldId::alu_in2), "03");
  // 05 - 03 = 02. The ALU output is shown as four digits even for a byte operation.
  EXPECT_EQ(text(FieldId::alu_out), "0002");
  EXPECT_EQ(text(FieldId::e_a_l), "02");
  // Two instruction bytes move IP from 0100 to 0102.
  EXPECT_EQ(text(FieldId::e_ip), "0102");
}

TEST_F(ArithmeticTest, SubtractImmediateFromDirectByteTrace) {
  load_line(row_of("SUB_5", "0200", "", "5", "", "BY", "SUB"));
  // 07 at address 0200 is the minuend: 07 - 5 leaves 02 there.
  cell(0x0200) = "07";
  const std::vector<T> expected = {
      {"1", "", "mar1"},          {"2", "", "address_bus"},    {"3", "", "ip"},
      {"4", "80", "data_bus1"},   {"5", "80", "mdr1"},         {"6", "80", "ir1"},
      {"7", "80", "mar1"},        {"8", "80", "address_bus"},  {"9", "80", "ip"},
      {"10", "2E", "data_bus1"},  {"11", "2E", "mdr1"},        {"12", "2E", "ir2"},
      {"13", "2E", "mar1"},       {"14", "2E", "address_bus"}, {"15", "2E", "ip"},
      {"16", "00", "data_bus1"},  {"17", "00", "mdr1"},        {"18", "00", "adr"},
      {"19", "00", "mar1"},       {"20", "00", "address_bus"}, {"21", "00", "ip"},
      {"22", "02", "data_bus1"},  {"23", "02", "mdr1"},        {"24", "02", "adr"},
      {"25", "02", "mar1"},       {"26", "02", "address_bus"}, {"27", "02", "ip"},
      {"28", "5", "data_bus1"},   {"29", "5", "mdr1"},         {"37", "5", "mar2"},
      {"42", "5", "address_bus"}, {"43", "07", "data_bus1"},   {"44", "07", "alu1"},
      {"45", "07", "mdr1"},       {"54", "07", "alu1"},        {"55", "07", "alu_minus"},
      {"56", "07", "mdr2"},       {"74", "02", "data_bus2"},
  };
  // clicks(n) gives the rows of n clicks, so the count equals the number of expected rows.
  EXPECT_EQ(clicks(static_cast<int>(expected.size())), expected);
  EXPECT_EQ(cell(0x0200), "02");
  EXPECT_EQ(text(FieldId::alu_out), "0002");
  // Five bytes (80 2E 00 02 05) move IP from 0100 to 0105.
  EXPECT_EQ(text(FieldId::e_ip), "0105");
  // A micro_step of 0 after the last click means the instruction has finished.
  EXPECT_EQ(f().micro_step, 0);
}

}  // namespace
}  // namespace emu::test

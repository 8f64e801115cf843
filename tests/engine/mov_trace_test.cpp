#include "engine/engine_fixture.h"

namespace emu::test {
namespace {

using T = TraceRow;

TEST_F(EngineTest, MovAlDirectRunsTheShortFormStepByStep) {
  load({{"0100", "MOV AL,[0010]", {"MOV_1", "AL", "", "0010"}}}, "0103");
  cell(0x0010) = "5A";
  const std::vector<T> expected = {
      {"1", "", "mar1"},
      {"2", "", "address_bus"},
      {"3", "", "ip"},
      {"4", "A0", "data_bus1"},
      {"5", "A0", "mdr1"},
      {"6", "A0", "ir1"},
      {"7", "A0", "mar1"},
      {"8", "A0", "address_bus"},
      {"9", "A0", "ip"},
      {"10+16", "10", "data_bus1"},  // no addressing byte: the low address byte at once
      {"17", "10", "mdr1"},
      {"18", "10", "adr"},
      {"19", "10", "mar1"},
      {"20", "10", "address_bus"},
      {"21", "10", "ip"},
      {"22", "00", "data_bus1"},
      {"23", "00", "mdr1"},
      {"24", "00", "adr"},
      {"25", "00", "mar2"},
      {"30", "00", "address_bus"},
      {"31", "5A", "data_bus1"},
      {"32", "5A", "mdr1"},
      {"33", "5A", "reg1"},
  };
  EXPECT_EQ(clicks(static_cast<int>(expected.size())), expected);
  EXPECT_EQ(text(FieldId::e_ip), "0103");
  EXPECT_EQ(text(FieldId::e_a_l), "5A");
  EXPECT_EQ(text(FieldId::e_mar), "0010");
  EXPECT_EQ(f().anim_slots[1], "ax");
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_EQ(f().current_line, 1);
  EXPECT_TRUE(f().Timer1.enabled());
}

}  // namespace
}  // namespace emu::test

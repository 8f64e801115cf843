/*
 * Checks the state start_up leaves in a fresh Emulator. Register fields hold zeros at their width
 * and the IP field is empty. Memo2 holds only "0100", and the label shows "2". Timer 1 is off at
 * 150 ms and timer 2 runs at 2000 ms. The test also checks which fields are read-only, and that
 * there are 65536 memory cells.
 */
#include <gtest/gtest.h>

#include "emulator/emulator.h"
#include "support/recording_host.h"

namespace emu {
namespace {

TEST(StartUp, FieldsTimersAndEditorsHoldTheirStartTexts) {
  test::RecordingHost host;
  Emulator emu;
  start_up(emu, host);
  const TForm1& f = emu.machine.form1;
  EXPECT_EQ(f.text(FieldId::e_a_h), "00");
  EXPECT_EQ(f.text(FieldId::e_di), "0000");
  EXPECT_EQ(f.text(FieldId::carry), "0");
  // IP starts as empty text, not "0000" like the other 16-bit fields.
  EXPECT_EQ(f.text(FieldId::e_ip), "");
  EXPECT_EQ(f.Memo2.lines, std::vector<std::string>{"0100"});
  EXPECT_EQ(f.Label1, "2");
  EXPECT_FALSE(f.Timer1.enabled());
  EXPECT_EQ(f.Timer1.interval_ms(), 150);
  EXPECT_EQ(f.Timer2.interval_ms(), 2000);
  EXPECT_TRUE(f.Memo1.read_only);
  EXPECT_TRUE(f.field(FieldId::parity).read_only);
  EXPECT_FALSE(f.field(FieldId::e_b_l).read_only);
  // One cell for each address from 0000 to FFFF.
  EXPECT_EQ(emu.machine.form3.memory_cells.size(), 65536u);
}

}  // namespace
}  // namespace emu

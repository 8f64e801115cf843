/*
 * Tests the handlers for the register fields in the machine's form state. Leaving a field pads or
 * refuses what was typed, and flag fields keep only 0 or 1. Clearing and unlocking touch only
 * kRegisterFields, and clear_memory touches every cell. The speed position sets both timers and
 * the label. Cases build their own test::Started or TForm1, so alerts and focus requests never
 * carry from one case to the next.
 */
#include <gtest/gtest.h>

#include "emulator/register_handlers.h"
#include "support/recording_host.h"

namespace emu {
namespace {

// One row of the table below: the text put in the field, the text expected after register_exit,
// and whether one wrong_hex alert is expected. In the table "7" pads to "07" and "ABC" to "0ABC".
// Lower case, empty text, too many digits, a non-hex letter and a leading space are refused and
// reset the field to zeros at its width.
struct ExitCase {
  FieldId field;
  const char* typed;
  const char* after;
  bool alert;
};

// clang-format off
const ExitCase kExitCases[] = {
    {FieldId::e_a_l, "7f",    "00",   true},
    {FieldId::e_a_l, "7F",    "7F",   false},
    {FieldId::e_a_l, "7",     "07",   false},
    {FieldId::e_a_l, "",      "00",   true},
    {FieldId::e_b_h, "100",   "00",   true},
    {FieldId::e_b_l, "G1",    "00",   true},
    {FieldId::e_si,  "12345", "0000", true},
    {FieldId::e_si,  "1234",  "1234", false},
    {FieldId::e_si,  "ABC",   "0ABC", false},
    {FieldId::e_di,  "abc",   "0000", true},
    {FieldId::e_bp,  " 12",   "0000", true},
};
// clang-format on

TEST(RegisterEditing, LeavingAFieldNormalisesOrRefusesIt) {
  // A fresh Started for each case, so host.alerts holds only the alert of this case.
  for (const ExitCase& c : kExitCases) {
    SCOPED_TRACE(std::string(field_name(c.field)) + " <- '" + c.typed + "'");
    test::Started s;
    s.emu.machine.form1.set(c.field, c.typed);
    register_exit(s.emu, c.field);
    EXPECT_EQ(s.emu.machine.form1.text(c.field), c.after);
    EXPECT_EQ(s.host.alerts.size(), c.alert ? 1u : 0u);
    // A refusal also asks for focus back on the same field.
    if (c.alert) {
      EXPECT_EQ(s.host.alerts[0], AlertKind::wrong_hex);
      EXPECT_EQ(s.emu.machine.form1.focus_request, c.field);
    }
  }
}

// Each of these texts becomes "0" with all its text selected as soon as set stores it, while "1"
// is kept.
TEST(RegisterEditing, FlagsKeepOnlyZeroOrOneOnEveryChange) {
  test::Started s;
  for (const char* text : {"", "2", "10", "a"}) {
    s.emu.machine.form1.set(FieldId::carry, text);
    EXPECT_EQ(s.emu.machine.form1.text(FieldId::carry), "0") << text;
    EXPECT_TRUE(s.emu.machine.form1.field(FieldId::carry).all_selected);
  }
  s.emu.machine.form1.set(FieldId::overflow, "1");
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::overflow), "1");
}

// The carry and MDR values are set only to show that clearing leaves them alone. Registers return
// to zeros at their width: "00" for e_b_l, "0000" for e_di.
TEST(RegisterEditing, ClearRegistersTouchesOnlyTheTwelveRegisters) {
  test::Started s;
  for (FieldId id : kRegisterFields) s.emu.machine.form1.set(id, "12");
  s.emu.machine.form1.set(FieldId::carry, "1");
  s.emu.machine.form1.set(FieldId::e_mdr, "AA");
  clear_registers(s.emu);
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::e_b_l), "00");
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::e_di), "0000");
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::carry), "1");
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::e_mdr), "AA");
}

// IP stays read-only after unlocking, so it lies outside kRegisterFields.
TEST(RegisterEditing, UnlockMakesAllTwelveEditableAndClearMemoryZeroesEveryCell) {
  test::Started s;
  for (FieldId id : kRegisterFields) s.emu.machine.form1.field(id).read_only = true;
  unlock_registers(s.emu);
  for (FieldId id : kRegisterFields) EXPECT_FALSE(s.emu.machine.form1.field(id).read_only);
  EXPECT_TRUE(s.emu.machine.form1.field(FieldId::e_ip).read_only);

  // Cells at both ends of the address range, 0000 and FFFF.
  s.emu.machine.form3.memory_cells.set(0, "12");
  s.emu.machine.form3.memory_cells.set(0xFFFF, "34");
  clear_memory(s.emu);
  EXPECT_EQ(s.emu.machine.form3.memory_cells.text(0), "00");
  EXPECT_EQ(s.emu.machine.form3.memory_cells.text(0xFFFF), "00");
}

// Timer2 takes the position itself, and Timer1 about a fifteenth of it: 1400/15 = 93.3 gives 93,
// and 200/15 = 13.3 gives 13. The label is the position in thousandths with no trailing zeros:
// 2000 gives "2", 1250 gives "1.25".
TEST(SpeedControl, IntervalsAndLabelFollowThePosition) {
  struct {
    int position, timer1, timer2;
    const char* label;
  } const cases[] = {{200, 13, 200, "0.2"},
                     {1400, 93, 1400, "1.4"},
                     {2000, 133, 2000, "2"},
                     {1250, 83, 1250, "1.25"}};
  for (const auto& c : cases) {
    // A new form per case, put in its start-up state before the speed is set.
    TForm1 form;
    set_start_up_state(form);
    set_animation_speed(form, c.position);
    EXPECT_EQ(form.Timer1.interval_ms(), c.timer1);
    EXPECT_EQ(form.Timer2.interval_ms(), c.timer2);
    EXPECT_EQ(form.Label1, c.label);
  }
}

}  // namespace
}  // namespace emu

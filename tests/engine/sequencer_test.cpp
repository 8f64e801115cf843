/*
 * Checks what each call of the step handler does to the form, and which class names the registry
 * accepts. Each EngineTest loads program rows with an end address, and click() runs one call and
 * returns its trace row. The tests cover how a call locks the editor and the register fields, cuts
 * a running animation, holds after the program's end, passes over rows with no class, and stops a
 * step on a conversion error without ending the run. The last test checks that class_id and
 * class_text map each known name both ways and that every other text maps to ClassId::none.
 */
#include "animation/player.h"
#include "engine/class_registry.h"
#include "engine/engine_fixture.h"

namespace emu::test {
namespace {

using T = TraceRow;
using F = FieldId;

// A one-line program at 0100; the tests load it with end address 0101, the address right after it.
const ProgramLine kStc{"0100", "STC"};

// The editor and registers are made editable and the timer is given tag 4 before the click, so the
// test shows that the click itself locks them and resets the tag to 0.
TEST_F(EngineTest, EveryCallLocksTheRegistersAndTheEditorAndStopsTheAnimation) {
  load({kStc}, "0101");
  f().Memo1.read_only = false;
  for (FieldId id : kRegisterFields) f().field(id).read_only = false;
  f().Timer1.set_enabled(true);
  f().Timer1.tag = 4;
  click();
  EXPECT_TRUE(f().Memo1.read_only);
  for (FieldId id : kRegisterFields) EXPECT_TRUE(f().field(id).read_only);
  EXPECT_TRUE(f().Timer1.enabled());  // enabled again by the step, from its first tick
  EXPECT_EQ(f().Timer1.tag, 0);
}

// Three ticks into the mar1 animation a picture is lit, so the second click has to cut that
// animation part way, reset the tag and clear the highlight on every picture.
TEST_F(EngineTest, AClickThatCutsAnAnimationLeavesNothingOfItLit) {
  load({kStc}, "0101");
  click();  // mar1
  for (int i = 0; i < 3; ++i) animation_tick(emu.machine);
  ASSERT_TRUE(f().picture(PictureId::im_esoterikos_addr).highlighted);
  click();  // address_bus, before mar1 ended
  EXPECT_EQ(f().Timer1.tag, 0);
  for (const Picture& picture : f().pictures) EXPECT_FALSE(picture.highlighted);
}

// Once the program has ended, every further call returns empty steps and leaves every field as it
// was.
TEST_F(EngineTest, ClicksAfterTheLastInstructionChangeNothing) {
  load({kStc}, "0101");
  run_instruction();
  const TForm1 after = f();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(click().steps, "");
  EXPECT_EQ(f().fields, after.fields);
  EXPECT_EQ(f().micro_step, 1);  // advanced once, then held
  EXPECT_TRUE(f().step_hold);
}

// Only the three CMC rows run: the row with no class and the "XYZ" row are passed over, and the
// 60-call cap ends the loop even if the calls never stop. A micro_step of 0 after a call marks the
// end of an instruction. Carry flips three times and ends at "1", and current_line ends at 5, one
// past the last row.
TEST_F(EngineTest, ARowWithoutAClassIsPassedOverAndRunsOnlyOnce) {
  load({{"0100", "CMC"},
        {"0101", "", {}},
        {"0101", "CMC"},
        {"0102", "XYZ", {"SUB_9X", "AL"}},
        {"0102", "CMC"}},
       "0103");
  int instructions = 0;
  for (int i = 0; i < 60 && click().steps != ""; ++i)
    if (f().micro_step == 0) ++instructions;
  EXPECT_EQ(instructions, 3);
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(f().current_line, 5);
}

// An empty e_ip makes step 3 throw. The field stays empty, and slot 0 still holds step 2's
// animation. The next call goes on with step 4.
TEST_F(EngineTest, AConversionErrorStopsTheStepAndTheNextCallGoesOn) {
  load({kStc}, "0101");
  f().set(F::e_ip, "");
  clicks(2);
  EXPECT_THROW(step_handler(emu), ConversionError);
  EXPECT_EQ(text(F::e_ip), "");
  EXPECT_EQ(f().anim_slots[0], "address_bus");  // step 3 named nothing
  EXPECT_EQ(click(), (T{"4", "F9", "data_bus1"}));
}

// Recorder takes the place of the host so the test can count the error boxes run_handler shows.
// The "ZZ" in BL fails when the based address is converted, and exactly one box comes up over 28
// calls. alu_in2 keeps the text that failed to convert, and micro_step still reaches 28.
TEST_F(EngineTest, RunHandlerShowsTheConversionErrorBox) {
  struct Recorder : NullHost {
    std::vector<std::string> errors;
    void show_error(const std::string& text) override { errors.push_back(text); }
  } recorder;
  emu.host = &recorder;
  load({{"0100", "MOV AL,[0010+BX]"}}, "0104");
  f().set(F::e_b_l, "ZZ");
  for (int i = 0; i < 28; ++i) run_handler(emu, [&] { step_handler(emu); });
  ASSERT_EQ(recorder.errors.size(), 1u);
  EXPECT_EQ(recorder.errors[0], "'0x00ZZ' is not a valid integer value");
  EXPECT_EQ(text(F::alu_in2), "00ZZ");
  EXPECT_EQ(f().micro_step, 28);
}

// With current_line at 120 the search finds nothing and the call returns empty steps. Row 99 is
// given a classified STC, and the hold and micro_step are reset, so the next call starts that
// instruction at step 1.
TEST_F(EngineTest, TheSearchNeverReadsPastTheTable) {
  load({kStc}, "0101");
  f().Memo1.lines.resize(150, "CLC");
  f().current_line = 120;
  EXPECT_EQ(click().steps, "");
  f().current_line = 99;
  f().instr_table[99] = kStc.classified();
  f().step_hold = false;
  f().micro_step = 0;
  EXPECT_EQ(click().steps, "1");
}

// Names with a wrong case, a leading space, a suffix out of range, or a mnemonic that is not a
// class name all map to none and have an empty table.
TEST(ClassRegistry, ClassTextsAndNothingElse) {
  for (const char* known :
       {"MOV_1", "MOV_9", "SUB_5", "ADD_9", "JMP1", "JMP2", "JNS", "JG", "CLC", "INC_2", "DEC_1"}) {
    EXPECT_EQ(class_text(class_id(known)), known);
    EXPECT_FALSE(class_table(known).empty()) << known;
  }
  for (const char* other : {"", "MOV_0", "MOV_10", "mov_1", "INC_3", "DEC_9", "STC", "JMP", "JMP3",
                            "JZ", "JNZ", "CMC", "MOV1", "JNGE", "ADD_", " JE", "XYZ"}) {
    EXPECT_EQ(class_id(other), ClassId::none) << other;
    EXPECT_TRUE(class_table(other).empty()) << other;
  }
}

}  // namespace
}  // namespace emu::test

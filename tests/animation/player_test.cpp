/*
 * Drives the animation player as the engine does: stop Timer1, write anim_slots[1] and
 * anim_slots[2], call start_animation with a name, restart the timer, then call animation_tick
 * once per timer event. After each tick the tests compare the highlighted pictures, Timer1.tag
 * (the tick count), whether the timer runs, and the three slots against expected traces. Other
 * cases cover the red blinks of three fields, the carry font, an animation started over another,
 * speed changes, unknown names, the tick count's limits and a sweep of every animation over many
 * slot texts. The last two tests check the bitmap file name picture_file gives each picture,
 * normal and highlighted.
 */
#include "animation/player.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "animation/sequences.h"
#include "machine/alu_marks.h"
#include "support/recording_host.h"

namespace emu {
namespace {

using enum PictureId;

// The eight register names a slot can hold; the sweep test adds them to its slot texts so each
// register choice is played.
constexpr std::array<std::string_view, 8> kRegisterSlots = {"ax", "bx", "cx", "dx",
                                                            "bp", "si", "sp", "di"};

// Each test gets a fresh Emulator; host is declared before emu, so it is built first and outlives
// emu.
class AnimationTest : public ::testing::Test {
 protected:
  // start_up wires the emulator to the recording host before any test body runs.
  void SetUp() override { start_up(emu, host); }

  // The player reads and writes only the main window.
  void reset() {
    // Replacing the whole form and then applying the start-up state lets one test loop over many
    // cases without a previous case's lit pictures, slots or tick count leaking into the next.
    emu.machine.form1 = TForm1{};
    set_start_up_state(emu.machine.form1);
  }

  // What the engine does: stop Timer1 at the start of the step, fill the slots, start it.
  void begin(std::string_view name, std::string_view slot1 = "empty",
             std::string_view slot2 = "empty") {
    // The timer is off while the slots are written and back on after start_animation; the trace
    // test relies on it being enabled for every tick before the final one.
    form().Timer1.set_enabled(false);
    form().anim_slots[1] = slot1;
    form().anim_slots[2] = slot2;
    start_animation(form(), name);
    form().Timer1.set_enabled(true);
  }

  void tick(int times = 1) {
    // Each call stands for one Timer1 event; it gets the whole machine, while the fixture reads
    // results from form1 only.
    for (int i = 0; i < times; ++i) animation_tick(emu.machine);
  }

  // The highlighted pictures, by name in the window's order.
  std::string lit() const {
    // Names come out in picture index order, whatever order a case lists them in, so this string
    // compares directly with names_of; none lit gives "".
    std::string names;
    for (std::size_t i = 0; i < kPictureCount; ++i) {
      if (!emu.machine.form1.pictures[i].highlighted) continue;
      if (!names.empty()) names += ' ';
      names += kPictureNames[i];
    }
    return names;
  }

  TForm1& form() { return emu.machine.form1; }

  test::RecordingHost host;
  Emulator emu;
};

// Marks each id in a vector of flags and then walks the indices, so {im_ip, im_mar} and {im_mar,
// im_ip} give the same string and a repeated id appears once.
std::string names_of(const std::vector<PictureId>& ids) {
  std::vector<bool> on(kPictureCount);
  for (PictureId id : ids) on[static_cast<std::size_t>(id)] = true;
  std::string names;
  for (std::size_t i = 0; i < kPictureCount; ++i) {
    if (!on[i]) continue;
    if (!names.empty()) names += ' ';
    names += kPictureNames[i];
  }
  return names;
}

// One scripted run: the animation name, the two slot texts written before it starts, the lit set
// after each tick, and the expected end. For mar1 the table lists ten lit sets and final_tick 11,
// because the eleventh tick is the one that stops the timer.
struct TraceCase {
  std::string_view name;
  std::string_view slot1;
  std::string_view slot2;
  // The highlighted pictures after each tick before the final one.
  std::vector<std::vector<PictureId>> lit;
  // Must equal the number of lit sets plus one; the test asserts this, so a case with a miscounted
  // table stops at once.
  int final_tick;
  // Slot texts left after the end: alu_plus with slot1 "flag_reg" clears slot1 but keeps "dx" in
  // slot2, reg2 clears both, and mdr3 leaves "ax" and "bx" as written.
  std::string_view slot1_after;
  std::string_view slot2_after;
};

// clang-format off
const TraceCase kTraces[] = {
    {"mar1", "empty", "empty",
     {{im_ip}, {im_ip, im_from_ip}, {im_ip, im_esoterikos_addr}, {im_ip, im_to_mar},
      {im_ip, im_mar}, {im_ip}, {im_ip, im_mar}, {im_ip}, {im_ip, im_mar}, {}},
     11, "empty", "empty"},
    {"alu_plus", "empty", "dx",
     {{alu_plus}, {}, {alu_plus}, {}, {alu_plus}, {}},
     7, "empty", "dx"},
    {"alu_plus", "flag_reg", "dx",
     {{alu_plus}, {}, {alu_plus}, {}, {alu_plus}, {}, {im_flag_reg}, {im_flag_reg},
      {im_flag_reg}, {im_flag_reg}, {im_flag_reg}},
     12, "empty", "dx"},
    {"alu_minus", "ax", "empty",
     {{alu_minus}, {}, {alu_minus}, {}, {alu_minus}, {}, {}, {}, {}, {}, {}},
     12, "empty", "empty"},
    {"reg2", "alu", "dx",
     {{im_alu}, {im_alu, im_from_alu}, {im_alu, im_esoterikos_data}, {im_alu, im_to_cx},
      {im_alu, im_dx}, {im_alu}, {im_alu, im_dx}, {}},
     9, "empty", "empty"},
    {"reg2", "si", "bp",
     {{im_si}, {im_si, im_from_si}, {im_si, im_esoterikos_data}, {im_si, im_to_si},
      {im_bp, im_si}, {im_si}, {im_bp, im_si}, {}},
     9, "empty", "empty"},
    {"mdr2", "bx", "empty",
     {{im_bx}, {im_bx, im_from_ax}, {im_bx, im_esoterikos_data}, {im_bx, im_mdr}, {im_bx},
      {im_bx, im_mdr}, {im_bx}, {im_bx, im_mdr}, {}},
     10, "empty", "empty"},
    {"mdr2", "flag_reg", "empty",
     {{}, {}, {im_esoterikos_data}, {im_mdr}, {}, {im_mdr}, {}, {im_mdr}, {}},
     10, "empty", "empty"},
    {"mdr3", "ax", "bx",
     {{im_mdr}, {im_mdr}, {im_mdr}, {im_mdr}, {im_mdr}, {im_mdr}, {}},
     8, "ax", "bx"},
    {"flag_reg2", "empty", "empty",
     {{im_flag_reg}, {im_flag_reg}, {im_flag_reg}, {im_flag_reg}, {im_flag_reg},
      {im_flag_reg}, {}},
     8, "empty", "empty"},
    {"data_bus2", "empty", "empty",
     {{im_mdr}, {im_mdr, im_to_db}, {im_mdr, im_data_bus}, {im_mdr}, {im_mdr, im_data_bus},
      {im_mdr}, {im_mdr, im_data_bus}, {}},
     9, "empty", "empty"},
    {"alu1", "adr", "empty",
     {{im_adr}, {im_adr, im_esoterikos_data}, {im_adr, im_to_alu}, {im_alu, im_adr},
      {im_adr}, {im_alu, im_adr}, {}},
     8, "empty", "empty"},
    {"alu1", "mdr", "empty",
     {{im_mdr}, {im_mdr, im_esoterikos_data}, {im_mdr, im_to_alu}, {im_alu, im_mdr},
      {im_mdr}, {im_alu, im_mdr}, {}},
     8, "empty", "empty"},
    {"reg1", "di", "empty",
     {{im_mdr}, {im_mdr, im_esoterikos_data}, {im_mdr, im_to_di}, {im_mdr, im_di}, {}},
     6, "empty", "empty"},
    {"alu2", "cx", "empty",
     {{im_cx}, {im_cx, im_from_cx}, {im_cx, im_esoterikos_data}, {im_cx, im_to_alu},
      {im_cx, im_alu}, {im_cx}, {im_cx, im_alu}, {im_cx}, {im_cx, im_alu}, {}},
     11, "empty", "empty"},
    {"mar3", "empty", "empty",
     {{im_ear}, {im_ear, im_from_ear}, {im_ear, im_esoterikos_addr}, {im_ear, im_to_mar},
      {im_ear, im_mar}, {im_ear}, {im_ear, im_mar}, {im_ear}, {im_ear, im_mar}, {}},
     11, "empty", "empty"},
    {"ir2", "empty", "empty",
     {{im_mdr}, {im_mdr, im_esoterikos_data}, {im_mdr, im_to_ir}, {im_ir2, im_mdr}, {im_mdr},
      {im_ir2, im_mdr}, {im_mdr}, {im_ir2, im_mdr}, {}},
     10, "empty", "empty"},
};
// clang-format on

TEST_F(AnimationTest, TracesLightThePicturesOfEachTickAndEndOnTheFinalTick) {
  for (const TraceCase& c : kTraces) {
    SCOPED_TRACE(std::string(c.name) + " " + std::string(c.slot1) + "/" + std::string(c.slot2));
    // Each case starts from the start-up form, so slot texts and highlights from the previous case
    // cannot change this one.
    reset();
    begin(c.name, c.slot1, c.slot2);
    int count = 0;
    for (const auto& expected : c.lit) {
      tick();
      ++count;
      SCOPED_TRACE("tick " + std::to_string(count));
      EXPECT_EQ(lit(), names_of(expected));
      // The tag counts ticks from 1, so it equals the number of ticks taken while the animation
      // plays.
      EXPECT_EQ(form().Timer1.tag, count);
      EXPECT_TRUE(form().Timer1.enabled());
      // Slot 0 holds the playing animation's name for as long as it runs.
      EXPECT_EQ(form().anim_slots[0], c.name);
    }
    tick();
    // With alu_plus and slot1 "flag_reg" this is tick 12; with slot1 "empty" the same animation
    // ends at tick 7, because the five extra ticks lighting im_flag_reg are left out.
    ASSERT_EQ(count + 1, c.final_tick);
    EXPECT_EQ(lit(), "");
    EXPECT_FALSE(form().Timer1.enabled());
    // Ending returns the tag to 0 and slot 0 to "empty", the state in which a new start is
    // expected.
    EXPECT_EQ(form().Timer1.tag, 0);
    EXPECT_EQ(form().anim_slots[0], "empty");
    EXPECT_EQ(form().anim_slots[1], c.slot1_after);
    EXPECT_EQ(form().anim_slots[2], c.slot2_after);
  }
}

TEST_F(AnimationTest, FieldBlinksAlternateTheBackgroundAndEndPlain) {
  // The three fields whose background blinks, each with the animation that blinks it.
  for (FieldId field : {FieldId::e_mdr, FieldId::e_scr_l, FieldId::e_scr_h}) {
    reset();
    const std::string_view name = field == FieldId::e_mdr     ? "mdr3"
                                  : field == FieldId::e_scr_l ? "scr_l"
                                                              : "scr_h";
    SCOPED_TRACE(name);
    begin(name);
    std::string backgrounds;
    // Eight ticks: red on ticks 2, 4 and 6, plain on the others, and the eighth tick stops the
    // timer, which is the final tick of each of these animations.
    for (int i = 1; i <= 8; ++i) {
      tick();
      backgrounds += form().field(field).background == Colour::red ? 'R' : '-';
    }
    EXPECT_EQ(backgrounds, "-R-R-R--");
    EXPECT_FALSE(form().Timer1.enabled());
  }
}

// The carry font is set red before the start so the test can see the player put it back; zero's
// red shows that the player touches carry only.
TEST_F(AnimationTest, FlagReg2SetsTheCarryFontBackAtTickSeven) {
  form().field(FieldId::carry).font = Colour::red;
  form().field(FieldId::zero).font = Colour::red;
  begin("flag_reg2");
  // Six ticks leave carry red; the reset comes on tick 7, one tick before flag_reg2's final tick 8
  // from the trace table.
  tick(6);
  EXPECT_EQ(form().field(FieldId::carry).font, Colour::red);
  tick();
  EXPECT_EQ(form().field(FieldId::carry).font, Colour::normal);
  EXPECT_EQ(form().field(FieldId::zero).font, Colour::red);  // only carry is the player's
  EXPECT_TRUE(form().Timer1.enabled());
  tick();
  EXPECT_FALSE(form().Timer1.enabled());
}

// A second start_animation while mar1 plays must restart the count, or the tag would go on from
// mar1's and, at 10, already be past data_bus1's final tick 5.
TEST_F(AnimationTest, AnAnimationStartedWhileAnotherPlaysStartsFromItsFirstTick) {
  // Cut early, and cut past the new animation's final tick (it would never end otherwise).
  for (int ticks_before : {3, 10}) {
    SCOPED_TRACE(ticks_before);
    reset();
    begin("mar1");
    tick(ticks_before);
    begin("data_bus1");
    // data_bus1 lights the data bus on ticks 1 and 3 only; a non-empty string marks a lit tick.
    const char* expected[] = {"im_data_bus", "", "im_data_bus", ""};
    for (int i = 0; i < 4; ++i) {
      tick();
      EXPECT_EQ(form().Timer1.tag, i + 1);
      EXPECT_EQ(form().picture(im_data_bus).highlighted, *expected[i] != '\0');
      EXPECT_TRUE(form().Timer1.enabled());
    }
    tick();
    EXPECT_EQ(form().Timer1.tag, 0);
    EXPECT_FALSE(form().Timer1.enabled());
    EXPECT_EQ(form().anim_slots[0], "empty");
    // Nothing the cut animation had lit stays lit.
    for (const Picture& picture : form().pictures) EXPECT_FALSE(picture.highlighted);
  }
}

// mar1 is started again and then mar2 within one step, the second time without stopping the timer;
// the first tick after shows tag 1 and im_adr lit, so mar2 plays from its start.
TEST_F(AnimationTest, TwoAnimationsNamedInOneStepPlayTheLaterFromItsStart) {
  begin("mar1");
  tick(4);
  form().Timer1.set_enabled(false);
  start_animation(form(), "mar1");
  form().Timer1.set_enabled(true);
  start_animation(form(), "mar2");
  form().Timer1.set_enabled(true);
  tick();
  EXPECT_EQ(form().Timer1.tag, 1);
  EXPECT_TRUE(form().picture(im_adr).highlighted);
  // Nine more ticks reach tag 10 with the timer still on, and the eleventh ends mar2.
  tick(9);
  EXPECT_TRUE(form().Timer1.enabled());
  tick();
  EXPECT_FALSE(form().Timer1.enabled());
}

// start_animation alone, with the timer left running, still sets the count back: the next tick is
// tag 1 with im_mar lit, and address_bus then ends on its ninth tick.
TEST_F(AnimationTest, StartAnimationResetsTheCountWithoutATimerRestart) {
  begin("mar1");
  tick(7);
  start_animation(form(), "address_bus");
  tick();
  EXPECT_EQ(form().Timer1.tag, 1);
  EXPECT_TRUE(form().picture(im_mar).highlighted);
  tick(7);
  EXPECT_TRUE(form().Timer1.enabled());
  tick();
  EXPECT_FALSE(form().Timer1.enabled());
}

// set_animation_speed restarts Timer1, which the restarts counter shows, yet the tick count is
// kept: tick 5 lights im_mar as in the mar1 trace, and six more ticks reach the final tick 11.
TEST_F(AnimationTest, MovingTheSpeedControlDoesNotRestartTheAnimation) {
  begin("mar1");
  tick(4);
  const unsigned restarts = form().Timer1.restarts();
  set_animation_speed(form(), 1000);
  ASSERT_NE(form().Timer1.restarts(), restarts);
  tick();
  EXPECT_EQ(form().Timer1.tag, 5);
  EXPECT_TRUE(form().picture(im_mar).highlighted);
  tick(6);
  EXPECT_FALSE(form().Timer1.enabled());
}

// Names that differ from a known one by case, a trailing space or emptiness, and the text "empty",
// start nothing: after the first tick forty more change only the tag, the form otherwise compares
// equal, and the timer never stops.
TEST_F(AnimationTest, AnUnknownNameOnlyCounts) {
  for (std::string_view name : {"bogus", "", "empty", "MAR1", "mar1 "}) {
    SCOPED_TRACE(std::string(name));
    reset();
    begin(name, "ax", "dx");
    tick();
    const TForm1 before = form();
    tick(40);
    EXPECT_EQ(form().Timer1.tag, 41);
    EXPECT_TRUE(form().Timer1.enabled());
    TForm1 after = form();
    after.Timer1.tag = before.Timer1.tag;
    EXPECT_TRUE(after == before);
  }
}

// The count stays at INT_MAX instead of wrapping to a negative value, and a negative count starts
// over at 1 on the next tick.
TEST_F(AnimationTest, TheCountStopsAtItsLargestValue) {
  begin("bogus");
  tick();
  form().Timer1.tag = INT_MAX;
  tick();
  EXPECT_EQ(form().Timer1.tag, INT_MAX);
  form().Timer1.tag = -5;
  tick();
  EXPECT_EQ(form().Timer1.tag, 1);
}

// Every animation, with every slot text that selects something different, ends on its final
// tick with every picture and background back to normal.
TEST_F(AnimationTest, EveryAnimationEndsAndLeavesNothingHighlighted) {
  // Seven texts plus the eight registers make fifteen, so each animation is played with 225 slot
  // pairs, including an empty text and an unknown one.
  std::vector<std::string_view> slot_texts = {"empty", "flag_reg", "mdr", "adr", "alu", "", "x"};
  slot_texts.insert(slot_texts.end(), kRegisterSlots.begin(), kRegisterSlots.end());
  for (const Animation& animation : animations()) {
    for (std::string_view slot1 : slot_texts) {
      for (std::string_view slot2 : slot_texts) {
        SCOPED_TRACE(std::string(animation.name) + " " + std::string(slot1) + "/" +
                     std::string(slot2));
        reset();
        begin(animation.name, slot1, slot2);
        // Every ALU operation's animation ends early without a flag change.
        const bool short_alu =
            alu_mark(animation_id(animation.name)) != nullptr && slot1 == "empty";
        const int final_tick = short_alu ? 7 : animation.final_tick;
        int ticks = 0;
        // The cap of 100 ticks turns an animation that never stops into a failed count rather than
        // an endless loop.
        while (form().Timer1.enabled() && ticks < 100) {
          tick();
          ++ticks;
        }
        EXPECT_EQ(ticks, final_tick);
        EXPECT_EQ(lit(), "");
        for (FieldId field : {FieldId::e_mdr, FieldId::e_scr_l, FieldId::e_scr_h})
          EXPECT_EQ(form().field(field).background, Colour::normal);
        EXPECT_EQ(form().anim_slots[0], "empty");
        EXPECT_EQ(form().Timer1.tag, 0);
      }
    }
  }
}

// Several pictures share a file (im_from_cx and im_from_alu both use from_AX), im_from_ear uses
// to_ear, the ALU marks use _inactive and _active, and the last four pictures listed have no file
// in either state.
TEST(PictureFile, NamesFollowTheWindowsFiles) {
  struct Case {
    PictureId id;
    std::string_view normal;
    std::string_view highlighted;
  };
  const Case cases[] = {
      {im_data_bus, "DataBus.BMP", "DataBus_II.BMP"},
      {im_adr_bus, "AddressBus.BMP", "AddressBus_II.BMP"},
      {im_esoterikos_addr, "esoterikos_address.BMP", "esoterikos_address_II.BMP"},
      {im_mdr, "MDRscr.BMP", "MDRscr_II.BMP"},
      {im_ear, "ear.BMP", "ear_II.BMP"},
      {alu_plus, "alu_plus_inactive.BMP", "alu_plus_active.BMP"},
      {alu_minus, "alu_minus_inactive.BMP", "alu_minus_active.BMP"},
      {im_di, "DI.BMP", "DI_II.BMP"},
      {im_from_ear, "to_ear.BMP", "to_ear_II.BMP"},
      {im_from_cx, "from_AX.BMP", "from_AX_II.BMP"},
      {im_from_alu, "from_AX.BMP", "from_AX_II.BMP"},
      {im_to_di, "to_AX.BMP", "to_AX_II.BMP"},
      {im_to_alu, "to_AX.BMP", "to_AX_II.BMP"},
      {im_to_db, "to_db.BMP", "to_db_II.BMP"},
      {im_es, "", ""},
      {im_cs, "", ""},
      {im_to_cs, "", ""},
      {im_from_ds, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(picture_name(c.id));
    EXPECT_EQ(picture_file(c.id, false), c.normal);
    EXPECT_EQ(picture_file(c.id, true), c.highlighted);
  }
}

// For a picture with a file that is not an ALU mark, the highlighted name inserts _II before the
// four-character .BMP suffix: DI.BMP becomes DI_II.BMP.
TEST(PictureFile, EveryOtherHighlightedFileAddsIIBeforeTheExtension) {
  int named = 0;
  for (std::size_t i = 0; i < kPictureCount; ++i) {
    const auto id = static_cast<PictureId>(i);
    const std::string normal(picture_file(id, false));
    if (normal.empty()) continue;
    ++named;
    if (alu_mark(id) != nullptr) continue;
    ASSERT_TRUE(normal.ends_with(".BMP")) << normal;
    EXPECT_EQ(picture_file(id, true), normal.substr(0, normal.size() - 4) + "_II.BMP");
  }
  EXPECT_EQ(named, static_cast<int>(kPictureCount) - 8);  // all but the segment registers
}

}  // namespace
}  // namespace emu

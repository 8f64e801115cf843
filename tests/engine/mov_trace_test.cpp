/*
 * Checks MOV forms against the engine's trace, where each click gives a row of step number,
 * data-bus text and animation name. A short-form load is traced in full, and other loads and a
 * store are traced in part. The MovPaths table then gives, for each class and path, the steps
 * expected, the bytes fetched, the length, an optional set-up callback run after loading and a
 * callback that checks the result. A last test checks that addresses wrap at sixteen bits.
 */
#include <functional>

#include "engine/engine_fixture.h"

namespace emu::test {
namespace {

using T = TraceRow;
using F = FieldId;

// A0 is the short form with no addressing byte, so one click covers steps 10 and 16 and reports
// them as 10+16; the bus column is empty until the first byte is fetched.
TEST_F(EngineTest, MovAlDirectRunsTheShortFormStepByStep) {
  load({{"0100", "MOV AL,[0010]"}}, "0103");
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
      {"25", "00", "mar2"},  // no base: 30 next
      {"30", "00", "address_bus"},
      {"31", "5A", "data_bus1"},
      {"32", "5A", "mdr1"},
      {"33", "5A", "reg1"},
  };
  // clicks(n) returns the rows of n clicks, one row per click here.
  EXPECT_EQ(clicks(static_cast<int>(expected.size())), expected);
  EXPECT_EQ(text(F::e_ip), "0103");
  EXPECT_EQ(text(F::e_a_l), "5A");
  EXPECT_EQ(text(F::e_mar), "0010");
  EXPECT_EQ(f().anim_slots[1], "ax");
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_EQ(f().current_line, 1);
  EXPECT_TRUE(f().Timer1.enabled());
}

// The long form fetches an addressing byte, 8F, at steps 10 and 11; the ALU forms 0200 + BX = 0200
// + 0010 = 0210 at steps 25 to 28 before EAR and MAR take it.
TEST_F(EngineTest, MovClBasedShowsTheAddressingByteAndAddsTheBase) {
  load({{"0100", "MOV CL,[0200+BX]"}}, "0104");
  f().set(F::e_b_h, "00");
  f().set(F::e_b_l, "10");
  cell(0x0210) = "C3";
  const std::vector<T> trace = run_instruction();
  const std::vector<T> from_25 = {
      {"25", "02", "alu1"},      {"26", "02", "alu2"}, {"27", "02", "alu_plus"},
      {"28", "02", "ear1"},      {"29", "02", "mar3"}, {"30", "02", "address_bus"},
      {"31", "C3", "data_bus1"}, {"32", "C3", "mdr1"}, {"33", "C3", "reg1"},
  };
  ASSERT_EQ(trace.size(), 33u);
  // trace[24] is the 25th click, which is step 25 because this path runs one step per click.
  EXPECT_EQ(std::vector<T>(trace.begin() + 24, trace.end()), from_25);
  EXPECT_EQ(trace[9], (T{"10", "8F", "data_bus1"}));
  EXPECT_EQ(trace[10], (T{"11", "8F", "mdr1"}));
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"8A", "8F", "00", "02"}));
  EXPECT_EQ(text(F::alu_in1), "0200");
  EXPECT_EQ(text(F::alu_in2), "0010");
  EXPECT_EQ(text(F::alu_out), "0210");
  EXPECT_EQ(text(F::e_ear), "0210");
  EXPECT_EQ(text(F::e_mar), "0210");
  EXPECT_EQ(text(F::e_c_l), "C3");
  EXPECT_EQ(text(F::e_ip), "0104");
}

// BP 1234 is stored low byte first: 34 goes to 0300 at step 36 and 12 to 0301 at step 42, while
// the bus column keeps 03, the last fetched byte, until the first write.
TEST_F(EngineTest, MovWordStoreOfBpWritesLowThenHighByte) {
  load({{"0100", "MOV [0300],BP"}}, "0104");
  f().set(F::e_bp, "1234");
  const std::vector<T> trace = run_instruction();
  const std::vector<T> from_25 = {
      {"25", "03", "mdr2"},      {"26", "03", "scr_l"},       {"27", "03", "mdr2"},
      {"28", "03", "scr_h"},     {"29", "03", "mar2"},        {"34", "03", "address_bus"},
      {"35", "03", "mdr3"},      {"36", "34", "data_bus2"},   {"37", "34", "adr2"},
      {"38", "34", "mar2"},      {"40", "34", "address_bus"}, {"41", "34", "mdr3"},
      {"42", "12", "data_bus2"},
  };
  ASSERT_EQ(trace.size(), 37u);
  EXPECT_EQ(std::vector<T>(trace.begin() + 24, trace.end()), from_25);
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"89", "2E", "00", "03"}));
  EXPECT_EQ(cell(0x0300), "34");
  EXPECT_EQ(cell(0x0301), "12");
  // ADR ends on the second byte's address, 0300 + 1.
  EXPECT_EQ(text(F::e_adr_h) + text(F::e_adr_l), "0301");
}

// The immediate 1234 is fetched low byte first: 34 into SCR's low half at step 12, 12 into the
// high half at step 18, and both into AX at step 19.
TEST_F(EngineTest, MovAxImmediateFetchesOpcodeAndBothBytes) {
  load({{"0100", "MOV AX,1234"}}, "0103");
  const std::vector<T> trace = run_instruction();
  EXPECT_EQ(steps_of(trace), expand_steps("1-19"));
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"B8", "34", "12"}));
  EXPECT_EQ(trace[11], (T{"12", "34", "scr_l"}));
  EXPECT_EQ(trace[17], (T{"18", "12", "scr_h"}));
  EXPECT_EQ(trace[18], (T{"19", "12", "reg1"}));
  EXPECT_EQ(text(F::e_a_h), "12");
  EXPECT_EQ(text(F::e_a_l), "34");
  EXPECT_EQ(text(F::e_ip), "0103");
}

// One row per class and path: the steps of every call, the instruction bytes, the result.
struct MovCase {
  const char* name;
  ProgramLine line;
  std::function<void(EngineTest&)> set_up;
  // A range list for expand_steps; an entry such as 10+16 is one click that covers both steps.
  const char* steps;
  std::vector<std::string> bytes;
  std::function<void(EngineTest&)> check;
  // Instruction length in bytes, checked as IP minus 0100.
  int length;
  friend void PrintTo(const MovCase& c, std::ostream* os) { *os << c.name; }
};

// Makes cell, f and text public here so the case callbacks, which get an EngineTest&, can reach
// them through P.
class MovPaths : public EngineTest, public ::testing::WithParamInterface<MovCase> {
 public:
  using EngineTest::cell;
  using EngineTest::f;
  using EngineTest::text;
};

TEST_P(MovPaths, StepsBytesAndResult) {
  const MovCase& c = GetParam();
  load({c.line}, "0200");
  // Cases with nothing to preset leave set_up null.
  if (c.set_up) c.set_up(*this);
  const std::vector<T> trace = run_instruction();
  EXPECT_EQ(steps_of(trace), expand_steps(c.steps));
  EXPECT_EQ(fetched_bytes(trace), c.bytes);
  EXPECT_EQ(to_int(text(F::e_ip)) - 0x100, c.length);
  EXPECT_EQ(f().current_line, 1);
  EXPECT_FALSE(f().step_hold);
  c.check(*this);
}

void set_bx(EngineTest& t, const char* h, const char* l) {
  static_cast<MovPaths&>(t).f().set(F::e_b_h, h);
  static_cast<MovPaths&>(t).f().set(F::e_b_l, l);
}
// The cast holds only because the callbacks are called with the running MovPaths test; set_bx
// relies on the same.
MovPaths& P(EngineTest& t) { return static_cast<MovPaths&>(t); }

const MovCase kMovCases[] = {
    {"Mov1DirectNotAl",
     {"0100", "MOV BL,[0200]"},
     [](EngineTest& t) { P(t).cell(0x200) = "77"; },
     "1-25,30-33",
     {"8A", "1E", "00", "02"},
     [](EngineTest& t) { EXPECT_EQ(P(t).text(F::e_b_l), "77"); },
     4},
    {"Mov1AlBasedSi",
     {"0100", "MOV AL,[0200+SI]"},
     [](EngineTest& t) {
       // Effective address 0200 + 0003 = 0203.
       P(t).f().set(F::e_si, "0003");
       P(t).cell(0x203) = "9C";
     },
     "1-33",
     {"8A", "84", "00", "02"},
     [](EngineTest& t) { EXPECT_EQ(P(t).text(F::e_a_l), "9C"); },
     4},
    {"Mov2DirectDx",
     {"0100", "MOV DX,[0300]"},
     [](EngineTest& t) {
       // A word load reads 0300 as the low byte and 0301 as the high, so DX becomes ABCD.
       P(t).cell(0x300) = "CD";
       P(t).cell(0x301) = "AB";
     },
     "1-25,30-35,37-41",
     {"8B", "16", "00", "03"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).text(F::e_d_h), "AB");
       EXPECT_EQ(P(t).text(F::e_d_l), "CD");
       // AH stays 00: only DX is written.
       EXPECT_EQ(P(t).text(F::e_a_h), "00");
       EXPECT_EQ(P(t).f().anim_slots[1], "dx");
     },
     4},
    {"Mov2ShortAx",
     {"0100", "MOV AX,[0300]"},
     [](EngineTest& t) {
       // A1 is the short form with no addressing byte: three bytes, with steps 10 and 16 taken in
       // one click.
       P(t).cell(0x300) = "02";
       P(t).cell(0x301) = "01";
     },
     "1-9,10+16,17-25,30-35,37-41",
     {"A1", "00", "03"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).text(F::e_a_h), "01");
       EXPECT_EQ(P(t).text(F::e_a_l), "02");
     },
     3},
    {"Mov2BasedSiIntoBp",
     {"0100", "MOV BP,[0200+SI]"},
     [](EngineTest& t) {
       // 0200 + 0010 gives 0210 and 0211; EAR is left on the second, 0211.
       P(t).f().set(F::e_si, "0010");
       P(t).cell(0x210) = "78";
       P(t).cell(0x211) = "56";
     },
     "1-34,36-41",
     {"8B", "AC", "00", "02"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).text(F::e_bp), "5678");
       EXPECT_EQ(P(t).text(F::e_ear), "0211");
     },
     4},
    {"Mov3ShortAx",
     {"0100", "MOV [0300],AX"},
     [](EngineTest& t) {
       // AX BEEF is stored as EF at 0300, then BE at 0301.
       P(t).f().set(F::e_a_h, "BE");
       P(t).f().set(F::e_a_l, "EF");
     },
     "1-9,10+16,17-29,34-38,40-42",
     {"A3", "00", "03"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).cell(0x300), "EF");
       EXPECT_EQ(P(t).cell(0x301), "BE");
     },
     3},
    {"Mov3BasedBx",
     {"0100", "MOV [0300+BX],CX"},
     [](EngineTest& t) {
       // BX 0002 gives 0302 for CL's 22 and 0303 for CH's 11.
       set_bx(t, "00", "02");
       P(t).f().set(F::e_c_h, "11");
       P(t).f().set(F::e_c_l, "22");
     },
     "1-37,39-42",
     {"89", "8F", "00", "03"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).cell(0x302), "22");
       EXPECT_EQ(P(t).cell(0x303), "11");
     },
     4},
    {"Mov4SiFromAx",
     {"0100", "MOV SI,AX"},
     [](EngineTest& t) {
       // Register to register reads no memory: two bytes, steps 1 to 13.
       P(t).f().set(F::e_a_h, "12");
       P(t).f().set(F::e_a_l, "34");
     },
     "1-13",
     {"8B", "F0"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).text(F::e_si), "1234");
       EXPECT_EQ(P(t).f().anim_slots[0], "reg2");
       EXPECT_EQ(P(t).f().anim_slots[1], "ax");
       EXPECT_EQ(P(t).f().anim_slots[2], "si");
     },
     2},
    {"Mov4BxFromBp",
     {"0100", "MOV BX,BP"},
     [](EngineTest& t) { P(t).f().set(F::e_bp, "ABCD"); },
     "1-13",
     {"8B", "DD"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).text(F::e_b_h), "AB");
       EXPECT_EQ(P(t).text(F::e_b_l), "CD");
     },
     2},
    {"Mov5ByteDirect",
     {"0100", "MOV BY[0200],7"},
     nullptr,
     "1-29,37,42,50",
     {"C6", "06", "00", "02", "7"},
     [](EngineTest& t) {
       // The byte form writes 0200 only, so 0201 keeps 00; the immediate 7 is stored and fetched
       // as the one digit it was written with.
       EXPECT_EQ(P(t).cell(0x200), "7");
       EXPECT_EQ(P(t).cell(0x201), "00");
     },
     5},
    {"Mov5ByteBased",
     {"0100", "MOV BY[0200+BX],7F"},
     [](EngineTest& t) { set_bx(t, "01", "00"); },
     "1-29,37-42,50",
     {"C6", "87", "00", "02", "7F"},
     [](EngineTest& t) { EXPECT_EQ(P(t).cell(0x300), "7F"); },
     5},
    {"Mov5WordDirect",
     {"0100", "MOV WO[0200],1234"},
     nullptr,
     "1-37,42-46,48-50",
     {"C7", "06", "00", "02", "34", "12"},
     [](EngineTest& t) {
       // The word immediate is stored low byte first: 34 at 0200, 12 at 0201.
       EXPECT_EQ(P(t).cell(0x200), "34");
       EXPECT_EQ(P(t).cell(0x201), "12");
     },
     6},
    {"Mov5WordBased",
     {"0100", "MOV WO[0200+DI],ABCD"},
     [](EngineTest& t) { P(t).f().set(F::e_di, "0020"); },
     "1-45,47-50",
     {"C7", "85", "00", "02", "CD", "AB"},
     [](EngineTest& t) {
       // DI 0020 gives 0220 and 0221.
       EXPECT_EQ(P(t).cell(0x220), "CD");
       EXPECT_EQ(P(t).cell(0x221), "AB");
     },
     6},
    {"Mov7ShortAl",
     {"0100", "MOV [0200],AL"},
     [](EngineTest& t) { P(t).f().set(F::e_a_l, "5E"); },
     "1-9,10+16,17-26,31-32",
     {"A2", "00", "02"},
     [](EngineTest& t) { EXPECT_EQ(P(t).cell(0x200), "5E"); },
     3},
    {"Mov7BasedBp",
     {"0100", "MOV [0200+BP],DH"},
     [](EngineTest& t) {
       // BP 0001 gives 0201 for DH's 4D.
       P(t).f().set(F::e_bp, "0001");
       P(t).f().set(F::e_d_h, "4D");
     },
     "1-32",
     {"88", "B6", "00", "02"},
     [](EngineTest& t) {
       EXPECT_EQ(P(t).cell(0x201), "4D");
       EXPECT_EQ(P(t).f().anim_slots[1], "bp");  // the base, loaded after DH
     },
     4},
    {"Mov8ChFromBh",
     {"0100", "MOV CH,BH"},
     [](EngineTest& t) { set_bx(t, "9A", "00"); },
     "1-13",
     {"8A", "EF"},
     [](EngineTest& t) {
       // Slot 2 names the destination's register pair, CX for CH.
       EXPECT_EQ(P(t).text(F::e_c_h), "9A");
       EXPECT_EQ(P(t).f().anim_slots[2], "cx");
     },
     2},
    {"Mov9DhImmediate",
     {"0100", "MOV DH,5"},
     nullptr,
     "1-12",
     {"B6", "05"},
     [](EngineTest& t) { EXPECT_EQ(P(t).text(F::e_d_h), "05"); },
     2},
};

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(Mov, MovPaths, ::testing::ValuesIn(kMovCases),
                         [](const auto& info) { return std::string(info.param.name); });

// FFF0 + SI 0010 = 10000, which wraps to 0000, so BX is read from 0000 and 0001. The store at FFFF
// puts CX's low byte DD there and its high byte CC at FFFF + 1, which also wraps to 0000, where
// MAR ends.
TEST_F(EngineTest, EffectiveAndSecondByteAddressesWrapTo16Bits) {
  load({{"0100", "MOV BX,[FFF0+SI]"}, {"0104", "MOV [FFFF],CX"}}, "0108");
  f().set(F::e_si, "0010");
  cell(0x0000) = "11";
  cell(0x0001) = "22";
  f().set(F::e_c_h, "CC");
  f().set(F::e_c_l, "DD");
  run_instruction();
  EXPECT_EQ(text(F::alu_out), "0000");
  EXPECT_EQ(text(F::e_b_l), "11");
  EXPECT_EQ(text(F::e_b_h), "22");
  run_instruction();
  EXPECT_EQ(cell(0xFFFF), "DD");
  EXPECT_EQ(cell(0x0000), "CC");
  EXPECT_EQ(text(F::e_mar), "0000");
}

}  // namespace
}  // namespace emu::test

/*
 * Checks how the engine takes jumps: the click-by-click trace of a short JMP, a near JMP with two
 * displacement bytes, and each conditional jump against its flags. A target is looked up among the
 * program's address lines, and current_line is the index of the row that runs next, so the tests
 * read it to see where control went. Other cases cover a target past the last row, duplicate
 * addresses, an address that no row has, and flags changed between the steps that read them.
 */
#include "engine/engine_fixture.h"

namespace emu::test {
namespace {

using T = TraceRow;
using F = FieldId;

// MOV AL,5 takes 0100–0101 and the jump 0102–0103; the data bus column keeps 05, the last byte
// fetched, until the jump's opcode EB arrives at step 4.
TEST_F(EngineTest, ShortJumpLoopsBackToTheFirstRow) {
  load({{"0100", "MOV AL,5"}, {"0102", "JMP 0100"}}, "0104");
  run_instruction();
  const std::vector<T> expected = {
      {"1", "05", "mar1"},       {"2", "05", "address_bus"}, {"3", "05", "ip"},
      {"4", "EB", "data_bus1"},  {"5", "EB", "mdr1"},        {"6", "EB", "ir1"},
      {"7", "EB", "mar1"},       {"8", "EB", "address_bus"}, {"9", "EB", "ip"},
      {"10", "FC", "data_bus1"}, {"11", "FC", "mdr1"},
  };
  std::vector<T> trace;
  for (int i = 0; i < 9; ++i) trace.push_back(click());
  EXPECT_EQ(text(F::e_ip), "0100");  // the target is loaded before the displacement shows
  trace.push_back(click());
  trace.push_back(click());
  EXPECT_EQ(trace, expected);
  // The displacement is the target minus the address after the jump: 0100 − 0104 = −4, fetched as
  // FC and held at sixteen bits as FFFC.
  EXPECT_EQ(f().jump_disp_text, "FFFC");
  EXPECT_EQ(f().current_line, 0);
  EXPECT_EQ(click(), (T{"1", "FC", "mar1"}));
  EXPECT_EQ(text(F::e_mar), "0100");
  // Round and round: the loop keeps going.
  f().set(F::e_a_l, "00");
  // MOV AL,5 takes 12 steps; one was clicked above, so 11 more finish it and AL turns back to 05.
  for (int i = 0; i < 11; ++i) click();
  EXPECT_EQ(text(F::e_a_l), "05");
  EXPECT_EQ(f().current_line, 1);
}

// The explicit JMP2 row gives the three-byte form; its displacement 0180 − 0103 = 007D arrives low
// byte first and stays in SCR.
TEST_F(EngineTest, NearJumpShowsBothDisplacementBytes) {
  load({{"0100", "JMP 0180", {"JMP2", "0180", "", "", "", "", "JMP"}},
        {"0103", "CLC"},
        {"0180", "STC"}},
       "0181");
  const std::vector<T> trace = run_instruction();
  EXPECT_EQ(steps_of(trace), expand_steps("1-18"));
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"E9", "7D", "00"}));
  EXPECT_EQ(trace[8].anim, "ip");
  EXPECT_EQ(text(F::e_ip), "0180");
  EXPECT_EQ(text(F::e_scr_l), "7D");
  EXPECT_EQ(text(F::e_scr_h), "00");
  EXPECT_EQ(f().current_line, 2);
  run_instruction();
  EXPECT_EQ(text(F::carry), "1");  // STC ran, CLC was jumped over
}

// The rows are written into both memos and the instruction table by hand, so index_addresses is
// called before the jump runs; rows sit at 0102 up to 0116, and i = 11 gives the target 0116.
TEST_F(EngineTest, TargetsAreSearchedOverTheWholeAddressColumn) {
  // Twelve lines: the jump targets line 11, beyond the first ten.
  std::vector<ProgramLine> lines;
  lines.push_back({"0100", "JMP 0116"});
  for (int i = 1; i < 12; ++i) lines.push_back({hex4(0x100 + 2 * i), "MOV AL,1"});
  f().Memo1.lines.clear();
  f().Memo2.lines.clear();
  for (std::size_t r = 0; r < lines.size(); ++r) {
    f().Memo1.lines.push_back(lines[r].text);
    f().Memo2.lines.push_back(lines[r].address);
    f().instr_table[r] = lines[r].classified();
  }
  index_addresses(f());
  run_instruction();
  EXPECT_EQ(text(F::e_ip), "0116");
  EXPECT_EQ(f().current_line, 11);
}

// A target equal to the end address counts as found: control moves past the last row, the clicks
// after it change no field, and STC never runs.
TEST_F(EngineTest, JumpToTheAddressAfterTheProgramEndsIt) {
  load({{"0100", "JE 0104"}, {"0102", "STC"}}, "0104");
  f().set(F::zero, "1");
  run_instruction();
  EXPECT_EQ(f().current_line, 2);
  EXPECT_EQ(text(F::e_ip), "0104");
  const TForm1 before = f();
  click();
  click();
  EXPECT_EQ(text(F::carry), "0");
  EXPECT_EQ(f().fields, before.fields);
}

// Two rows share 0104; the jump lands on index 3, the later one.
TEST_F(EngineTest, TheLastOfTwoEqualAddressesIsTheTarget) {
  load({{"0100", "JMP 0104"}, {"0102", "", {}}, {"0104", "STC"}, {"0104", "CMC"}}, "0105");
  run_instruction();
  EXPECT_EQ(f().current_line, 3);
}

// The displacement 0150 − 0102 = 4E is still fetched, but with no row at 0150 IP just moves on to
// 0102.
TEST_F(EngineTest, AJumpWhoseTargetIsNoLineIsNotTaken) {
  load({{"0100", "JMP 0150"}}, "0102");
  const std::vector<T> trace = run_instruction();
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{"EB", "4E"}));
  EXPECT_EQ(text(F::e_ip), "0102");
  EXPECT_EQ(f().current_line, 1);
}

// Each conditional jump, with flags that take it and flags that do not.
struct ConditionCase {
  const char* cls;
  const char* opcode;
  const char* carry;
  const char* zero;
  const char* sign;
  const char* overflow;
  bool taken;
};

void PrintTo(const ConditionCase& c, std::ostream* os) {
  *os << c.cls << (c.taken ? " taken" : " not taken");
}

class ConditionalJumps : public EngineTest, public ::testing::WithParamInterface<ConditionCase> {};

// Every jump goes from 0100 to 0110, so the displacement is 0110 − 0102 = 0E; row 1 at 0102 runs
// next only when the jump is not taken, row 2 at 0110 only when it is.
TEST_P(ConditionalJumps, TakenExactlyWhenTheConditionHolds) {
  const ConditionCase& c = GetParam();
  load({{"0100", std::string(c.cls) + " 0110"}, {"0102", "CLC"}, {"0110", "STC"}}, "0111");
  f().set(F::carry, c.carry);
  f().set(F::zero, c.zero);
  f().set(F::sign, c.sign);
  f().set(F::overflow, c.overflow);
  const std::vector<T> trace = run_instruction();
  EXPECT_EQ(steps_of(trace), expand_steps("1-11"));
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{c.opcode, "0E"}));
  EXPECT_EQ(f().jump_next_address, 0x102);
  EXPECT_EQ(text(F::e_ip), c.taken ? "0110" : "0102");
  EXPECT_EQ(f().current_line, c.taken ? 2 : 1);
}

// The rows show the rules: JA needs carry and zero both 0, JL needs sign unlike overflow, and JG
// needs zero 0 with sign equal to overflow.
const ConditionCase kConditions[] = {
    {"JE", "74", "0", "1", "0", "0", true},   {"JE", "74", "0", "0", "0", "0", false},
    {"JNE", "75", "0", "0", "0", "0", true},  {"JNE", "75", "0", "1", "0", "0", false},
    {"JB", "72", "1", "0", "0", "0", true},   {"JB", "72", "0", "0", "0", "0", false},
    {"JA", "77", "0", "0", "0", "0", true},   {"JA", "77", "0", "1", "0", "0", false},
    {"JA", "77", "1", "0", "0", "0", false},  {"JS", "78", "0", "0", "1", "0", true},
    {"JS", "78", "0", "0", "0", "0", false},  {"JNS", "79", "0", "0", "0", "0", true},
    {"JNS", "79", "0", "0", "1", "0", false}, {"JL", "7C", "0", "0", "1", "0", true},
    {"JL", "7C", "0", "0", "1", "1", false},  {"JG", "7F", "0", "0", "1", "1", true},
    {"JG", "7F", "0", "1", "0", "0", false},  {"JG", "7F", "0", "0", "0", "1", false},
};
INSTANTIATE_TEST_SUITE_P(Jcc, ConditionalJumps, ::testing::ValuesIn(kConditions));

TEST_F(EngineTest, JumpToTheNextLineShowsZeroDisplacement) {
  load({{"0100", "JE 0102", {"JE", "0102", "", "", "", "", "JZ"}}}, "0102");
  EXPECT_EQ(fetched_bytes(run_instruction()), (std::vector<std::string>{"74", "00"}));
}

// Zero is 0 when step 9 runs, so IP gets the fall-through 0102; setting zero to 1 before step 11
// still sends control to row 2, as step 11 reads the flags again.
TEST_F(EngineTest, StepNineAndElevenEachReadTheFlagsTheySee) {
  load({{"0100", "JE 0110"}, {"0102", "CLC"}, {"0110", "STC"}}, "0111");
  f().set(F::zero, "0");
  clicks(9);
  EXPECT_EQ(text(F::e_ip), "0102");  // not taken at step 9
  f().set(F::zero, "1");
  clicks(2);
  EXPECT_EQ(f().current_line, 2);  // taken at step 11
}

}  // namespace
}  // namespace emu::test

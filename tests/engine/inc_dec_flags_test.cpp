/*
 * Checks INC and DEC on word and byte registers, and the carry instructions STC, CLC and CMC,
 * against the engine's per-click trace rows. Each IncDec case loads one line and presets the
 * register and carry. It clicks up to the ALU step to check the ALU's inputs, output and red flag
 * marks, then clicks once more and checks the finished state. Each FlagInstructions case runs a
 * whole one-byte instruction and checks carry and its mark.
 */
#include "engine/engine_fixture.h"
#include "machine/registers.h"

namespace emu::test {
namespace {

using T = TraceRow;
using F = FieldId;

// One INC or DEC case: cls is the expected instruction class, whose first three characters give
// the mnemonic; alu_out is the ALU output field and after is the register's text once the
// instruction ends.
struct IncDecCase {
  const char* name;
  const char* cls;
  const char* reg;
  const char* before;  // the register's text
  std::vector<std::string> bytes;
  const char* alu_out;
  const char* after;
  const char* overflow;
  const char* sign;
  const char* zero;
  friend void PrintTo(const IncDecCase& c, std::ostream* os) { *os << c.name; }
};

class IncDec : public EngineTest, public ::testing::WithParamInterface<IncDecCase> {};

TEST_P(IncDec, ResultFlagsAndMarks) {
  const IncDecCase& c = GetParam();
  const std::string mnemonic = std::string(c.cls).substr(0, 3);
  load({{"0100", mnemonic + " " + c.reg}}, "0102");
  ASSERT_EQ(f().instr_table[0][Column::instr_class], c.cls);
  const RegisterEntry* reg = find_register(c.reg);
  ASSERT_NE(reg, nullptr);
  write_register(f(), *reg, c.before);
  // Carry starts at 1 so the final check shows that INC and DEC leave it as it was.
  f().set(F::carry, "1");
  const bool word = reg->word;
  // The word form is one opcode byte and the byte form two (FE and a second byte), so the byte
  // form's ALU step comes later: 14 against 8.
  const int alu_step = word ? 8 : 14;

  std::vector<T> trace;
  while (f().micro_step + 1 < alu_step) trace.push_back(click());
  trace.push_back(click());  // the ALU step
  EXPECT_EQ(trace.back(), (T{std::to_string(alu_step), trace.back().db,
                             mnemonic == "INC" ? "alu_plus" : "alu_minus"}));
  EXPECT_EQ(text(F::alu_in1), c.before);
  EXPECT_EQ(text(F::alu_in2), word ? "0001" : "01");
  // Byte results show at four digits, with the high byte following bit 7 of the low one: 7F + 01
  // gives FF80, and AL keeps only 80.
  EXPECT_EQ(text(F::alu_out), c.alu_out);
  EXPECT_EQ(f().anim_slots[1], "flag_reg");
  // A flag the step changed is red until the last step; carry is never touched.
  EXPECT_EQ(f().field(F::overflow).font == Colour::red, std::string(c.overflow) == "1");
  EXPECT_EQ(f().field(F::sign).font == Colour::red, std::string(c.sign) == "1");
  EXPECT_EQ(f().field(F::zero).font == Colour::red, std::string(c.zero) == "1");
  EXPECT_EQ(f().field(F::carry).font, Colour::normal);

  trace.push_back(click());
  EXPECT_EQ(trace.back().anim, "reg2");
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_EQ(fetched_bytes(trace), c.bytes);
  // IP moves by the instruction length: 1 byte for the word form, 2 for the byte form.
  EXPECT_EQ(to_int(text(F::e_ip)) - 0x100, word ? 1 : 2);
  EXPECT_EQ(read_register(f(), *reg), c.after);
  EXPECT_EQ(text(F::overflow), c.overflow);
  EXPECT_EQ(text(F::sign), c.sign);
  EXPECT_EQ(text(F::zero), c.zero);
  EXPECT_EQ(text(F::carry), "1");
  EXPECT_EQ(f().anim_slots[1], "alu");
  EXPECT_EQ(f().anim_slots[2], reg->pair);
  for (FieldId flag : kMarkedFlags) EXPECT_EQ(f().field(flag).font, Colour::normal);
}

// 7FFF + 1 sets overflow and sign because a positive word turns negative; 8000 − 1 sets overflow
// only, since 7FFF is positive and nonzero.
const IncDecCase kIncDec[] = {
    {"IncAx00FF", "INC_1", "AX", "00FF", {"40"}, "0100", "0100", "0", "0", "0"},
    {"IncAx7FFF", "INC_1", "AX", "7FFF", {"40"}, "8000", "8000", "1", "1", "0"},
    {"IncAxFFFF", "INC_1", "AX", "FFFF", {"40"}, "0000", "0000", "0", "0", "1"},
    {"DecBx0000", "DEC_1", "BX", "0000", {"4B"}, "FFFF", "FFFF", "0", "1", "0"},
    {"DecSi8000", "DEC_1", "SI", "8000", {"4E"}, "7FFF", "7FFF", "1", "0", "0"},
    {"IncDi1234", "INC_1", "DI", "1234", {"47"}, "1235", "1235", "0", "0", "0"},
    {"IncAl7F", "INC_2", "AL", "7F", {"FE", "C0"}, "FF80", "80", "1", "1", "0"},
    {"IncAlFF", "INC_2", "AL", "FF", {"FE", "C0"}, "0000", "00", "0", "0", "1"},
    {"DecCh00", "DEC_2", "CH", "00", {"FE", "CD"}, "FFFF", "FF", "0", "1", "0"},
    {"DecDl80", "DEC_2", "DL", "80", {"FE", "CA"}, "007F", "7F", "1", "0", "0"},
    {"DecBh05", "DEC_2", "BH", "05", {"FE", "CF"}, "0004", "04", "0", "0", "0"},
};
INSTANTIATE_TEST_SUITE_P(Alu, IncDec, ::testing::ValuesIn(kIncDec),
                         [](const auto& info) { return std::string(info.param.name); });

// The first INC takes 7FFF to 8000 and sets overflow; the second takes 8000 to 8001, which does
// not overflow, so overflow is cleared rather than left over.
TEST_F(EngineTest, AnIncThatDoesNotOverflowClearsOverflow) {
  load({{"0100", "INC AX"}, {"0101", "INC AX"}}, "0102");
  f().set(F::e_a_h, "7F");
  f().set(F::e_a_l, "FF");
  run_instruction();
  EXPECT_EQ(text(F::overflow), "1");
  run_instruction();
  EXPECT_EQ(text(F::overflow), "0");
  EXPECT_EQ(text(F::e_a_l), "01");
}

struct FlagCase {
  const char* mnemonic;
  const char* opcode;
  const char* carry_before;
  const char* carry_after;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << c.mnemonic << " with carry " << c.carry_before;
}

class FlagInstructions : public EngineTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagInstructions, SetCarryAndMarkAChange) {
  const FlagCase& c = GetParam();
  // Every case is loaded with the same explicit row, CLC in its first entry and the mnemonic in
  // its last.
  load({{"0100", c.mnemonic, {"CLC", "", "", "", "", "", c.mnemonic}}}, "0101");
  f().set(F::carry, c.carry_before);
  const std::vector<T> trace = run_instruction();
  EXPECT_EQ(steps_of(trace), expand_steps("1-7"));
  EXPECT_EQ(fetched_bytes(trace), (std::vector<std::string>{c.opcode}));
  EXPECT_EQ(trace.back(), (T{"7", c.opcode, "flag_reg2"}));
  EXPECT_EQ(text(F::carry), c.carry_after);
  // Red marks a change only: setting carry to the value it already has leaves the normal font.
  EXPECT_EQ(f().field(F::carry).font,
            std::string(c.carry_before) != c.carry_after ? Colour::red : Colour::normal);
  EXPECT_EQ(text(F::e_ip), "0101");
}

const FlagCase kFlagCases[] = {
    {"STC", "F9", "0", "1"}, {"STC", "F9", "1", "1"}, {"CLC", "F8", "1", "0"},
    {"CLC", "F8", "0", "0"}, {"CMC", "F5", "0", "1"}, {"CMC", "F5", "1", "0"},
};
INSTANTIATE_TEST_SUITE_P(Carry, FlagInstructions, ::testing::ValuesIn(kFlagCases));

// Carry must start at 0 for the first CMC to give 1; resetting the font between the runs shows
// that the second change is marked again on its own.
TEST_F(EngineTest, CmcTwiceReturnsCarryAndMarksEachChange) {
  load({{"0100", "CMC"}, {"0101", "CMC"}}, "0102");
  run_instruction();
  EXPECT_EQ(text(F::carry), "1");
  f().field(F::carry).font = Colour::normal;  // as the flag_reg2 animation does
  run_instruction();
  EXPECT_EQ(text(F::carry), "0");
  EXPECT_EQ(f().field(F::carry).font, Colour::red);
}

}  // namespace
}  // namespace emu::test

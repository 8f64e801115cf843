/*
 * Tests classify_line, which takes one canonical assembler line and the address it would sit at,
 * and returns a verdict, a filled instruction row and a byte length. It also tests the helpers
 * split_line, fit_jump and row_length. Accepted lines are checked against the whole expected row
 * and length. row_length must agree with the length classify_line reports, so the length can be
 * rebuilt from the row alone. Refused lines must return the named verdict, an empty row and a
 * length of zero. A seeded random run requires only that no line throws and that an accepted line
 * has a class and a length.
 */
#include "assembler/line_classifier.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace emu {
namespace {

// One line the classifier must accept: the text, the address it is classified at (which decides
// short or near for JMP), the whole expected row and the byte length.
struct AcceptedCase {
  std::string line;
  std::int32_t address;
  // The mnemonic column stays empty for MOV rows. For the other families it holds the typed
  // mnemonic, which is how SBB, CMP, STC or JZ are told apart from the row whose class they share.
  InstrRow row;  // instr_class, op1, base1, op2, base2, size_prefix, mnemonic
  int length;
};

// Makes gtest show the line text in a failing parameter's output instead of a byte dump of the
// struct.
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.line; }

// In the MOV cases, AL or AX with a plain address takes 3 bytes, while another register or an
// added base register takes 4. Addresses are padded to four digits ([5] gives 0005, [20+DI] gives
// 0020). Register immediates are always padded to four digits (AL,7 gives 0007). An immediate into
// memory keeps its digits as typed after BY but is padded after WO.
class AcceptedLines : public testing::TestWithParam<AcceptedCase> {};

// The ASSERT stops the test before comparing rows when the verdict is wrong. The last check
// requires row_length to give the same length from the row alone: for example MOV_1 with AL and no
// base gives 3, and with BL gives 4.
TEST_P(AcceptedLines, FillTheRowAndGiveTheLength) {
  const AcceptedCase& c = GetParam();
  const Classified result = classify_line(c.line, c.address);
  ASSERT_EQ(result.verdict, Verdict::accepted) << c.line;
  EXPECT_EQ(result.row, c.row) << c.line;
  EXPECT_EQ(result.length, c.length) << c.line;
  EXPECT_EQ(row_length(result.row), c.length) << c.line;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MovFamily, AcceptedLines, testing::Values(
    AcceptedCase{"MOV AL,[0010]",     0x100, {"MOV_1", "AL", "", "0010", "", "", ""}, 3},
    AcceptedCase{"MOV BL,[0010]",     0x100, {"MOV_1", "BL", "", "0010", "", "", ""}, 4},
    AcceptedCase{"MOV AL,[0010+BX]",  0x100, {"MOV_1", "AL", "", "0010", "BX", "", ""}, 4},
    AcceptedCase{"MOV AL,[5]",        0x100, {"MOV_1", "AL", "", "0005", "", "", ""}, 3},
    AcceptedCase{"MOV AX,[0010]",     0x100, {"MOV_2", "AX", "", "0010", "", "", ""}, 3},
    AcceptedCase{"MOV SI,[0010]",     0x100, {"MOV_2", "SI", "", "0010", "", "", ""}, 4},
    AcceptedCase{"MOV AX,[0+BX]",     0x100, {"MOV_2", "AX", "", "0000", "BX", "", ""}, 4},
    AcceptedCase{"MOV [0200],AX",     0x100, {"MOV_3", "0200", "", "AX", "", "", ""}, 3},
    AcceptedCase{"MOV [0200],DX",     0x100, {"MOV_3", "0200", "", "DX", "", "", ""}, 4},
    AcceptedCase{"MOV [20+DI],AX",    0x100, {"MOV_3", "0020", "DI", "AX", "", "", ""}, 4},
    AcceptedCase{"MOV AX,AX",         0x100, {"MOV_4", "AX", "", "AX", "", "", ""}, 2},
    AcceptedCase{"MOV SI,AX",         0x100, {"MOV_4", "SI", "", "AX", "", "", ""}, 2},
    AcceptedCase{"MOV BY[0200],5",    0x100, {"MOV_5", "0200", "", "5", "", "BY", ""}, 5},
    AcceptedCase{"MOV BY[0200],12",   0x100, {"MOV_5", "0200", "", "12", "", "BY", ""}, 5},
    AcceptedCase{"MOV WO[0200],5",    0x100, {"MOV_5", "0200", "", "0005", "", "WO", ""}, 6},
    AcceptedCase{"MOV WO[0200],123",  0x100, {"MOV_5", "0200", "", "0123", "", "WO", ""}, 6},
    AcceptedCase{"MOV BY[1+BP],7",    0x100, {"MOV_5", "0001", "BP", "7", "", "BY", ""}, 5},
    AcceptedCase{"MOV AX,1234",       0x100, {"MOV_6", "AX", "", "1234", "", "", ""}, 3},
    AcceptedCase{"MOV SP,F",          0x100, {"MOV_6", "SP", "", "000F", "", "", ""}, 3},
    AcceptedCase{"MOV [0200],AL",     0x100, {"MOV_7", "0200", "", "AL", "", "", ""}, 3},
    AcceptedCase{"MOV [0200],CH",     0x100, {"MOV_7", "0200", "", "CH", "", "", ""}, 4},
    AcceptedCase{"MOV [0200+SI],AL",  0x100, {"MOV_7", "0200", "SI", "AL", "", "", ""}, 4},
    AcceptedCase{"MOV AL,BL",         0x100, {"MOV_8", "AL", "", "BL", "", "", ""}, 2},
    AcceptedCase{"MOV AL,7",          0x100, {"MOV_9", "AL", "", "0007", "", "", ""}, 2},
    AcceptedCase{"MOV DH,FF",         0x100, {"MOV_9", "DH", "", "00FF", "", "", ""}, 2}));

// Here the accumulator saves a byte only with an immediate: SUB AX,1 takes 3 bytes but SUB CX,1
// takes 4, and SUB AL,1 takes 2 but SUB BL,1 takes 3. SUB AL,[0010] takes 4 like any other
// register. The class number follows MOV's numbering of operand shapes, and the mnemonic column
// tells SUB, SBB and CMP (or ADD and ADC) apart.
INSTANTIATE_TEST_SUITE_P(SubAndAddFamilies, AcceptedLines, testing::Values(
    AcceptedCase{"SUB AL,[0010]",     0x100, {"SUB_1", "AL", "", "0010", "", "", "SUB"}, 4},
    AcceptedCase{"SBB AX,[0010+SI]",  0x100, {"SUB_2", "AX", "", "0010", "SI", "", "SBB"}, 4},
    AcceptedCase{"CMP [0010],AX",     0x100, {"SUB_3", "0010", "", "AX", "", "", "CMP"}, 4},
    AcceptedCase{"SUB BX,BX",         0x100, {"SUB_4", "BX", "", "BX", "", "", "SUB"}, 2},
    AcceptedCase{"SUB BY[0200],7F",   0x100, {"SUB_5", "0200", "", "7F", "", "BY", "SUB"}, 5},
    AcceptedCase{"CMP WO[0200+BX],1", 0x100, {"SUB_5", "0200", "BX", "0001", "", "WO", "CMP"}, 6},
    AcceptedCase{"SUB AX,1",          0x100, {"SUB_6", "AX", "", "0001", "", "", "SUB"}, 3},
    AcceptedCase{"SUB CX,1",          0x100, {"SUB_6", "CX", "", "0001", "", "", "SUB"}, 4},
    AcceptedCase{"SBB [0010],AL",     0x100, {"SUB_7", "0010", "", "AL", "", "", "SBB"}, 4},
    AcceptedCase{"CMP AL,AH",         0x100, {"SUB_8", "AL", "", "AH", "", "", "CMP"}, 2},
    AcceptedCase{"SUB AL,1",          0x100, {"SUB_9", "AL", "", "0001", "", "", "SUB"}, 2},
    AcceptedCase{"SUB BL,1",          0x100, {"SUB_9", "BL", "", "0001", "", "", "SUB"}, 3},
    AcceptedCase{"ADD BH,[0+DI]",     0x100, {"ADD_1", "BH", "", "0000", "DI", "", "ADD"}, 4},
    AcceptedCase{"ADC DX,[0010]",     0x100, {"ADD_2", "DX", "", "0010", "", "", "ADC"}, 4},
    AcceptedCase{"ADD [0010],AX",     0x100, {"ADD_3", "0010", "", "AX", "", "", "ADD"}, 4},
    AcceptedCase{"ADD AX,BX",         0x100, {"ADD_4", "AX", "", "BX", "", "", "ADD"}, 2},
    AcceptedCase{"ADD WO[0200],FFFF", 0x100, {"ADD_5", "0200", "", "FFFF", "", "WO", "ADD"}, 6},
    AcceptedCase{"ADC AX,1234",       0x100, {"ADD_6", "AX", "", "1234", "", "", "ADC"}, 3},
    AcceptedCase{"ADD SI,1234",       0x100, {"ADD_6", "SI", "", "1234", "", "", "ADD"}, 4},
    AcceptedCase{"ADD [0010+BP],DL",  0x100, {"ADD_7", "0010", "BP", "DL", "", "", "ADD"}, 4},
    AcceptedCase{"ADC CL,CH",         0x100, {"ADD_8", "CL", "", "CH", "", "", "ADC"}, 2},
    AcceptedCase{"ADD AL,7",          0x100, {"ADD_9", "AL", "", "0007", "", "", "ADD"}, 2},
    AcceptedCase{"ADD AH,7",          0x100, {"ADD_9", "AH", "", "0007", "", "", "ADD"}, 3}));

// JMP is JMP1 (2 bytes) when the target minus (address+2) fits a signed byte, and JMP2 (3 bytes)
// otherwise. From 0x100, 0x181-0x102=127 fits but 0x182 gives 128. From 0x200, 0x182-0x202=-128
// fits but 0x181 gives -129. Conditional jumps have only the 2-byte form. INC or DEC of a word
// register takes 1 byte, and of a byte register 2.
INSTANTIATE_TEST_SUITE_P(JumpsFlagsIncDec, AcceptedLines, testing::Values(
    AcceptedCase{"JMP 0181", 0x100, {"JMP1", "0181", "", "", "", "", "JMP"}, 2},
    AcceptedCase{"JMP 0182", 0x100, {"JMP2", "0182", "", "", "", "", "JMP"}, 3},
    AcceptedCase{"JMP 0182", 0x200, {"JMP1", "0182", "", "", "", "", "JMP"}, 2},
    AcceptedCase{"JMP 0181", 0x200, {"JMP2", "0181", "", "", "", "", "JMP"}, 3},
    AcceptedCase{"JMP 0200", 0x200, {"JMP1", "0200", "", "", "", "", "JMP"}, 2},
    AcceptedCase{"JMP 5",    0x100, {"JMP2", "0005", "", "", "", "", "JMP"}, 3},
    AcceptedCase{"JE 0181",  0x100, {"JE", "0181", "", "", "", "", "JE"}, 2},
    AcceptedCase{"JZ 0110",  0x100, {"JE", "0110", "", "", "", "", "JZ"}, 2},
    AcceptedCase{"JNE 0100", 0x100, {"JNE", "0100", "", "", "", "", "JNE"}, 2},
    AcceptedCase{"JNZ 0182", 0x200, {"JNE", "0182", "", "", "", "", "JNZ"}, 2},
    AcceptedCase{"JL 0100",  0x100, {"JL", "0100", "", "", "", "", "JL"}, 2},
    AcceptedCase{"JNGE 0100",0x100, {"JL", "0100", "", "", "", "", "JNGE"}, 2},
    AcceptedCase{"JG 0100",  0x100, {"JG", "0100", "", "", "", "", "JG"}, 2},
    AcceptedCase{"JB 0100",  0x100, {"JB", "0100", "", "", "", "", "JB"}, 2},
    AcceptedCase{"JA 0100",  0x100, {"JA", "0100", "", "", "", "", "JA"}, 2},
    AcceptedCase{"JS 0100",  0x100, {"JS", "0100", "", "", "", "", "JS"}, 2},
    AcceptedCase{"JNS 0100", 0x100, {"JNS", "0100", "", "", "", "", "JNS"}, 2},
    AcceptedCase{"CLC",      0x100, {"CLC", "", "", "", "", "", "CLC"}, 1},
    AcceptedCase{"STC",      0x100, {"CLC", "", "", "", "", "", "STC"}, 1},
    AcceptedCase{"CMC",      0x100, {"CLC", "", "", "", "", "", "CMC"}, 1},
    AcceptedCase{"INC AX",   0x100, {"INC_1", "AX", "", "", "", "", "INC"}, 1},
    AcceptedCase{"INC SP",   0x100, {"INC_1", "SP", "", "", "", "", "INC"}, 1},
    AcceptedCase{"INC AL",   0x100, {"INC_2", "AL", "", "", "", "", "INC"}, 2},
    AcceptedCase{"DEC DI",   0x100, {"DEC_1", "DI", "", "", "", "", "DEC"}, 1},
    AcceptedCase{"DEC DL",   0x100, {"DEC_2", "DL", "", "", "", "", "DEC"}, 2}));
// clang-format on

struct RefusedCase {
  std::string line;
  Verdict verdict;
  // Defaults to 0x100, so only the reach cases need to give an address.
  std::int32_t address = 0x100;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.line; }

class RefusedLines : public testing::TestWithParam<RefusedCase> {};

// For every verdict other than accepted, the row must equal a default InstrRow and the length must
// be 0.
TEST_P(RefusedLines, LeaveTheRowEmpty) {
  const RefusedCase& c = GetParam();
  const Classified result = classify_line(c.line, c.address);
  EXPECT_EQ(result.verdict, c.verdict) << c.line;
  EXPECT_EQ(result.row, InstrRow{}) << c.line;
  EXPECT_EQ(result.length, 0) << c.line;
}

// The classifier reads only canonical text. Lowercase is an unknown instruction, and any extra
// space breaks the match: MOV AX, BX is no_rule, while CLC with a trailing space counts as having
// an operand. A memory destination with an immediate needs BY or WO written directly against the
// bracket.
INSTANTIATE_TEST_SUITE_P(
    Syntax, RefusedLines,
    testing::Values(
        RefusedCase{"mov ax,bx", Verdict::unknown_instruction}, RefusedCase{"MOV AX, BX", Verdict::no_rule},
        RefusedCase{"MOV  AX,BX", Verdict::no_rule}, RefusedCase{"MOV AX,BX ", Verdict::no_rule},
        RefusedCase{"MOV AL,AL", Verdict::no_rule}, RefusedCase{"SUB BL,BL", Verdict::no_rule},
        RefusedCase{"ADD DH,DH", Verdict::no_rule}, RefusedCase{"MOV AX,[BX]", Verdict::no_rule},
        RefusedCase{"MOV AL,BX", Verdict::sizes_differ}, RefusedCase{"MOV AX,BL", Verdict::sizes_differ},
        RefusedCase{"MOV AL,100", Verdict::immediate_too_long}, RefusedCase{"MOV AX,12345", Verdict::immediate_too_long},
        RefusedCase{"MOV [0010],[0020]", Verdict::no_rule},
        RefusedCase{"MOV [0010],5", Verdict::no_rule},
        RefusedCase{"MOV AX,BX,CX", Verdict::no_rule}, RefusedCase{"MOV,AX BX", Verdict::unknown_instruction},
        RefusedCase{"MOV AX", Verdict::wrong_operand_count}, RefusedCase{"MOV", Verdict::wrong_operand_count},
        RefusedCase{",", Verdict::unknown_instruction}, RefusedCase{"", Verdict::unknown_instruction},
        RefusedCase{" ", Verdict::unknown_instruction}, RefusedCase{"CLC ", Verdict::wrong_operand_count},
        RefusedCase{"CLC,", Verdict::unknown_instruction}, RefusedCase{"clc", Verdict::unknown_instruction},
        RefusedCase{"HLT", Verdict::unknown_instruction}, RefusedCase{"JMP 0100 ", Verdict::no_rule},
        RefusedCase{"JMP 0100,", Verdict::wrong_operand_count}, RefusedCase{"JMP 12345", Verdict::address_too_large},
        RefusedCase{"JE", Verdict::wrong_operand_count}, RefusedCase{"INC CS", Verdict::segment_register},
        RefusedCase{"INC AX,", Verdict::wrong_operand_count}, RefusedCase{"INC [0010]", Verdict::no_rule},
        RefusedCase{"DEC ", Verdict::wrong_operand_count}, RefusedCase{"MOV BY[0200],12345", Verdict::immediate_too_long},
        RefusedCase{"MOV BY [0200],1", Verdict::no_rule}));

// The segment registers have no datapath in the engine: refused in every form, for that.
INSTANTIATE_TEST_SUITE_P(SegmentRegisters, RefusedLines,
                         testing::Values(RefusedCase{"MOV ES,[0100]", Verdict::segment_register},
                                         RefusedCase{"MOV [0100],DS", Verdict::segment_register},
                                         RefusedCase{"MOV ES,AX", Verdict::segment_register},
                                         RefusedCase{"MOV SS,1234", Verdict::segment_register},
                                         RefusedCase{"ADD DS,[0010]", Verdict::segment_register},
                                         RefusedCase{"SUB AX,ES", Verdict::segment_register},
                                         RefusedCase{"INC ES", Verdict::segment_register},
                                         RefusedCase{"DEC SS", Verdict::segment_register},
                                         RefusedCase{"MOV CS,AX", Verdict::segment_register}));

// Conditional reach uses the JMP1 rule with no near fallback. JE 0182 from 0x100 gives
// 0x182-0x102=128, JNZ 0181 from 0x200 gives -129, and JS 0000 from 0x100 gives -258. A BY
// immediate is limited to two digits by count, so 0FF is refused even though its value fits a
// byte.
INSTANTIATE_TEST_SUITE_P(
    ReachAndImmediates, RefusedLines,
    testing::Values(RefusedCase{"JE 0182", Verdict::out_of_reach, 0x100},
                    RefusedCase{"JNZ 0181", Verdict::out_of_reach, 0x200},
                    RefusedCase{"JS 0000", Verdict::out_of_reach, 0x100},
                    RefusedCase{"MOV BY[0200],123", Verdict::immediate_too_long},
                    RefusedCase{"SUB BY[0200+BX],100", Verdict::immediate_too_long},
                    RefusedCase{"ADC BY[0200],0FF", Verdict::immediate_too_long}));

// The split uses the first space and the first comma. The mnemonic is the text before the space,
// second is the text after the comma, and first is what lies between, which is empty when the
// comma comes first. With a comma but no space, as in AB,C, the mnemonic and second both come back
// empty.
TEST(SplitLine, TakesTheFirstSpaceAndTheFirstComma) {
  auto parts = split_line("MOV AX,BX");
  EXPECT_EQ(parts.mnemonic, "MOV");
  EXPECT_EQ(parts.first, "AX");
  EXPECT_EQ(parts.second, "BX");
  // Without a comma, everything after the first space is one operand, inner spaces included.
  parts = split_line("JMP 0100 X");
  EXPECT_EQ(parts.first, "0100 X");
  EXPECT_EQ(parts.second, "");
  parts = split_line("MOV ,BX");
  EXPECT_EQ(parts.first, "");
  EXPECT_EQ(parts.second, "BX");
  parts = split_line("A,B C");  // the comma before the space
  EXPECT_EQ(parts.mnemonic, "A,B");
  EXPECT_EQ(parts.first, "");
  EXPECT_EQ(parts.second, "B C");
  parts = split_line("AB,C");
  EXPECT_EQ(parts.mnemonic, "");
  EXPECT_EQ(parts.second, "");
}

// fit_jump re-decides a row for a new address and reports whether it can stay. JMP 0181 at 0xFF
// gives 0x181-0x101=128, so it turns near (JMP2), and at 0x100 it goes back to short. JE 0181 fits
// at 0x100 (127) and 0x1FF (-128) but not at 0xFF (128) or 0x200 (-129). A row of another class is
// left unchanged and gives true.
TEST(FitJump, ChoosesShortOrNearAndDropsConditionalsOutOfReach) {
  InstrRow jmp = classify_line("JMP 0181", 0x100).row;
  EXPECT_TRUE(fit_jump(jmp, 0xFF));  // 130 bytes ahead
  EXPECT_EQ(jmp[Column::instr_class], "JMP2");
  EXPECT_TRUE(fit_jump(jmp, 0x100));
  EXPECT_EQ(jmp[Column::instr_class], "JMP1");

  InstrRow je = classify_line("JE 0181", 0x100).row;
  EXPECT_TRUE(fit_jump(je, 0x100));
  EXPECT_FALSE(fit_jump(je, 0xFF));
  EXPECT_FALSE(fit_jump(je, 0x200));
  EXPECT_TRUE(fit_jump(je, 0x1FF));

  InstrRow mov = classify_line("MOV AX,1234", 0x100).row;
  EXPECT_TRUE(fit_jump(mov, 0x9000));
  EXPECT_EQ(mov[Column::instr_class], "MOV_6");
}

// An unknown class name such as MOV_0 or XYZ gives 0, as an empty row does.
TEST(RowLength, IsZeroForARowWithoutAClass) {
  EXPECT_EQ(row_length(InstrRow{}), 0);
  EXPECT_EQ(row_length(InstrRow{"MOV_0"}), 0);
  EXPECT_EQ(row_length(InstrRow{"XYZ"}), 0);
}

// Lines made of the characters the rules look at: whatever comes out, nothing throws and
// an accepted line always has a class and a length.
TEST(ClassifyLine, AnyLineGivesAVerdictWithoutThrowing) {
  // Built from the letters of the mnemonics, registers and size prefixes, plus brackets, plus
  // sign, comma, space and hex digits, so random lines are mostly made of the tokens the rules
  // read.
  constexpr std::string_view kAlphabet = "MOVSUBADCJMPZNEGLXHIWY[]+, 0123456789F\x01";
  // The fixed seed makes every run try the same 20000 lines, so a failure reproduces.
  std::mt19937 random(8088);
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    // Line lengths run from 0 to 17 characters.
    const int size = static_cast<int>(random() % 18);
    for (int i = 0; i < size; ++i) line += kAlphabet[random() % kAlphabet.size()];
    Classified result;
    // Addresses cover the whole range 0 to 0xFFFF, so jump reach is tried near both ends.
    ASSERT_NO_THROW(result = classify_line(line, static_cast<std::int32_t>(random() % 0x10000)))
        << line;
    // Only accepted lines have their content checked.
    if (result.verdict == Verdict::accepted) {
      EXPECT_FALSE(result.row[Column::instr_class].empty()) << line;
      EXPECT_GT(result.length, 0) << line;
    }
  }
}

}  // namespace
}  // namespace emu

/*
 * Runs one line for each class form of the subtract and add families. It checks the exact step
 * numbers the engine performs, the number of calls, that the instruction finishes, and how far IP
 * advances. Each PathCase gives its expected steps as ranges flattened by path, and a call count
 * that is lower than the step count when one call performs two steps.
 */
#include "engine/add_subtract_paths.h"
#include "machine/hex.h"

namespace emu::test {
namespace {

// steps lists every step number in order; calls is the expected number of trace rows.
struct PathCase {
  const char* name;
  const char* text;
  std::vector<int> steps;
  int calls;
};

// gtest uses this to print a case by its name instead of its raw bytes in failure messages.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ClassPaths : public ArithmeticTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ClassPaths, StepsAndCallsFollowTheClassTable) {
  const PathCase& c = GetParam();
  set(FieldId::e_b_l, "10");
  const std::vector<TraceRow> trace = run(c.text);
  EXPECT_EQ(performed(trace), c.steps);
  // For example, SUB_2 direct has 25+6+9=40 steps but 39 calls, since one call performs two steps
  // together.
  EXPECT_EQ(static_cast<int>(trace.size()), c.calls);
  // micro_step at 0 and current_line at 1 show that the single loaded line ran to its end.
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_EQ(f().current_line, 1);
  // One fetch_address run per instruction byte.
  const InstrRow& r = f().instr_table[0];
  const std::string& cls = r[Column::instr_class];
  // IP starts where load_line places the line, at 0100. Register pairs take 2 bytes; class 9 takes
  // 2 with AL (opcode and immediate) and 3 otherwise; class 6 takes 3 with AX and 4 otherwise;
  // class 5 takes 6 with WO and 5 otherwise. So SUB_5 WO leaves IP at 0106.
  int length = 4;  // opcode, addressing byte, two address bytes
  if (cls == "SUB_8" || cls == "SUB_4" || cls == "ADD_8" || cls == "ADD_4") length = 2;
  if (cls == "SUB_9" || cls == "ADD_9") length = r[Column::op1] == "AL" ? 2 : 3;
  if (cls == "SUB_6" || cls == "ADD_6") length = r[Column::op1] == "AX" ? 3 : 4;
  if (cls == "SUB_5" || cls == "ADD_5") length = r[Column::size_prefix] == "WO" ? 6 : 5;
  EXPECT_EQ(to_int(text(FieldId::e_ip)), 0x100 + length);
}

// clang-format off
const PathCase kSubtractPaths[] = {
    {"SUB_8", "SUB AL,BL", path({{1, 16}}), 16},
    {"CMP_8", "CMP AL,BL", path({{1, 15}}), 15},
    {"SBB_4", "SBB AX,BX", path({{1, 16}}), 16},
    {"CMP_4", "CMP BP,SI", path({{1, 15}}), 15},
    {"SUB_9", "SUB BL,12", path({{1, 21}}), 21},
    {"SUB_9 AL", "SUB AL,12", path({{1, 6}, {13, 21}}), 15},
    {"CMP_9", "CMP CH,12", path({{1, 20}}), 20},
    {"CMP_9 AL", "CMP AL,12", path({{1, 6}, {13, 20}}), 14},
    {"SUB_6", "SUB CX,1234", path({{1, 28}}), 28},
    {"SUB_6 AX", "SUB AX,1234", path({{1, 6}, {13, 28}}), 22},
    {"CMP_6", "CMP DI,1234", path({{1, 27}}), 27},
    {"CMP_6 AX", "CMP AX,1234", path({{1, 6}, {13, 27}}), 21},
    {"SUB_1 based", "SUB AH,[0010+BX]", path({{1, 36}}), 36},
    {"SUB_1 direct", "SUB AL,[0200]", path({{1, 25}, {30, 36}}), 32},
    {"CMP_1 based", "CMP AL,[0010+SI]", path({{1, 35}}), 35},
    {"CMP_1 direct", "CMP CL,[0200]", path({{1, 25}, {30, 35}}), 31},
    {"SUB_7 based", "SUB [0010+BP],DL", path({{1, 37}}), 37},
    {"SUB_7 direct", "SBB [0200],AL", path({{1, 25}, {30, 37}}), 33},
    {"CMP_7 based", "CMP [0010+DI],BH", path({{1, 35}}), 35},
    {"CMP_7 direct", "CMP [0200],AL", path({{1, 25}, {30, 35}}), 31},
    {"SUB_2 based", "SUB DX,[0010+BP]",
     path({{1, 29}, {31, 36}, {38, 45}}), 43},
    {"SUB_2 direct", "SUB AX,[0200]",
     path({{1, 25}, {30, 35}, {37, 45}}), 39},
    {"CMP_2 based", "CMP SP,[0010+BX]",
     path({{1, 29}, {31, 36}, {38, 44}}), 42},
    {"SUB_3 based", "SUB [0010+SI],CX",
     path({{1, 35}, {37, 52}, {54, 58}, {60, 62}}), 59},
    {"SUB_3 direct", "SBB [0200],AX",
     path({{1, 25}, {30, 34}, {36, 48}, {53, 57}, {59, 62}}), 52},
    {"CMP_3 based", "CMP [0010+BX],BX",
     path({{1, 35}, {37, 43}}), 42},
    {"CMP_3 direct", "CMP [0200],AX",
     path({{1, 25}, {30, 34}, {36, 43}}), 38},
    {"SUB_5 BY based", "SUB BY[0010+BX],5",
     path({{1, 29}, {37, 45}, {54, 56}, {74, 74}}), 42},
    {"SUB_5 BY direct", "SUB BY[0200],5",
     path({{1, 29}, {37, 37}, {42, 45}, {54, 56}, {74, 74}}), 38},
    {"SUB_5 WO based", "SBB WO[0010+BX],1234",
     path({{1, 48}, {50, 64}, {66, 70}, {72, 74}}), 71},
    {"SUB_5 WO direct", "SUB WO[0200],0001",
     path({{1, 37}, {42, 47}, {49, 60}, {65, 69}, {71, 74}}), 64},
    {"CMP_5 BY based", "CMP BY[0010+SI],7",
     path({{1, 29}, {37, 45}, {54, 55}}), 40},
    {"CMP_5 BY direct", "CMP BY[0200],7",
     path({{1, 29}, {37, 37}, {42, 45}, {54, 55}}), 36},
    {"CMP_5 WO based", "CMP WO[0010+DI],FFFF",
     path({{1, 48}, {50, 55}}), 54},
    {"CMP_5 WO direct", "CMP WO[0200],FFFF",
     path({{1, 37}, {42, 47}, {49, 55}}), 50},
};

// The byte-immediate memory forms run steps 54 to 58 here, where SUB_5 BY stops at 56; ADD_5 BY
// based thus covers 29+9+5+1=44 steps in 44 calls.
const PathCase kAddPaths[] = {
    {"ADD_8", "ADD AL,BL", path({{1, 16}}), 16},
    {"ADC_4", "ADC AX,BX", path({{1, 16}}), 16},
    {"ADD_9", "ADD CH,12", path({{1, 21}}), 21},
    {"ADD_9 AL", "ADC AL,12", path({{1, 6}, {13, 21}}), 15},
    {"ADD_6", "ADD BX,0005", path({{1, 28}}), 28},
    {"ADD_6 AX", "ADD AX,0005", path({{1, 6}, {13, 28}}), 22},
    {"ADD_1 based", "ADD AL,[0010+BX]", path({{1, 36}}), 36},
    {"ADD_1 direct", "ADC DH,[0300]", path({{1, 25}, {30, 36}}), 32},
    {"ADD_7 based", "ADD [0010+SI],AL", path({{1, 37}}), 37},
    {"ADD_7 direct", "ADC [0500],AL", path({{1, 25}, {30, 37}}), 33},
    {"ADD_2 based", "ADD SI,[0010+DI]",
     path({{1, 29}, {31, 36}, {38, 45}}), 43},
    {"ADD_2 direct", "ADD AX,[0300]",
     path({{1, 25}, {30, 35}, {37, 45}}), 39},
    {"ADD_3 based", "ADD [0400+DI],BX",
     path({{1, 35}, {37, 52}, {54, 58}, {60, 62}}), 59},
    {"ADD_3 direct", "ADC [0400],BX",
     path({{1, 25}, {30, 34}, {36, 48}, {53, 57}, {59, 62}}), 52},
    {"ADD_5 BY direct", "ADD BY[0200],7",
     path({{1, 29}, {37, 37}, {42, 45}, {54, 58}, {74, 74}}), 40},
    {"ADD_5 BY based", "ADD BY[0010+SI],FF",
     path({{1, 29}, {37, 45}, {54, 58}, {74, 74}}), 44},
    {"ADD_5 WO direct", "ADD WO[0300],0005",
     path({{1, 37}, {42, 47}, {49, 60}, {65, 69}, {71, 74}}), 64},
    {"ADD_5 WO based", "ADC WO[0300+BX],1234",
     path({{1, 48}, {50, 64}, {66, 70}, {72, 74}}), 71},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Subtract, ClassPaths, ::testing::ValuesIn(kSubtractPaths));
// No name generator is given, so gtest numbers the instances by index under the Add or Subtract
// prefix; PrintTo shows each case's name in messages.
INSTANTIATE_TEST_SUITE_P(Add, ClassPaths, ::testing::ValuesIn(kAddPaths));

}  // namespace
}  // namespace emu::test

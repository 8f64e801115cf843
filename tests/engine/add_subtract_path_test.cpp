#include "engine/add_subtract_paths.h"
#include "machine/hex.h"

namespace emu::test {
namespace {

struct PathCase {
  const char* name;
  InstrRow row;
  std::vector<int> steps;
  int calls;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ClassPaths : public ArithmeticTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ClassPaths, StepsAndCallsFollowTheClassTable) {
  const PathCase& c = GetParam();
  set(FieldId::e_b_l, "10");
  const std::vector<TraceRow> trace = run(c.row);
  EXPECT_EQ(performed(trace), c.steps);
  EXPECT_EQ(static_cast<int>(trace.size()), c.calls);
  EXPECT_EQ(f().micro_step, 0);
  EXPECT_EQ(f().current_line, 1);
  // One fetch_address run per instruction byte.
  const InstrRow& r = c.row;
  const std::string& cls = r[Column::instr_class];
  int length = 4;  // opcode, addressing byte, two address bytes
  if (cls == "SUB_8" || cls == "SUB_4" || cls == "ADD_8" || cls == "ADD_4") length = 2;
  if (cls == "SUB_9" || cls == "ADD_9") length = r[Column::op1] == "AL" ? 2 : 3;
  if (cls == "SUB_6" || cls == "ADD_6") length = r[Column::op1] == "AX" ? 3 : 4;
  if (cls == "SUB_5" || cls == "ADD_5") length = r[Column::size_prefix] == "WO" ? 6 : 5;
  EXPECT_EQ(to_int(text(FieldId::e_ip)), 0x100 + length);
}

// clang-format off
const PathCase kSubtractPaths[] = {
    {"SUB_8", row_of("SUB_8", "AL", "", "BL", "", "", "SUB"), path({{1, 16}}), 16},
    {"CMP_8", row_of("SUB_8", "AL", "", "BL", "", "", "CMP"), path({{1, 15}}), 15},
    {"SBB_4", row_of("SUB_4", "AX", "", "BX", "", "", "SBB"), path({{1, 16}}), 16},
    {"CMP_4", row_of("SUB_4", "BP", "", "SI", "", "", "CMP"), path({{1, 15}}), 15},
    {"SUB_9", row_of("SUB_9", "BL", "", "0012", "", "", "SUB"), path({{1, 21}}), 21},
    {"SUB_9 AL", row_of("SUB_9", "AL", "", "0012", "", "", "SUB"), path({{1, 6}, {13, 21}}), 15},
    {"CMP_9", row_of("SUB_9", "CH", "", "0012", "", "", "CMP"), path({{1, 20}}), 20},
    {"CMP_9 AL", row_of("SUB_9", "AL", "", "0012", "", "", "CMP"), path({{1, 6}, {13, 20}}), 14},
    {"SUB_6", row_of("SUB_6", "CX", "", "1234", "", "", "SUB"), path({{1, 28}}), 28},
    {"SUB_6 AX", row_of("SUB_6", "AX", "", "1234", "", "", "SUB"), path({{1, 6}, {13, 28}}), 22},
    {"CMP_6", row_of("SUB_6", "DI", "", "1234", "", "", "CMP"), path({{1, 27}}), 27},
    {"CMP_6 AX", row_of("SUB_6", "AX", "", "1234", "", "", "CMP"), path({{1, 6}, {13, 27}}), 21},
    {"SUB_1 based", row_of("SUB_1", "AH", "", "0010", "BX", "", "SUB"), path({{1, 36}}), 36},
    {"SUB_1 direct", row_of("SUB_1", "AL", "", "0200", "", "", "SUB"), path({{1, 25}, {30, 36}}), 32},
    {"CMP_1 based", row_of("SUB_1", "AL", "", "0010", "SI", "", "CMP"), path({{1, 35}}), 35},
    {"CMP_1 direct", row_of("SUB_1", "CL", "", "0200", "", "", "CMP"), path({{1, 25}, {30, 35}}), 31},
    {"SUB_7 based", row_of("SUB_7", "0010", "BP", "DL", "", "", "SUB"), path({{1, 37}}), 37},
    {"SUB_7 direct", row_of("SUB_7", "0200", "", "AL", "", "", "SBB"), path({{1, 25}, {30, 37}}), 33},
    {"CMP_7 based", row_of("SUB_7", "0010", "DI", "BH", "", "", "CMP"), path({{1, 35}}), 35},
    {"CMP_7 direct", row_of("SUB_7", "0200", "", "AL", "", "", "CMP"), path({{1, 25}, {30, 35}}), 31},
    {"SUB_2 based", row_of("SUB_2", "DX", "", "0010", "BP", "", "SUB"),
     path({{1, 29}, {31, 36}, {38, 45}}), 43},
    {"SUB_2 direct", row_of("SUB_2", "AX", "", "0200", "", "", "SUB"),
     path({{1, 25}, {30, 35}, {37, 45}}), 39},
    {"CMP_2 based", row_of("SUB_2", "SP", "", "0010", "BX", "", "CMP"),
     path({{1, 29}, {31, 36}, {38, 44}}), 42},
    {"SUB_3 based", row_of("SUB_3", "0010", "SI", "CX", "", "", "SUB"),
     path({{1, 35}, {37, 52}, {54, 58}, {60, 62}}), 59},
    {"SUB_3 direct", row_of("SUB_3", "0200", "", "AX", "", "", "SBB"),
     path({{1, 25}, {30, 34}, {36, 48}, {53, 57}, {59, 62}}), 52},
    {"CMP_3 based", row_of("SUB_3", "0010", "BX", "BX", "", "", "CMP"),
     path({{1, 35}, {37, 43}}), 42},
    {"CMP_3 direct", row_of("SUB_3", "0200", "", "AX", "", "", "CMP"),
     path({{1, 25}, {30, 34}, {36, 43}}), 38},
    {"SUB_5 BY based", row_of("SUB_5", "0010", "BX", "5", "", "BY", "SUB"),
     path({{1, 29}, {37, 45}, {54, 56}, {74, 74}}), 42},
    {"SUB_5 BY direct", row_of("SUB_5", "0200", "", "5", "", "BY", "SUB"),
     path({{1, 29}, {37, 37}, {42, 45}, {54, 56}, {74, 74}}), 38},
    {"SUB_5 WO based", row_of("SUB_5", "0010", "BX", "1234", "", "WO", "SBB"),
     path({{1, 48}, {50, 64}, {66, 70}, {72, 74}}), 71},
    {"SUB_5 WO direct", row_of("SUB_5", "0200", "", "0001", "", "WO", "SUB"),
     path({{1, 37}, {42, 47}, {49, 60}, {65, 69}, {71, 74}}), 64},
    {"CMP_5 BY based", row_of("SUB_5", "0010", "SI", "7", "", "BY", "CMP"),
     path({{1, 29}, {37, 45}, {54, 55}}), 40},
    {"CMP_5 BY direct", row_of("SUB_5", "0200", "", "7", "", "BY", "CMP"),
     path({{1, 29}, {37, 37}, {42, 45}, {54, 55}}), 36},
    {"CMP_5 WO based", row_of("SUB_5", "0010", "DI", "FFFF", "", "WO", "CMP"),
     path({{1, 48}, {50, 55}}), 54},
    {"CMP_5 WO direct", row_of("SUB_5", "0200", "", "FFFF", "", "WO", "CMP"),
     path({{1, 37}, {42, 47}, {49, 55}}), 50},
};

const PathCase kAddPaths[] = {
    {"ADD_8", row_of("ADD_8", "AL", "", "BL", "", "", "ADD"), path({{1, 16}}), 16},
    {"ADC_4", row_of("ADD_4", "AX", "", "BX", "", "", "ADC"), path({{1, 16}}), 16},
    {"ADD_9", row_of("ADD_9", "CH", "", "0012", "", "", "ADD"), path({{1, 21}}), 21},
    {"ADD_9 AL", row_of("ADD_9", "AL", "", "0012", "", "", "ADC"), path({{1, 6}, {13, 21}}), 15},
    {"ADD_6", row_of("ADD_6", "BX", "", "0005", "", "", "ADD"), path({{1, 28}}), 28},
    {"ADD_6 AX", row_of("ADD_6", "AX", "", "0005", "", "", "ADD"), path({{1, 6}, {13, 28}}), 22},
    {"ADD_1 based", row_of("ADD_1", "AL", "", "0010", "BX", "", "ADD"), path({{1, 36}}), 36},
    {"ADD_1 direct", row_of("ADD_1", "DH", "", "0300", "", "", "ADC"), path({{1, 25}, {30, 36}}), 32},
    {"ADD_7 based", row_of("ADD_7", "0010", "SI", "AL", "", "", "ADD"), path({{1, 37}}), 37},
    {"ADD_7 direct", row_of("ADD_7", "0500", "", "AL", "", "", "ADC"), path({{1, 25}, {30, 37}}), 33},
    {"ADD_2 based", row_of("ADD_2", "SI", "", "0010", "DI", "", "ADD"),
     path({{1, 29}, {31, 36}, {38, 45}}), 43},
    {"ADD_2 direct", row_of("ADD_2", "AX", "", "0300", "", "", "ADD"),
     path({{1, 25}, {30, 35}, {37, 45}}), 39},
    {"ADD_3 based", row_of("ADD_3", "0400", "DI", "BX", "", "", "ADD"),
     path({{1, 35}, {37, 52}, {54, 58}, {60, 62}}), 59},
    {"ADD_3 direct", row_of("ADD_3", "0400", "", "BX", "", "", "ADC"),
     path({{1, 25}, {30, 34}, {36, 48}, {53, 57}, {59, 62}}), 52},
    {"ADD_5 BY direct", row_of("ADD_5", "0200", "", "7", "", "BY", "ADD"),
     path({{1, 29}, {37, 37}, {42, 45}, {54, 58}, {74, 74}}), 40},
    {"ADD_5 BY based", row_of("ADD_5", "0010", "SI", "FF", "", "BY", "ADD"),
     path({{1, 29}, {37, 45}, {54, 58}, {74, 74}}), 44},
    {"ADD_5 WO direct", row_of("ADD_5", "0300", "", "0005", "", "WO", "ADD"),
     path({{1, 37}, {42, 47}, {49, 60}, {65, 69}, {71, 74}}), 64},
    {"ADD_5 WO based", row_of("ADD_5", "0300", "BX", "1234", "", "WO", "ADC"),
     path({{1, 48}, {50, 64}, {66, 70}, {72, 74}}), 71},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Subtract, ClassPaths, ::testing::ValuesIn(kSubtractPaths));
INSTANTIATE_TEST_SUITE_P(Add, ClassPaths, ::testing::ValuesIn(kAddPaths));

}  // namespace
}  // namespace emu::test

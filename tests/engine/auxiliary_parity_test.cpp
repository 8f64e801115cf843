// AF and PF: every arithmetic step that writes the other flags writes these two, marks
// them red when they change and puts them back to normal at its last step.

#include "engine/add_subtract_paths.h"
#include "machine/form1.h"

namespace emu::test {
namespace {

using F = FieldId;

// One case: an instruction line, two fields set before it runs, and the AF and PF texts expected
// at its end.
struct FlagCase {
  const char* line;
  F reg;
  const char* first;
  F other;
  const char* second;
  const char* auxiliary;
  const char* parity;
};

class AuxiliaryAndParity : public ArithmeticTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(AuxiliaryAndParity, WrittenMarkedAndCleared) {
  const FlagCase& c = GetParam();
  load_line(c.line);
  set(c.reg, c.first);
  set(c.other, c.second);
  // This becomes true if AF or PF is shown red after any call of the instruction.
  bool marked = false;
  do {
    click();
    marked = marked || red(F::auxiliary) || red(F::parity);
  } while (f().micro_step != 0);
  EXPECT_EQ(text(F::auxiliary), c.auxiliary);
  EXPECT_EQ(text(F::parity), c.parity);
  // A red mark is expected at some call exactly when AF or PF ends at "1".
  EXPECT_EQ(marked, std::string(c.auxiliary) == "1" || std::string(c.parity) == "1");
  // After the last step no flag is still red.
  EXPECT_FALSE(any_flag_red());
}

// Some worked cases: 08 + 08 = 10 carries out of bit 3, setting AF, and has one bit, so PF is 0.
// 01 + 02 = 03 has two bits, so PF is 1. DEC CX from 0000 gives FFFF, which borrows out of bit 3
// and has eight ones in its low byte, so both flags are 1.
const FlagCase kCases[] = {
    {"ADD AL,BL", F::e_a_l, "08", F::e_b_l, "08", "1", "0"},
    {"ADD AL,BL", F::e_a_l, "01", F::e_b_l, "02", "0", "1"},
    {"ADC AX,BX", F::e_a_l, "FF", F::e_b_l, "01", "1", "1"},
    {"SUB AL,BL", F::e_a_l, "10", F::e_b_l, "01", "1", "1"},
    {"CMP AL,BL", F::e_a_l, "05", F::e_b_l, "03", "0", "0"},
    {"SBB WO[0010],1", F::e_a_l, "00", F::e_b_l, "00", "1", "1"},
    {"INC AL", F::e_a_l, "0F", F::e_b_l, "00", "1", "0"},
    {"DEC CX", F::e_c_l, "00", F::e_b_l, "00", "1", "1"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, AuxiliaryAndParity, ::testing::ValuesIn(kCases));

class MachineReset : public ArithmeticTest {};

TEST_F(MachineReset, ClearsAuxiliaryAndParity) {
  f().set(F::auxiliary, "1");
  f().set(F::parity, "1");
  // Parity is also shown red here, so the reset must clear the colour as well as the text.
  f().field(F::parity).font = Colour::red;
  machine_reset(f());
  EXPECT_EQ(text(F::auxiliary), "0");
  EXPECT_EQ(text(F::parity), "0");
  EXPECT_FALSE(red(F::parity));
}

}  // namespace
}  // namespace emu::test

// The edges of the logic, shift, NEG, MUL and DIV instructions in one table: a line run
// from a state ("AX=0080 C=1 [0010]=01") must end in the state the 8088 gives, naming
// only what the case checks; every flag not named must be as it was.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_fixture.h"
#include "machine/registers.h"

namespace emu::test {
namespace {

// One edge case: a single instruction run from a given state, with the state it must end in.
struct EdgeCase {
  // Becomes the test's name through the name generator passed to INSTANTIATE_TEST_SUITE_P.
  const char* name;
  // Loaded at address 0100 as the program's only line.
  const char* line;
  // Space-separated NAME=VALUE items, applied after kFlagsBefore so a case can override any
  // starting flag.
  const char* before;
  // Only the names listed here are checked; for example "ShlPastTheByteWidth" shifts AL=FF left by
  // 9, so every bit leaves and the last bit out is 0, giving AL=00 and C=0, while the unwritten O,
  // A and P keep their starting 1.
  const char* after;
  // True when the instruction must raise the error box instead of completing.
  bool error_box = false;
};

// Every case starts from these flags, so a flag that is not written keeps its value.
constexpr const char* kFlagsBefore = "C=1 Z=1 S=1 O=1 A=1 P=1";

// clang-format off
const EdgeCase kCases[] = {
    {"ShlByZeroChangesNothing",   "SHL AL,CL",   "AX=00FF CX=0000",  "AX=00FF C=1 Z=1 S=1 O=1 A=1 P=1"},
    {"ShlPastTheByteWidth",       "SHL AL,CL",   "AX=00FF CX=0009",  "AX=0000 C=0 Z=1 S=0 O=1 A=1 P=1"},
    {"ShrPastTheWordWidth",       "SHR AX,CL",   "AX=FFFF CX=0011",  "AX=0000 C=0 Z=1 S=0 O=1 P=1"},
    {"SarKeepsTheSign",           "SAR BL,CL",   "BX=0080 CX=0003",  "BX=00F0 C=0 Z=0 S=1 O=1 P=1"},
    {"ClIsNotMasked",             "SHL DX,CL",   "DX=0001 CX=0020",  "DX=0000 C=0 Z=1 S=0"},
    {"RolNineIsRolOne",           "ROL BL,CL",   "BX=0081 CX=0009",  "BX=0003 C=1 Z=1 S=1 O=1 P=1"},
    {"ShlByOneSetsOverflow",      "SHL AL,1",    "AX=0040",          "AX=0080 C=0 O=1 S=1 Z=0 P=0 A=1"},
    {"ShrByOneOverflowIsTopBit",  "SHR AL,1",    "AX=0081",          "AX=0040 C=1 O=1 S=0 Z=0 P=0"},
    {"RcrThroughTheCarry",        "RCR BY[0010],1", "[0010]=01",     "[0010]=80 C=1 O=1 Z=1 S=1 P=1"},
    {"RclWordInMemory",           "RCL WO[0010],1", "[0010]=00 [0011]=80", "[0010]=01 [0011]=00 C=1 O=1"},
    {"ShlWordInMemoryByCl",       "SHL WO[0010+BX],CL", "BX=0002 CX=0004 [0012]=34 [0013]=12",
                                                                     "[0012]=40 [0013]=23 C=1 Z=0 S=0 P=0"},
    {"ShlClByCl",                 "SHL CL,CL",   "CX=0003",          "CX=0018 C=0 Z=0 S=0"},
    {"NegOf80Overflows",          "NEG AL",      "AX=0080",          "AX=0080 C=1 Z=0 S=1 O=1 A=0 P=0"},
    {"NegOfZeroClearsCarry",      "NEG AL",      "AX=0000",          "AX=0000 C=0 Z=1 S=0 O=0 A=0 P=1"},
    {"NegWordInMemory",           "NEG WO[0010]", "[0010]=01 [0011]=00", "[0010]=FF [0011]=FF C=1 Z=0 S=1 O=0 A=1 P=1"},
    {"NotChangesNoFlag",          "NOT BY[0010+SI]", "SI=0001 [0011]=0F", "[0011]=F0 C=1 Z=1 S=1 O=1 A=1 P=1"},
    {"MulHighHalfSetsCarry",      "MUL BL",      "AX=0010 BX=0010",  "AX=0100 C=1 O=1 Z=1 S=1 A=1 P=1"},
    {"MulLowHalfOnlyClears",      "MUL BL",      "AX=000F BX=0010",  "AX=00F0 C=0 O=0 Z=1 S=1 A=1 P=1"},
    {"MulWordIntoDxAx",           "MUL CX",      "AX=1000 CX=0010 DX=FFFF", "DX=0001 AX=0000 C=1 O=1"},
    {"MulByteFromMemory",         "MUL BY[0010]", "AX=FF02 [0010]=03", "AX=0006 C=0 O=0"},
    {"DivWordQuotientAndRemainder", "DIV CX",    "DX=0001 AX=0003 CX=0002", "AX=8001 DX=0001 C=1 Z=1 S=1 O=1 A=1 P=1"},
    {"DivByteFromMemory",         "DIV BY[0010]", "AX=0107 [0010]=10", "AX=0710"},
    {"DivByZero",                 "DIV BL",      "AX=1234 BX=0000",  "AX=1234 C=1 Z=1 S=1 O=1 A=1 P=1", true},
    {"DivQuotientTooWide",        "DIV BL",      "AX=1000 BX=0010",  "AX=1000 C=1 Z=1 S=1 O=1 A=1 P=1", true},
    {"DivWordQuotientTooWide",    "DIV WO[0010]", "DX=0002 AX=0000 [0010]=02 [0011]=00", "DX=0002 AX=0000", true},
    {"XorSameRegister",           "XOR AL,AL",   "AX=12FF",          "AX=1200 C=0 O=0 Z=1 S=0 P=1 A=1"},
    {"AndLeavesAuxiliary",        "AND AX,8001", "AX=FFFF",          "AX=8001 C=0 O=0 Z=0 S=1 P=0 A=1"},
    {"OrByteMemory",              "OR [0010],BH", "BX=0100 [0010]=10", "[0010]=11 C=0 O=0 Z=0 S=0 P=1"},
    {"TestWritesNothing",         "TEST AL,[0010]", "AX=00F0 [0010]=0F", "AX=00F0 [0010]=0F C=0 O=0 Z=1 S=0 P=1 A=1"},
    {"TestAccumulatorImmediate",  "TEST AX,8000", "AX=8000",         "AX=8000 C=0 O=0 Z=0 S=1 P=1"},
};
// clang-format on

FieldId flag_field(char letter) {
  // Letters outside C, Z, S, O and A fall through to parity, so 'P' is handled by the default
  // branch.
  switch (letter) {
    case 'C': return FieldId::carry;
    case 'Z': return FieldId::zero;
    case 'S': return FieldId::sign;
    case 'O': return FieldId::overflow;
    case 'A': return FieldId::auxiliary;
    default: return FieldId::parity;
  }
}

// Splits a state text on whitespace and each item at its first '=', for example "[0010]=01" into
// "[0010]" and "01".
std::vector<std::pair<std::string, std::string>> assignments(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    const auto eq = item.find('=');
    out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
  }
  return out;
}

// Combines the engine fixture (f(), cell, text, load) with the EdgeCase parameter.
class NewInstructionEdges : public EngineTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  // Writes a state text into the window: a bracketed name is a memory cell, a single letter is a
  // flag, and anything else is a register that find_register must recognise.
  void apply(const std::string& text) {
    for (const auto& [name, value] : assignments(text)) {
      // Characters 1 to 4 of "[0012]" are the hex address "0012", so memory names always carry
      // four digits.
      if (name.front() == '[')
        cell(to_int(name.substr(1, 4))) = value;
      else if (name.size() == 1)
        f().set(flag_field(name.front()), value);
      else
        write_register(f(), *find_register(name), value);
    }
  }
  // Reads back the same three kinds of name as apply, as text, so expected values compare as
  // strings such as "00F0".
  std::string actual(const std::string& name) {
    if (name.front() == '[') return std::string(std::string_view(cell(to_int(name.substr(1, 4)))));
    if (name.size() == 1) return text(flag_field(name.front()));
    return read_register(f(), *find_register(name));
  }
};

TEST_P(NewInstructionEdges, EndsInTheStateThe8088Gives) {
  const EdgeCase& c = GetParam();
  load({{"0100", c.line}}, "0110");
  apply(kFlagsBefore);
  apply(c.before);
  bool boxed = false;
  try {
    // Steps until micro_step returns to 0 with current_line past the single line, which means the
    // instruction finished; the 2000-call cap ends the loop if that never happens.
    for (int calls = 0; calls < 2000 && !(f().micro_step == 0 && f().current_line >= 1); ++calls)
      step_handler(emu);
  } catch (const ErrorBox& box) {
    boxed = true;
    // The box must carry this exact message text.
    EXPECT_STREQ(box.what(), "Διαίρεση με το μηδέν ή υπερχείλιση");
    // The next click starts the instruction again.
    EXPECT_EQ(f().micro_step, 0);
    EXPECT_EQ(f().current_line, 0);
    // The instruction pointer is back on the faulting instruction at 0100.
    EXPECT_EQ(text(FieldId::e_ip), "0100");
  }
  // A box that appears unexpectedly, or fails to appear when expected, fails the case.
  EXPECT_EQ(boxed, c.error_box);
  // Runs for boxed cases too, which is how a divide error is shown to leave its registers and
  // flags as they were.
  for (const auto& [name, value] : assignments(c.after)) EXPECT_EQ(actual(name), value) << name;
  // Colour is checked only for instructions that completed; the boxed cases check their state
  // through the after text alone.
  if (!c.error_box) {
    for (const char* flag : {"C", "Z", "S", "O", "A", "P"})
      EXPECT_EQ(f().field(flag_field(*flag)).font, Colour::normal) << flag << " left red";
  }
}

// The lambda names each case after EdgeCase::name, so a failure reads as
// Table/NewInstructionEdges.EndsInTheStateThe8088Gives/DivByZero.
INSTANTIATE_TEST_SUITE_P(Table, NewInstructionEdges, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace emu::test

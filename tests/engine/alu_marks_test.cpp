// The ALU shows the symbol of the operation it performs: every ALU step of every class
// plays the animation whose mark carries that symbol, and the mark lights.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animation/player.h"
#include "engine/engine_fixture.h"
#include "machine/alu_marks.h"
#include "machine/instruction_forms.h"
#include "machine/registers.h"

namespace emu::test {
namespace {

struct Operation {
  const char* mnemonic;
  const char* symbol;
};

// clang-format off
const Operation kBinary[] = {
    {"ADD", "+"}, {"ADC", "+"}, {"SUB", "−"}, {"SBB", "−"}, {"CMP", "−"},
    {"AND", "∧"}, {"OR", "∨"}, {"XOR", "⊕"}, {"TEST", "∧"},
};
// The nine forms of ADD, the short accumulator forms and a base register among them.
const char* const kBinaryOperands[] = {
    "AL,[0010]", "AX,[0010+BX]", "[0010],AX", "AX,BX", "WO[0010],12", "BY[0010+DI],7",
    "AX,1234", "CX,5", "[0010+SI],BL", "AL,BL", "DH,7F",
};
const Operation kUnary[] = {{"NOT", "¬"}, {"NEG", "−"}, {"MUL", "×"}, {"DIV", "÷"}};
const char* const kUnaryOperands[] = {"BL", "CX", "BY[0010]", "WO[0010+BX]"};
const Operation kShifts[] = {
    {"SHL", "≪"}, {"SAL", "≪"}, {"SHR", "≫"}, {"SAR", "≫"},
    {"ROL", "⟲"}, {"RCL", "⟲"}, {"ROR", "⟳"}, {"RCR", "⟳"},
};
const char* const kShiftOperands[] = {"AL,1", "BX,1", "BY[0010],1", "DL,CL", "SI,CL", "WO[0010+DI],CL"};
// SP moves through the ALU by 2, CX is counted down by 1.
const Operation kOthers[] = {
    {"INC AX", "+"}, {"INC AL", "+"}, {"DEC CX", "−"}, {"DEC BH", "−"},
    {"PUSH AX", "−"}, {"PUSH WO[0010]", "−"}, {"PUSHF", "−"}, {"CALL 0100", "−"},
    {"POP BX", "+"}, {"POP WO[0010+BX]", "+"}, {"POPF", "+"}, {"RET", "+"},
    {"LOOP 0100", "−"}, {"LOOPE 0100", "−"}, {"LOOPNE 0100", "−"},
};
// clang-format on

struct Case {
  std::string line;
  std::string symbol;
};

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  const auto add = [&](const Operation& op, const char* operands) {
    cases.push_back({std::string(op.mnemonic) + " " + operands, op.symbol});
  };
  for (const Operation& op : kBinary)
    for (const char* operands : kBinaryOperands) add(op, operands);
  for (const Operation& op : kUnary)
    for (const char* operands : kUnaryOperands) add(op, operands);
  for (const Operation& op : kShifts)
    for (const char* operands : kShiftOperands) add(op, operands);
  for (const Operation& op : kOthers) cases.push_back({op.mnemonic, op.symbol});
  return cases;
}

// The steps that work in the ALU; an effective address adds.
bool alu_step(StepKind kind) {
  switch (kind) {
    case StepKind::alu_add:
    case StepKind::alu_subtract:
    case StepKind::alu_logic:
    case StepKind::alu_invert:
    case StepKind::alu_negate:
    case StepKind::alu_shift:
    case StepKind::alu_multiply:
    case StepKind::alu_divide:
    case StepKind::stack_pointer_down:
    case StepKind::stack_pointer_up:
    case StepKind::count_down:
      return true;
    default:
      return false;
  }
}

class AluMarks : public EngineTest {
 protected:
  // Registers and memory that let every case run to its end: divisions fit, shifts by
  // CL take two bits, the stack lies clear of the program.
  void prepare() {
    const std::pair<const char*, const char*> registers[] = {
        {"AX", "0010"}, {"BX", "0102"}, {"CX", "0002"}, {"DX", "0000"}, {"SP", "0200"}};
    for (const auto& [name, value] : registers) write_register(f(), *find_register(name), value);
    cell(0x10) = "05";
    cell(0x112) = "05";
  }
};

TEST_F(AluMarks, EveryAluStepOfEveryClassShowsItsOperationsSymbol) {
  std::set<std::string> classes;
  for (const Case& c : all_cases()) {
    SCOPED_TRACE(c.line);
    SetUp();
    load({{"0100", c.line}}, "0110");
    prepare();
    classes.insert(f().instr_table[0][Column::instr_class]);
    int alu_steps = 0;
    do {
      step_handler(emu);
      const auto call = emu.narration().call();
      if (call.empty()) continue;
      const StepKind kind = call.back().kind;
      if (kind == StepKind::address_add) {
        EXPECT_EQ(alu_symbol(f().animation), "+");
      } else if (alu_step(kind)) {
        ++alu_steps;
        EXPECT_EQ(alu_symbol(f().animation), c.symbol) << "step " << call.back().number;
        // The first tick lights the mark that carries the symbol.
        animation_tick(f());
        const AluMark* mark = alu_mark(f().animation);
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(f().picture(mark->picture).highlighted);
      }
    } while (f().micro_step != 0 && f().current_line == 0);
    EXPECT_GT(alu_steps, 0);
  }
  // Every class whose steps pass through the ALU is among the cases.
  for (Family family : {Family::add, Family::subtract, Family::inc, Family::dec, Family::logic,
                        Family::test, Family::invert, Family::negate, Family::shift,
                        Family::multiply, Family::divide, Family::push, Family::pop,
                        Family::call})
    for (const InstructionForm& form : family_forms(family))
      EXPECT_TRUE(classes.contains(std::string(form.class_text))) << form.class_text;
  for (const char* name : {"PUSHF", "POPF", "RET", "LOOP", "LOOPE", "LOOPNE"})
    EXPECT_TRUE(classes.contains(name)) << name;
}

// The marks beside + and − share one place: only the lit one is drawn, so no two
// operations' animations may light marks at once, and each lights only its own.
TEST(AluMarkTable, EachOperationHasItsOwnMarkAndSymbol) {
  std::set<std::string_view> symbols;
  std::set<PictureId> pictures;
  for (const AluMark& mark : kAluMarks) {
    SCOPED_TRACE(animation_name(mark.animation));
    EXPECT_TRUE(symbols.insert(mark.symbol).second);
    EXPECT_TRUE(pictures.insert(mark.picture).second);
    EXPECT_EQ(picture_name(mark.picture), animation_name(mark.animation));
    EXPECT_EQ(alu_mark(mark.picture), &mark);
  }
  EXPECT_EQ(alu_symbol(AnimationId::mar1), "");
  EXPECT_EQ(alu_mark(PictureId::im_alu), nullptr);
}

}  // namespace
}  // namespace emu::test

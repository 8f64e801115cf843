// Every step of every class and path has its narration, and the machine code of every
// form is what the data bus shows while the engine fetches it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assembler/line_classifier.h"
#include "engine/engine_fixture.h"
#include "engine/machine_code.h"
#include "engine/narrate.h"

namespace emu::test {
namespace {

// Lines that together take every class through every path: short and long forms, with
// and without a base, byte and word, taken and untaken jumps.
const char* const kLines[] = {
    "MOV AL,[0010]",
    "MOV BL,[0010]",
    "MOV AL,[0010+BX]",
    "MOV DH,[0010+SI]",
    "MOV AX,[0010]",
    "MOV CX,[0010]",
    "MOV AX,[0010+BP]",
    "MOV SP,[0010+DI]",
    "MOV [0010],AX",
    "MOV [0010],CX",
    "MOV [0010+BX],AX",
    "MOV [0010+DI],DX",
    "MOV AX,BX",
    "MOV SI,SP",
    "MOV BY[0010],7",
    "MOV WO[0010],1234",
    "MOV BY[0010+BX],7F",
    "MOV WO[0010+BP],12",
    "MOV AX,1234",
    "MOV DI,5",
    "MOV [0010],AL",
    "MOV [0010],CL",
    "MOV [0010+BX],AL",
    "MOV [0010+SI],BH",
    "MOV AL,BL",
    "MOV CH,DL",
    "MOV AL,5",
    "MOV BH,7F",
    "JMP 0100",
    "JMP 0400",
    "JMP 0102",
    "JMP 0200",
    "CLC",
    "STC",
    "CMC",
    "INC AX",
    "INC SP",
    "DEC CX",
    "INC AL",
    "DEC BH",
    "INC DL",
};

const char* const kArithmetic[] = {"ADD", "ADC", "SUB", "SBB", "CMP"};
const char* const kArithmeticOperands[] = {
    "AL,[0010]",
    "BL,[0010+BX]",
    "AX,[0010]",
    "CX,[0010+BP]",
    "[0010],AX",
    "[0010+SI],DX",
    "AX,BX",
    "BY[0010],7",
    "WO[0010],12",
    "BY[0010+DI],7",
    "WO[0010+BX],1234",
    "AX,1234",
    "CX,5",
    "[0010],AL",
    "[0010+BX],CH",
    "AL,BL",
    "AL,5",
    "DH,7F",
};
const char* const kConditions[] = {"JE", "JNE", "JB", "JA", "JS", "JNS", "JL", "JG"};

std::vector<std::string> all_lines() {
  std::vector<std::string> lines(std::begin(kLines), std::end(kLines));
  for (const char* m : kArithmetic)
    for (const char* o : kArithmeticOperands) lines.push_back(std::string(m) + " " + o);
  for (const char* j : kConditions) lines.push_back(std::string(j) + " 0100");
  return lines;
}

// The flags a conditional jump reads, set both ways so that each is taken and not.
const char* const kFlagSettings[][4] = {{"0", "0", "0", "0"}, {"1", "1", "1", "0"}};

class NarrationTest : public EngineTest {
 protected:
  // Loads `text` alone at 0100 and gives its row; `to_target` puts a jump's target
  // after it, so that the jump finds it.
  InstrRow load_text(const std::string& text, bool to_target = false) {
    const Classified c = classify_line(text, 0x100);
    EXPECT_EQ(c.verdict, Verdict::accepted) << text;
    const bool jump = text[0] == 'J';
    load({{"0100", text, c.row}}, jump && to_target ? c.row[Column::op1] : hex4(0x100 + c.length));
    return c.row;
  }

  void set_flags(const char* const (&v)[4]) {
    f().set(FieldId::carry, v[0]);
    f().set(FieldId::zero, v[1]);
    f().set(FieldId::sign, v[2]);
    f().set(FieldId::overflow, v[3]);
  }
};

TEST_F(NarrationTest, EveryStepOfEveryClassAndPathIsNarrated) {
  for (const std::string& line : all_lines()) {
    for (int run = 0; run < 4; ++run) {
      SCOPED_TRACE(line + " run " + std::to_string(run));
      SetUp();
      set_flags(kFlagSettings[run % 2]);
      f().set(FieldId::e_b_l, "03");
      load_text(line, run >= 2);
      for (int call = 0; call < 80; ++call) {
        const StepsPerformed done = step_handler(emu);
        ASSERT_GT(done.count, 0);
        const auto& told = emu.narration().call();
        ASSERT_EQ(static_cast<int>(told.size()), done.count)
            << "step " << done.numbers[static_cast<std::size_t>(told.size())]
            << " has no narration";
        for (const NarratedStep& s : told) {
          EXPECT_EQ(step_text(s, Language::el).find('{'), std::string::npos);
          EXPECT_EQ(step_transfer(s).find('{'), std::string::npos);
        }
        if (f().micro_step == 0) break;
      }
      EXPECT_EQ(f().micro_step, 0) << "the instruction did not end";
      EXPECT_EQ(emu.narration().steps.front().number, 1);
    }
  }
}

TEST_F(NarrationTest, TheFirstCallSaysWhatTheExampleSays) {
  load_text("MOV AL,[0010]");
  step_handler(emu);
  ASSERT_EQ(emu.narration().call().size(), 1u);
  const NarratedStep& s = emu.narration().call()[0];
  EXPECT_EQ(step_phase(s, Language::el), "ανάκληση");
  EXPECT_EQ(step_transfer(s), "MAR ← IP");
  EXPECT_EQ(step_text(s, Language::el),
            "Η διεύθυνση της επόμενης εντολής (0100) πηγαίνει από τον IP στον MAR.");
  EXPECT_EQ(describe_instruction(f().instr_table[0], "MOV AL,[0010]", Language::el),
            "MOV AL,[0010]: φέρνει στον AL το byte της διεύθυνσης 0010");
}

// Phases where an animation serves both a fetch and a memory access.
TEST_F(NarrationTest, BusStepsOfAMemoryOperandAreExecutionNotFetch) {
  load_text("MOV AX,[0010+BX]");
  std::vector<NarratedStep> steps;
  do {
    step_handler(emu);
    for (const auto& s : emu.narration().call()) steps.push_back(s);
  } while (f().micro_step != 0);
  std::string phases;
  for (const auto& s : steps) phases += step_phase(s, Language::en)[0];
  // 24 fetch steps, 5 address, a read, the second address, a read, the write-back.
  EXPECT_EQ(phases, std::string(24, 'f') + "aaaaa" + "eeee" + "aa" + "eeeee");
  EXPECT_EQ(step_transfer(steps[26]), "ALU ← ADR + BX");
  EXPECT_EQ(step_transfer(steps.back()), "AX ← SCR");
}

// The column shows, for every form, the bytes the data bus shows while the instruction
// is fetched at that address, in the column's two-digit form.
TEST_F(NarrationTest, MachineCodeIsWhatTheDataBusShowsForEveryForm) {
  for (const std::string& line : all_lines()) {
    for (int address : {0x100, 0x2FE}) {
      SCOPED_TRACE(line + " at " + hex4(address));
      SetUp();
      const Classified c = classify_line(line, address);
      if (c.verdict != Verdict::accepted) continue;  // a jump out of reach there
      load({{hex4(address), line, c.row}}, hex4(address + c.length));
      f().set(FieldId::e_ip, hex4(address));
      std::vector<std::string> bus;
      do {
        step_handler(emu);
        for (const auto& s : emu.narration().call())
          if (s.kind == StepKind::fetch_byte) bus.push_back(s.values[0]);
      } while (f().micro_step != 0);
      const std::vector<CodeByte> code = machine_code(c.row, address);
      ASSERT_EQ(static_cast<int>(code.size()), c.length);
      for (std::size_t i = 0; i < code.size(); ++i) EXPECT_EQ(code[i].bus, bus[i]);
    }
  }
}

// Values at their width: two digits a byte, four a word, whatever the field shows.
TEST_F(NarrationTest, ValuesAtTheirWidth) {
  struct Case {
    const char* line;
    const char* headline;
    const char* alu;        // the ALU step's sentence starts with it
    const char* writeback;  // the last step's sentence
  };
  const Case cases[] = {
      {"ADD AL,5", "ADD AL,5: προσθέτει στον AL το 05", "Η ALU προσθέτει 20 + 05 = 25 ",
       "Ο AL παίρνει το χαμηλό byte 25 του αποτελέσματος από την ALU."},
      {"SUB AL,7", "SUB AL,7: αφαιρεί το 07 από τον AL", "Η ALU αφαιρεί 20 − 07 = 19 ",
       "Ο AL παίρνει το χαμηλό byte 19 του αποτελέσματος από την ALU."},
      {"SUB AX,7", "SUB AX,7: αφαιρεί το 0007 από τον AX", "Η ALU αφαιρεί 0020 − 0007 = 0019 ",
       "Ο AX παίρνει το αποτέλεσμα 0019 από την ALU."},
      {"INC AL", "INC AL: αυξάνει τον AL κατά 1", "Η ALU προσθέτει 20 + 01 = 21 ",
       "Ο AL παίρνει το χαμηλό byte 21 του αποτελέσματος από την ALU."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetUp();
    f().set(FieldId::e_a_l, "20");
    load_text(c.line);
    std::vector<NarratedStep> steps;
    do {
      step_handler(emu);
      for (const auto& s : emu.narration().call()) steps.push_back(s);
    } while (f().micro_step != 0);
    EXPECT_EQ(describe_instruction(f().instr_table[0], c.line, Language::el), c.headline);
    const auto alu = std::find_if(steps.begin(), steps.end(), [](const NarratedStep& s) {
      return s.kind == StepKind::alu_add || s.kind == StepKind::alu_subtract;
    });
    ASSERT_NE(alu, steps.end());
    EXPECT_EQ(step_text(*alu, Language::el).rfind(c.alu, 0), 0u) << step_text(*alu, Language::el);
    EXPECT_EQ(step_text(steps.back(), Language::el), c.writeback);
  }
}

// A taken conditional jump says what each step does when it does it: IP takes the target
// at step 9, the displacement is fetched, and only then is the jump complete.
TEST_F(NarrationTest, ConditionalJumpInTheOrderOfItsSteps) {
  for (const char* zero : {"1", "0"}) {
    SCOPED_TRACE(zero);
    SetUp();
    f().set(FieldId::zero, zero);
    load_text("JE 0100");
    std::vector<StepKind> kinds;
    do {
      step_handler(emu);
      for (const auto& s : emu.narration().call()) kinds.push_back(s.kind);
    } while (f().micro_step != 0);
    ASSERT_EQ(kinds.size(), 11u);
    const bool taken = zero[0] == '1';
    EXPECT_EQ(kinds[8], taken ? StepKind::condition_true : StepKind::condition_false);
    EXPECT_EQ(kinds[9], StepKind::fetch_byte);
    EXPECT_EQ(kinds[10], taken ? StepKind::jump_done : StepKind::fetch_mdr);
    EXPECT_EQ(narration_entry(kinds[10]).phase, Phase::fetch);
  }
}

TEST(MachineCode, NamesEachByteAndPadsOneDigit) {
  const Classified c = classify_line("MOV BY[0010+BX],7", 0x100);
  const auto code = machine_code(c.row, 0x100);
  EXPECT_EQ(code_text(code), "C6 87 10 00 07");
  ASSERT_EQ(code.size(), 5u);
  EXPECT_EQ(code[0].role, ByteRole::opcode);
  EXPECT_EQ(code[1].role, ByteRole::addressing);
  EXPECT_EQ(code[2].role, ByteRole::displacement);
  EXPECT_EQ(code[4].role, ByteRole::immediate);
  EXPECT_EQ(code_text(machine_code(classify_line("JE 0100", 0x104).row, 0x104)), "74 FA");
  EXPECT_EQ(code_text(machine_code(InstrRow{}, 0x100)), "");
}

TEST(MachineCode, ExplainsEachPartInEitherLanguage) {
  const auto code = machine_code(classify_line("MOV BY[0010+BX],7", 0x100).row, 0x100);
  EXPECT_EQ(explain_code(code, Language::el),
            "Κωδικός λειτουργίας: C6\n"
            "Byte διευθυνσιοδότησης: 87 = mod 10, reg 000, r/m 111 (βάση συν μετατόπιση 16 bit)\n"
            "Μετατόπιση: 10 00 (0010)\n"
            "Άμεση τιμή: 07");
  EXPECT_EQ(
      explain_code(machine_code(classify_line("MOV AL,[0010]", 0x100).row, 0x100), Language::en),
      "Opcode: A0\nDisplacement: 10 00 (0010)");
  EXPECT_EQ(explain_code({}, Language::en), "");
}

}  // namespace
}  // namespace emu::test

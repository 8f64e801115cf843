// The machine-code column against NASM: every form, written as a student writes it and as
// NASM needs it to choose the same encoding (16-bit displacements, word immediates without
// the sign-extended byte form, short and near jumps), must give NASM's bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/line_classifier.h"
#include "engine/machine_code.h"
#include "support/nasm.h"

namespace emu::test {
namespace {

struct NasmCase {
  const char* line;  // as the student writes it
  const char* nasm;  // the same instruction for NASM
};

// clang-format off
const NasmCase kCases[] = {
    // MOV (reg,reg: NASM picks the other direction of the same instruction, so not here)
    {"MOV AL,[0010]",          "mov al,[0x0010]"},
    {"MOV CL,[0010]",          "mov cl,[0x0010]"},
    {"MOV DH,[0010+BX]",       "mov dh,[word bx+0x0010]"},
    {"MOV AL,[0000+SI]",       "mov al,[word si+0x0000]"},
    {"MOV AX,[1234]",          "mov ax,[0x1234]"},
    {"MOV BP,[0010+DI]",       "mov bp,[word di+0x0010]"},
    {"MOV [0020],AX",          "mov [0x0020],ax"},
    {"MOV [0020+BP],SI",       "mov [word bp+0x0020],si"},
    {"MOV WO[0030],1234",      "mov word [0x0030],strict word 0x1234"},
    {"MOV BY[0030+BX],12",     "mov byte [word bx+0x0030],0x12"},
    {"MOV DI,ABCD",            "mov di,strict word 0xABCD"},
    {"MOV [0040],AL",          "mov [0x0040],al"},
    {"MOV [0040+SI],BH",       "mov [word si+0x0040],bh"},
    {"MOV CH,7F",              "mov ch,0x7F"},
    // SUB, SBB, CMP, ADD, ADC (reg,reg likewise left out)
    {"SUB AL,[0010]",          "sub al,[0x0010]"},
    {"SBB BX,[0010+BX]",       "sbb bx,[word bx+0x0010]"},
    {"CMP [0010],CX",          "cmp [0x0010],cx"},
    {"SUB BY[0010],05",        "sub byte [0x0010],0x05"},
    {"CMP WO[0010+DI],0005",   "cmp word [word di+0x0010],strict word 0x0005"},
    {"SUB AX,0105",            "sub ax,strict word 0x0105"},
    {"SBB DX,0105",            "sbb dx,strict word 0x0105"},
    {"CMP [0010],DL",          "cmp [0x0010],dl"},
    {"SUB AL,05",              "sub al,0x05"},
    {"CMP BL,05",              "cmp bl,0x05"},
    {"ADD CL,[0010+SI]",       "add cl,[word si+0x0010]"},
    {"ADC AX,[0010]",          "adc ax,[0x0010]"},
    {"ADD [0010+BP],SP",       "add [word bp+0x0010],sp"},
    {"ADC WO[0010],1234",      "adc word [0x0010],strict word 0x1234"},
    {"ADD BY[0010+BX],FF",     "add byte [word bx+0x0010],0xFF"},
    {"ADD AX,0001",            "add ax,strict word 0x0001"},
    {"ADC SI,0001",            "adc si,strict word 0x0001"},
    {"ADD [0010],AH",          "add [0x0010],ah"},
    {"ADC AL,80",              "adc al,0x80"},
    {"ADD DH,80",              "add dh,0x80"},
    // INC, DEC
    {"INC AX",                 "inc ax"},
    {"DEC DI",                 "dec di"},
    {"INC BL",                 "inc bl"},
    {"DEC AH",                 "dec ah"},
    // Jumps at 0100
    {"JMP 0110",               "jmp short 0x0110"},
    {"JMP 0300",               "jmp near 0x0300"},
    {"JE 0100",                "je short 0x0100"},
    {"JNE 0120",               "jne short 0x0120"},
    {"JB 0120",                "jb short 0x0120"},
    {"JA 0120",                "ja short 0x0120"},
    {"JS 0120",                "js short 0x0120"},
    {"JNS 0120",               "jns short 0x0120"},
    {"JL 0120",                "jl short 0x0120"},
    {"JG 0120",                "jg short 0x0120"},
    // The carry instructions
    {"CLC",                    "clc"},
    {"STC",                    "stc"},
    {"CMC",                    "cmc"},
};
// clang-format on

// The bus shows a byte immediate as typed; NASM's bytes have two digits.
std::vector<std::string> column_bytes(const InstrRow& row) {
  std::vector<std::string> out;
  for (const CodeByte& b : machine_code(row, 0x0100))
    out.push_back(b.bus.size() == 1 ? "0" + b.bus : b.bus);
  return out;
}

class NasmEncoding : public ::testing::TestWithParam<NasmCase> {
 protected:
  static void SetUpTestSuite() { available_ = nasm_available(); }
  static inline bool available_ = false;
};

TEST_P(NasmEncoding, MachineCodeColumnMatchesNasm) {
  if (!available_) GTEST_SKIP() << "nasm is not on PATH: install the Debian package nasm";
  const NasmCase& c = GetParam();
  const Classified classified = classify_line(c.line, 0x0100);
  ASSERT_EQ(classified.verdict, Verdict::accepted) << c.line;
  ScratchFolder folder;
  const auto expected = nasm_bytes(folder, c.nasm);
  ASSERT_TRUE(expected.has_value()) << "NASM refused: " << c.nasm;
  EXPECT_EQ(column_bytes(classified.row), *expected) << c.line << "  vs  " << c.nasm;
  EXPECT_EQ(classified.length, static_cast<int>(expected->size())) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Forms, NasmEncoding, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace emu::test

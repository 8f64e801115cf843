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

// One row of the encoding table: the same instruction in the two spellings, which must assemble to
// identical bytes.
struct NasmCase {
  // The emulator's own syntax: bare hex numbers, BY/WO for the operand size, and the displacement
  // written before the base register, as in "MOV DH,[0010+BX]".
  const char* line;  // as the student writes it
  // NASM syntax with the size hints that make NASM pick the encoding the emulator uses: "word"
  // forces a 16-bit displacement (so "[word bx+0x0010]" does not shrink to one byte), "strict
  // word" keeps a word immediate out of the sign-extended byte form, and "short"/"near" fix the
  // jump length.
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
    // Every other condition and name of a conditional jump, at 0100
    {"JO 0120",                "jo short 0x0120"},
    {"JNO 0120",               "jno short 0x0120"},
    {"JC 0120",                "jc short 0x0120"},
    {"JNAE 0120",              "jnae short 0x0120"},
    {"JAE 0120",               "jae short 0x0120"},
    {"JNB 0120",               "jnb short 0x0120"},
    {"JNC 0100",               "jnc short 0x0100"},
    {"JBE 0120",               "jbe short 0x0120"},
    {"JNA 0120",               "jna short 0x0120"},
    {"JNBE 0120",              "jnbe short 0x0120"},
    {"JZ 0120",                "jz short 0x0120"},
    {"JNZ 0120",               "jnz short 0x0120"},
    {"JP 0120",                "jp short 0x0120"},
    {"JPE 0120",               "jpe short 0x0120"},
    {"JNP 0120",               "jnp short 0x0120"},
    {"JPO 0120",               "jpo short 0x0120"},
    {"JNGE 0120",              "jnge short 0x0120"},
    {"JGE 0120",               "jge short 0x0120"},
    {"JNL 0120",               "jnl short 0x0120"},
    {"JLE 0090",               "jle short 0x0090"},
    {"JNG 0120",               "jng short 0x0120"},
    {"JNLE 0120",              "jnle short 0x0120"},
    {"NOP",                    "nop"},
    // The stack
    {"PUSH AX",                "push ax"},
    {"PUSH SP",                "push sp"},
    {"PUSH DI",                "push di"},
    {"PUSH WO[1234]",          "push word [0x1234]"},
    {"PUSH WO[0010+BX]",       "push word [word bx+0x0010]"},
    {"POP CX",                 "pop cx"},
    {"POP SP",                 "pop sp"},
    {"POP WO[0020]",           "pop word [0x0020]"},
    {"POP WO[0020+BP]",        "pop word [word bp+0x0020]"},
    {"PUSHF",                  "pushf"},
    {"POPF",                   "popf"},
    // Procedures and loops at 0100
    {"CALL 0300",              "call near 0x0300"},
    {"CALL 0100",              "call near 0x0100"},
    {"CALL 0050",              "call near 0x0050"},
    {"RET",                    "ret"},
    {"LOOP 0100",              "loop 0x0100"},
    {"LOOPE 0120",             "loope 0x0120"},
    {"LOOPZ 0120",             "loopz 0x0120"},
    {"LOOPNE 0120",            "loopne 0x0120"},
    {"LOOPNZ 0090",            "loopnz 0x0090"},
    {"JCXZ 0120",              "jcxz 0x0120"},
    // AND, OR, XOR: the nine forms; a register pair in the r/m,reg direction as NASM writes it
    {"AND AL,[0010]",          "and al,[0x0010]"},
    {"OR BX,[0010+BP]",        "or bx,[word bp+0x0010]"},
    {"XOR [0010],DX",          "xor [0x0010],dx"},
    {"AND CX,DX",              "and cx,dx"},
    {"XOR AX,AX",              "xor ax,ax"},
    {"OR BY[0010+SI],0F",      "or byte [word si+0x0010],0x0F"},
    {"XOR WO[0010],F00F",      "xor word [0x0010],strict word 0xF00F"},
    {"AND AX,00FF",            "and ax,strict word 0x00FF"},
    {"OR DI,8000",             "or di,strict word 0x8000"},
    {"XOR [0010+DI],BL",       "xor [word di+0x0010],bl"},
    {"OR AL,BL",               "or al,bl"},
    {"XOR AL,AL",              "xor al,al"},
    {"AND AL,0F",              "and al,0x0F"},
    {"XOR CH,0F",              "xor ch,0x0F"},
    // TEST: reg,mem and mem,reg are both 84/85; A8/A9 for the accumulator
    {"TEST AL,[0010]",         "test al,[0x0010]"},
    {"TEST [0010],AL",         "test [0x0010],al"},
    {"TEST SI,[0010+BX]",      "test si,[word bx+0x0010]"},
    {"TEST [0010+BX],SI",      "test [word bx+0x0010],si"},
    {"TEST BX,CX",             "test bx,cx"},
    {"TEST DL,DL",             "test dl,dl"},
    {"TEST BY[0010],80",       "test byte [0x0010],0x80"},
    {"TEST WO[0010+BP],8000",  "test word [word bp+0x0010],strict word 0x8000"},
    {"TEST AX,0001",           "test ax,strict word 0x0001"},
    {"TEST DX,0001",           "test dx,strict word 0x0001"},
    {"TEST AL,01",             "test al,0x01"},
    {"TEST BH,01",             "test bh,0x01"},
    // NOT, NEG, MUL, DIV: the F6/F7 group
    {"NOT AL",                 "not al"},
    {"NOT SI",                 "not si"},
    {"NOT BY[0010]",           "not byte [0x0010]"},
    {"NEG DH",                 "neg dh"},
    {"NEG AX",                 "neg ax"},
    {"NEG WO[0010+BX]",        "neg word [word bx+0x0010]"},
    {"MUL BL",                 "mul bl"},
    {"MUL CX",                 "mul cx"},
    {"MUL WO[0010+SI]",        "mul word [word si+0x0010]"},
    {"DIV BH",                 "div bh"},
    {"DIV DI",                 "div di"},
    {"DIV BY[0010]",           "div byte [0x0010]"},
    // Shifts and rotates by 1 (D0/D1) and by CL (D2/D3); SAL is SHL's code
    {"SHL AL,1",               "shl al,1"},
    {"SAL AL,1",               "shl al,1"},
    {"SHR BX,1",               "shr bx,1"},
    {"SAR BY[0010],1",         "sar byte [0x0010],1"},
    {"ROL WO[0010+DI],1",      "rol word [word di+0x0010],1"},
    {"ROR CH,CL",              "ror ch,cl"},
    {"RCL DX,CL",              "rcl dx,cl"},
    {"RCR BY[0010+BP],CL",     "rcr byte [word bp+0x0010],cl"},
    {"SHL WO[0010],CL",        "shl word [0x0010],cl"},
    {"SAR CL,CL",              "sar cl,cl"},
    {"SHR AX,CL",              "shr ax,cl"},
};
// clang-format on

// The bus shows a byte immediate as typed; NASM's bytes have two digits.
std::vector<std::string> column_bytes(const InstrRow& row) {
  // Each CodeByte's bus text becomes one element; the address 0x0100 is the same one classify_line
  // gets in the test, so relative jump bytes are computed from the address the table's comments
  // assume.
  std::vector<std::string> out;
  for (const CodeByte& b : machine_code(row, 0x0100))
    out.push_back(b.bus.size() == 1 ? "0" + b.bus : b.bus);
  // A one-character bus text such as "5" is padded to "05" so it compares equal to NASM's
  // two-digit bytes; longer texts pass through unchanged.
  return out;
}

// Parameterized over NasmCase, so each table row is its own test case sharing one availability
// check.
class NasmEncoding : public ::testing::TestWithParam<NasmCase> {
 protected:
  // Runs once for the whole suite, so the presence of nasm is probed a single time rather than
  // once per table row.
  static void SetUpTestSuite() { available_ = nasm_available(); }
  // Static and inline so every parameterized instance reads the same flag that SetUpTestSuite
  // wrote; false until the suite setup has run.
  static inline bool available_ = false;
};

// Assembles the student line with the emulator and the NASM line with NASM, then compares the byte
// column and the instruction length.
TEST_P(NasmEncoding, MachineCodeColumnMatchesNasm) {
  // A missing assembler skips every case instead of failing it, so the suite still passes on
  // machines without nasm.
  if (!available_) GTEST_SKIP() << "nasm is not on PATH: install the Debian package nasm";
  const NasmCase& c = GetParam();
  // Classified at 0x0100, the same address machine_code is given in column_bytes, so the
  // classifier's length and the jump displacements agree with the bytes checked below.
  const Classified classified = classify_line(c.line, 0x0100);
  // ASSERT rather than EXPECT: a rejected line has no meaningful row, so the case stops before the
  // row is encoded.
  ASSERT_EQ(classified.verdict, Verdict::accepted) << c.line;
  // The folder is passed to nasm_bytes below and lives until the end of this case.
  ScratchFolder folder;
  // An empty optional means NASM did not produce bytes for the NASM spelling.
  const auto expected = nasm_bytes(folder, c.nasm);
  // Dereferencing expected below depends on this assertion having stopped the case when it is
  // empty.
  ASSERT_TRUE(expected.has_value()) << "NASM refused: " << c.nasm;
  // Vector equality checks both the count and each byte in order, and the message shows both
  // spellings for the failing row.
  EXPECT_EQ(column_bytes(classified.row), *expected) << c.line << "  vs  " << c.nasm;
  // The classifier's length must equal NASM's byte count, because that length is what places the
  // next line's address; for example "JMP 0300" at 0100 needs three bytes (near), while "JMP 0110"
  // needs two (short).
  EXPECT_EQ(classified.length, static_cast<int>(expected->size())) << c.line;
}

// One test per kCases entry, named by its index within the Forms instantiation.
INSTANTIATE_TEST_SUITE_P(Forms, NasmEncoding, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace emu::test

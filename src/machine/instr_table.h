#pragma once
// The program store: one row of seven text columns per program line, with the class id
// the class text of column 0 names.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace emu {

inline constexpr int kTableRows = 100;

// The columns of a row: the class text, the first operand and its base register, the
// second operand and its base, the size prefix ("BY" or "WO") and the mnemonic.
enum class Column : std::uint8_t { instr_class, op1, base1, op2, base2, size_prefix, mnemonic };
inline constexpr std::size_t kColumnCount = 7;

// clang-format off
enum class ClassId : std::uint8_t {
  none,
  MOV_1, MOV_2, MOV_3, MOV_4, MOV_5, MOV_6, MOV_7, MOV_8, MOV_9,
  SUB_1, SUB_2, SUB_3, SUB_4, SUB_5, SUB_6, SUB_7, SUB_8, SUB_9,
  ADD_1, ADD_2, ADD_3, ADD_4, ADD_5, ADD_6, ADD_7, ADD_8, ADD_9,
  JMP1, JMP2,
  JE, JNE, JB, JA, JS, JNS, JL, JG,
  CLC,
  INC_1, INC_2, DEC_1, DEC_2,
  // Every other condition, the stack, procedures and loops.
  JO, JNO, JAE, JBE, JP, JNP, JGE, JLE,
  NOP,
  PUSH_1, PUSH_2, POP_1, POP_2, PUSHF, POPF,
  CALL, RET,
  LOOP, LOOPE, LOOPNE, JCXZ,
  AND_1, AND_2, AND_3, AND_4, AND_5, AND_6, AND_7, AND_8, AND_9,
  TEST_1, TEST_2, TEST_3, TEST_4, TEST_5, TEST_6, TEST_7, TEST_8, TEST_9,
  NOT_1, NOT_2, NOT_3, NEG_1, NEG_2, NEG_3,
  SHF_1, SHF_2, SHF_3, SHF_4, SHF_5, SHF_6,
  MUL_1, MUL_2, MUL_3, DIV_1, DIV_2, DIV_3,
};
// clang-format on
inline constexpr std::size_t kClassIdCount = static_cast<std::size_t>(ClassId::DIV_3) + 1;

struct InstrRow {
  std::array<std::string, kColumnCount> columns{};
  // Set with the class text when the line is assembled, so running it parses nothing. A
  // row written by hand leaves it none, and the class text is read instead.
  ClassId class_id = ClassId::none;
  // What a line holds beside an instruction: the label it defines (upper case), the bytes
  // of a DB or DW line, the address an ORG line sets (-1 for none). None has a class.
  std::string label{};
  std::vector<std::uint8_t> data{};
  std::int32_t org = -1;

  std::string& operator[](Column c) { return columns[static_cast<std::size_t>(c)]; }
  const std::string& operator[](Column c) const { return columns[static_cast<std::size_t>(c)]; }
  std::string& operator[](std::size_t c) { return columns[c]; }
  const std::string& operator[](std::size_t c) const { return columns[c]; }
  auto begin() const { return columns.begin(); }
  auto end() const { return columns.end(); }

  // The id is what the class text says, so the texts decide.
  bool operator==(const InstrRow& other) const {
    return columns == other.columns && label == other.label && data == other.data &&
           org == other.org;
  }
};
using InstrTable = std::array<InstrRow, kTableRows>;

}  // namespace emu

/*
 * Checks the opcode and addressing-byte texts of the ADD and SUB class families, and of INC and
 * DEC, against the reference encoding for every mnemonic, class number, register and base. Helpers
 * map a mnemonic and a form number to a class id, build rows with only the needed columns, and
 * compute each class shape's expected opcode. Each test then loops over the tables and compares
 * opcode_text, modrm_text and instruction_length with the reference values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/arithmetic_ops.h"
#include "engine/reference_encoding.h"
#include "machine/instruction_forms.h"

namespace emu {
namespace {

namespace ref = reference;

constexpr std::string_view kReg8[] = {"AL", "AH", "BL", "BH", "CL", "CH", "DL", "DH"};
constexpr std::string_view kReg16[] = {"AX", "BX", "CX", "DX", "BP", "SI", "SP", "DI"};
// An empty base stands for a direct address.
constexpr std::string_view kBases[] = {"", "BX", "BP", "SI", "DI"};

InstrRow row_of(std::string_view mnemonic_text, std::string_view op1, std::string_view b1,
                std::string_view size = "") {
  // Only the mnemonic, the first operand, its base and the size prefix are filled; all other
  // columns stay empty.
  InstrRow row{};
  row[Column::mnemonic] = mnemonic_text;
  row[Column::op1] = op1;
  row[Column::base1] = b1;
  row[Column::size_prefix] = size;
  return row;
}

// The 8088's opcode for each class shape: reg,mem and reg,reg take the "to register"
// form, mem,reg the "from register" form.
std::string expected_opcode(int class_number, const InstrRow& row) {
  const int base = ref::opcode_base(row[Column::mnemonic]);
  // Classes 3 and 7 are the memory-destination forms. Class 5 picks 80 or 81 by the size prefix.
  // Class 6 and the default class 9 use the accumulator's short opcode, otherwise the group
  // opcode. With a base of 0x28, class 9 with AL gives byte_text(0x2C).
  switch (class_number) {
    case 1:
    case 8:
      return ref::byte_text(base + 2);
    case 2:
    case 4:
      return ref::byte_text(base + 3);
    case 3:
      return ref::byte_text(base + 1);
    case 7:
      return ref::byte_text(base);
    case 5:
      return row[Column::size_prefix] == "BY" ? "80" : "81";
    case 6:
      return row[Column::op1] == "AX" ? ref::byte_text(base + 5) : "81";
    default:
      return row[Column::op1] == "AL" ? ref::byte_text(base + 4) : "80";
  }
}

// The class of a mnemonic's family with the form number; none outside 1 to 9.
ClassId class_of(std::string_view m, int class_number) {
  // Every mnemonic that does not start with A falls into the SUB_ family, an empty one included.
  const std::string family = m.starts_with("A") ? "ADD_" : "SUB_";
  return class_id(family + std::to_string(class_number));
}

std::string_view opcode(int class_number, const InstrRow& row) {
  return opcode_text(class_of(row[Column::mnemonic], class_number), row);
}
std::string_view group_modrm(int class_number, const InstrRow& row) {
  return modrm_text(class_of(row[Column::mnemonic], class_number), row);
}
std::string_view memory_operand_modrm(int class_number, const InstrRow& row) {
  // The SUB family is used whatever the row holds, since these rows carry no mnemonic and the
  // register, not the group, fills the addressing byte.
  return modrm_text(class_of("SUB", class_number), row);
}

constexpr std::string_view kMnemonics[] = {"ADD", "ADC", "SUB", "SBB", "CMP"};

TEST(ArithmeticCodes, OpcodesAreThe8088s) {
  for (std::string_view m : kMnemonics)
    for (int c = 1; c <= 9; ++c) {
      // Classes 2, 4 and 6 take word registers; each row is tried with both size prefixes, which
      // only class 5 reads.
      const auto& regs = (c == 2 || c == 4 || c == 6) ? kReg16 : kReg8;
      for (std::string_view r : regs)
        for (std::string_view size : {"BY", "WO"}) {
          const InstrRow row = row_of(m, r, "", size);
          EXPECT_EQ(opcode(c, row), expected_opcode(c, row)) << m << "_" << c << " " << r;
        }
    }
}

TEST(ArithmeticCodes, ImmediateToRegisterAddressingBytes) {
  for (std::string_view m : kMnemonics) {
    for (std::string_view r : kReg8) {
      // AL uses the short accumulator opcode, which has no addressing byte, so modrm_text must be
      // empty; other registers put the mnemonic's group number in the reg field.
      const std::string expected =
          r == "AL" ? "" : ref::register_modrm(ref::group_field(m), ref::register_code(r));
      EXPECT_EQ(group_modrm(9, row_of(m, r, "")), expected) << m << " " << r;
    }
    for (std::string_view r : kReg16) {
      const std::string expected =
          r == "AX" ? "" : ref::register_modrm(ref::group_field(m), ref::register_code(r));
      EXPECT_EQ(group_modrm(6, row_of(m, r, "")), expected) << m << " " << r;
    }
  }
}

TEST(ArithmeticCodes, ImmediateToMemoryAddressingBytes) {
  for (std::string_view m : kMnemonics)
    for (std::string_view base : kBases)
      EXPECT_EQ(group_modrm(5, row_of(m, "0200", base)),
                ref::memory_modrm(ref::group_field(m), base))
          << m << " " << base;
}

TEST(ArithmeticCodes, RegisterAndMemoryAddressingBytes) {
  for (int c : {1, 2, 3, 7}) {
    // Classes 2 and 3 are word forms; classes 1 and 2 put the register first.
    const bool word = c == 2 || c == 3;
    const bool register_first = c == 1 || c == 2;
    for (std::string_view r : word ? kReg16 : kReg8)
      for (std::string_view base : kBases) {
        InstrRow row{};
        // The register goes in whichever operand column comes first, the address 0200 in the
        // other, and the base in the base column of that memory operand.
        row[register_first ? Column::op1 : Column::op2] = r;
        row[register_first ? Column::op2 : Column::op1] = "0200";
        row[register_first ? Column::base2 : Column::base1] = base;
        EXPECT_EQ(memory_operand_modrm(c, row), ref::memory_modrm(ref::register_code(r), base))
            << c << " " << r << " " << base;
      }
  }
}

TEST(ArithmeticCodes, NamesOutsideTheTablesGiveNothing) {
  // An unknown register, a base that is not an index register, class numbers 10 and 0, and a class
  // 4 row with one register and no memory operand all give an empty text.
  EXPECT_EQ(group_modrm(6, row_of("SUB", "ES", "")), "");
  EXPECT_EQ(group_modrm(9, row_of("ADD", "XL", "")), "");
  EXPECT_EQ(group_modrm(5, row_of("SUB", "0200", "AX")), "");
  EXPECT_EQ(opcode(10, row_of("SUB", "AX", "")), "");
  EXPECT_EQ(opcode(0, row_of("ADD", "AX", "")), "");
  EXPECT_EQ(memory_operand_modrm(4, row_of("SUB", "AX", "")), "");
}

// The table's codes of INC and DEC for every register: opcode and addressing byte together.
TEST(IncDecCodes, AreThe8088s) {
  // The index r is passed to ref::inc_dec as the register number, so each list gives the names in
  // that numbering.
  constexpr std::string_view kWords[] = {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"};
  constexpr std::string_view kBytes[] = {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"};
  struct Class {
    ClassId id;
    bool increment, word;
  };
  const Class classes[] = {{ClassId::INC_1, true, true},
                           {ClassId::DEC_1, false, true},
                           {ClassId::INC_2, true, false},
                           {ClassId::DEC_2, false, false}};
  for (const Class& c : classes)
    for (int r = 0; r < 8; ++r) {
      InstrRow row{};
      row[Column::op1] = c.word ? kWords[r] : kBytes[r];
      row[Column::mnemonic] = c.increment ? "INC" : "DEC";
      // The opcode is always collected, the addressing byte only when modrm_text gives one;
      // instruction_length must equal the number collected.
      ref::Bytes codes = {std::string(opcode_text(c.id, row))};
      if (const std::string_view modrm = modrm_text(c.id, row); !modrm.empty())
        codes.emplace_back(modrm);
      EXPECT_EQ(codes, ref::inc_dec(c.increment, c.word, r))
          << row[Column::mnemonic] << " " << row[Column::op1];
      EXPECT_EQ(instruction_length(c.id, row), static_cast<int>(codes.size()));
    }
}

TEST(ArithmeticCodes, MnemonicSelectsTheOperation) {
  // Matching is exact: lowercase cmp is not recognised and selects sub.
  EXPECT_EQ(subtract_op("SUB"), SubtractOp::sub);
  EXPECT_EQ(subtract_op("SBB"), SubtractOp::sbb);
  EXPECT_EQ(subtract_op("CMP"), SubtractOp::cmp);
  EXPECT_EQ(subtract_op("cmp"), SubtractOp::sub);
  EXPECT_EQ(add_op("ADC"), AddOp::adc);
  EXPECT_EQ(add_op("ADD"), AddOp::add);
}

}  // namespace
}  // namespace emu

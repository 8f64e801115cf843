/*
 * Gives the two-digit hex texts that the subtraction and addition classes show for their opcode
 * and addressing byte. The row's mnemonic picks an index into a per-class entry: SUB, SBB and CMP
 * are 0, 1 and 2; ADD and ADC are 0 and 1. The class number picks the entry, and a few operand
 * forms replace the general entry first. Addressing bytes of immediate forms are looked up by
 * register or base name, and those of register-memory forms come from the encoders. A class
 * outside 1 to 9 or a name missing from a table gives an empty view.
 */
#include "engine/arithmetic_codes.h"

#include <array>

#include "engine/encoders.h"

namespace emu {

namespace {

template <std::size_t N>
using Codes = std::array<std::string_view, N>;

// One entry per operation: SUB, SBB, CMP or ADD, ADC.
template <std::size_t N>
struct Named {
  std::string_view name;
  Codes<N> codes;
};

// Searches linearly by exact name and returns the matching entry's code at index op, or an empty
// view when no entry matches.
template <std::size_t N, std::size_t M>
std::string_view find_code(const std::array<Named<N>, M>& table, std::string_view name,
                           std::size_t op) {
  for (const auto& entry : table)
    if (entry.name == name) return entry.codes[op];
  return {};
}

// clang-format off
// Opcodes by class 1 to 9: the general form, and where one exists the accumulator
// form (class 6 and 9) or the word form (class 5).
constexpr std::array<Codes<3>, 9> kSubtractOpcodes{{
    {"2A", "1A", "3A"}, {"2B", "1B", "3B"}, {"29", "19", "39"},
    {"2B", "1B", "3B"}, {"80", "80", "80"}, {"81", "81", "81"},
    {"28", "18", "38"}, {"2A", "1A", "3A"}, {"80", "80", "80"},
}};
// These replace the class 6 entry when column 1 is AX and the class 9 entry when it is AL.
constexpr Codes<3> kSubtractAxImmediate{"2D", "1D", "3D"};
constexpr Codes<3> kSubtractAlImmediate{"2C", "1C", "3C"};

constexpr std::array<Codes<2>, 9> kAddOpcodes{{
    {"02", "12"}, {"03", "13"}, {"01", "11"},
    {"03", "13"}, {"80", "80"}, {"81", "81"},
    {"00", "10"}, {"02", "12"}, {"80", "80"},
}};
constexpr Codes<2> kAddAxImmediate{"05", "15"};
constexpr Codes<2> kAddAlImmediate{"04", "14"};

// A word in memory with an immediate always shows 81: the two immediate bytes that
// follow would not fit the sign-extended form 83.
constexpr Codes<3> kSubtractWordMemoryImmediate{"81", "81", "81"};
constexpr Codes<2> kAddWordMemoryImmediate{"81", "81"};

// Addressing bytes of the immediate forms: SUB, SBB, CMP / ADD, ADC.
constexpr std::array<Named<3>, 7> kSubtractReg8Group{{
    {"AH", {"EC", "DC", "FC"}}, {"BL", {"EB", "DB", "FB"}}, {"BH", {"EF", "DF", "FF"}},
    {"CL", {"E9", "D9", "F9"}}, {"CH", {"ED", "DD", "FD"}}, {"DL", {"EA", "DA", "FA"}},
    {"DH", {"EE", "DE", "FE"}},
}};
constexpr std::array<Named<3>, 7> kSubtractReg16Group{{
    {"BX", {"EB", "DB", "FB"}}, {"CX", {"E9", "D9", "F9"}}, {"DX", {"EA", "DA", "FA"}},
    {"BP", {"ED", "DD", "FD"}}, {"SI", {"EE", "DE", "FE"}}, {"SP", {"EC", "DC", "FC"}},
    {"DI", {"EF", "DF", "FF"}},
}};
// The empty name stands for a row with no base, that is, a direct address.
constexpr std::array<Named<3>, 5> kSubtractMemoryGroup{{
    {"",   {"2E", "1E", "3E"}}, {"BX", {"AF", "9F", "BF"}}, {"BP", {"AE", "9E", "BE"}},
    {"SI", {"AC", "9C", "BC"}}, {"DI", {"AD", "9D", "BD"}},
}};

constexpr std::array<Named<2>, 7> kAddReg8Group{{
    {"AH", {"C4", "D4"}}, {"BL", {"C3", "D3"}}, {"BH", {"C7", "D7"}}, {"CL", {"C1", "D1"}},
    {"CH", {"C5", "D5"}}, {"DL", {"C2", "D2"}}, {"DH", {"C6", "D6"}},
}};
constexpr std::array<Named<2>, 7> kAddReg16Group{{
    {"BX", {"C3", "D3"}}, {"CX", {"C1", "D1"}}, {"DX", {"C2", "D2"}}, {"BP", {"C5", "D5"}},
    {"SI", {"C6", "D6"}}, {"SP", {"C4", "D4"}}, {"DI", {"C7", "D7"}},
}};
constexpr std::array<Named<2>, 5> kAddMemoryGroup{{
    {"",   {"06", "16"}}, {"BX", {"87", "97"}}, {"BP", {"86", "96"}}, {"SI", {"84", "94"}},
    {"DI", {"85", "95"}},
}};
// clang-format on

bool valid_class(int class_number) { return class_number >= 1 && class_number <= 9; }

// The enum order (sub, sbb, cmp and add, adc) matches the column order of every code array.
std::size_t index(SubtractOp op) { return static_cast<std::size_t>(op); }
std::size_t index(AddOp op) { return static_cast<std::size_t>(op); }

}  // namespace

SubtractOp subtract_op(std::string_view mnemonic) {
  if (mnemonic == "SBB") return SubtractOp::sbb;
  if (mnemonic == "CMP") return SubtractOp::cmp;
  return SubtractOp::sub;
}

AddOp add_op(std::string_view mnemonic) { return mnemonic == "ADC" ? AddOp::adc : AddOp::add; }

// With AX, a class 6 SBB picks kSubtractAxImmediate[1] = "1D"; with BX it falls through to
// kSubtractOpcodes[5][1] = "81". A class 1 SUB gives "2A".
std::string_view subtract_opcode(int class_number, const InstrRow& row) {
  if (!valid_class(class_number)) return {};
  const std::size_t op = index(subtract_op(row[mnemonic]));
  // Class 5's general entry is "80"; the WO prefix selects "81" instead.
  if (class_number == 5 && row[size_prefix] == "WO") return kSubtractWordMemoryImmediate[op];
  if (class_number == 6 && row[operand1] == "AX") return kSubtractAxImmediate[op];
  if (class_number == 9 && row[operand1] == "AL") return kSubtractAlImmediate[op];
  return kSubtractOpcodes[static_cast<std::size_t>(class_number - 1)][op];
}

// A class 9 ADC gives "14" with AL; with CL it gives kAddOpcodes[8][1] = "80".
std::string_view add_opcode(int class_number, const InstrRow& row) {
  if (!valid_class(class_number)) return {};
  const std::size_t op = index(add_op(row[mnemonic]));
  if (class_number == 5 && row[size_prefix] == "WO") return kAddWordMemoryImmediate[op];
  if (class_number == 6 && row[operand1] == "AX") return kAddAxImmediate[op];
  if (class_number == 9 && row[operand1] == "AL") return kAddAlImmediate[op];
  return kAddOpcodes[static_cast<std::size_t>(class_number - 1)][op];
}

// Class 5 looks up the base of column 1, class 6 a word register and class 9 a byte register of
// column 1. For example, a class 6 CMP with DX gives "FA". Every other class gives an empty view.
std::string_view subtract_group_modrm(int class_number, const InstrRow& row) {
  const std::size_t op = index(subtract_op(row[mnemonic]));
  switch (class_number) {
    case 5:
      return find_code(kSubtractMemoryGroup, row[base1], op);
    case 6:
      return find_code(kSubtractReg16Group, row[operand1], op);
    case 9:
      return find_code(kSubtractReg8Group, row[operand1], op);
    default:
      return {};
  }
}

std::string_view add_group_modrm(int class_number, const InstrRow& row) {
  const std::size_t op = index(add_op(row[mnemonic]));
  switch (class_number) {
    case 5:
      return find_code(kAddMemoryGroup, row[base1], op);
    case 6:
      return find_code(kAddReg16Group, row[operand1], op);
    case 9:
      return find_code(kAddReg8Group, row[operand1], op);
    default:
      return {};
  }
}

namespace {

// These are addressing bytes with register code 0: no base gives "06", each listed base has its
// own byte, and any other base gives an empty view.
std::string_view accumulator_modrm(std::string_view base) {
  if (base.empty()) return "06";
  if (base == "BX") return "87";
  if (base == "BP") return "86";
  if (base == "SI") return "84";
  if (base == "DI") return "85";
  return {};
}

}  // namespace

std::string_view memory_operand_modrm(int class_number, const InstrRow& row) {
  // Classes 1 and 2 take the register from column 1 and the base from base2; the others take them
  // the other way round.
  const bool register_first = class_number == 1 || class_number == 2;
  const std::string& reg = register_first ? row[operand1] : row[operand2];
  const std::string& base = register_first ? row[base2] : row[base1];
  if (class_number == 1) {
    const std::string_view modrm = encode_modrm_mem8(reg, base);
    // When the byte encoder gives nothing, the register-code-0 byte for the base is used instead,
    // for example "86" with BP.
    return modrm.empty() ? accumulator_modrm(base) : modrm;
  }
  // Only classes 1, 2, 3 and 7 have such a byte; any other class gets an empty view.
  if (class_number != 2 && class_number != 3 && class_number != 7) return {};
  const std::string_view accumulator = class_number == 7 ? "AL" : "AX";
  // The accumulator with a direct address gives "06" without calling the encoders; it is AL in
  // class 7 and AX in classes 2 and 3.
  if (reg == accumulator && base.empty()) return "06";
  const std::string_view based = encode_modrm_based(reg, base);
  // The based form is tried first, and the direct form only when it is empty.
  return based.empty() ? encode_modrm_direct(reg, base) : based;
}

}  // namespace emu

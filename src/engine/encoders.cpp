/*
 * Gives the addressing byte for an operand pair as two-digit hex text, read from fixed tables
 * keyed by register and base names. Memory forms turn the register name into a code from 0 to 7
 * through reg_code, which selects the table row. For based addresses, the base's place in kBases
 * selects the column. Register pairs use their own name orders, kPairWords and kPairBytes, for
 * both row and column. Any name not found gives an empty view, and the caller takes that as no
 * entry.
 */
#include "engine/encoders.h"

#include <array>
#include <optional>

namespace emu {

namespace {

using Names = std::array<std::string_view, 8>;
using Row = std::array<std::string_view, 8>;

// Row order of the memory tables: the reg code 0 to 7.
constexpr Names kWordByCode = {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"};
// A byte register shares its code with the word register at the same place, so CL and CX both
// select row 1 of kDirect and kBased.
constexpr Names kByteByCode = {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"};
// Gives the column order of kBased.
constexpr std::array<std::string_view, 4> kBases = {"BX", "BP", "SI", "DI"};

// clang-format off
constexpr std::array<std::array<std::string_view, 4>, 8> kBased = {{
    {"87", "86", "84", "85"},  // AX AL
    {"8F", "8E", "8C", "8D"},  // CX CL
    {"97", "96", "94", "95"},  // DX DL
    {"9F", "9E", "9C", "9D"},  // BX BL
    {"A7", "A6", "A4", "A5"},  // SP AH
    {"AF", "AE", "AC", "AD"},  // BP CH
    {"B7", "B6", "B4", "B5"},  // SI DH
    {"BF", "BE", "BC", "BD"},  // DI BH
}};

// Indexed by the register code alone. Code 0 holds the empty text, so AX and AL get no direct
// entry here.
constexpr Row kDirect = {"", "0E", "16", "1E", "26", "2E", "36", "3E"};

// Register pairs in the order of the window: first operand down, second across.
constexpr Names kPairWords = {"AX", "BX", "CX", "DX", "BP", "SI", "SP", "DI"};
// The row is the first operand's place in kPairWords and the column is the second's. This order
// differs from the reg code order in kWordByCode.
constexpr std::array<Row, 8> kReg16 = {{
    {"C0", "C3", "C1", "C2", "C5", "C6", "C4", "C7"},
    {"D8", "DB", "D9", "DA", "DD", "DE", "DC", "DF"},
    {"C8", "CB", "C9", "CA", "CD", "CE", "CC", "CF"},
    {"D0", "D3", "D1", "D2", "D5", "D6", "D4", "D7"},
    {"E8", "EB", "E9", "EA", "ED", "EE", "EC", "EF"},
    {"F0", "F3", "F1", "F2", "F5", "F6", "F4", "F7"},
    {"E0", "E3", "E1", "E2", "E5", "E6", "E4", "E7"},
    {"F8", "FB", "F9", "FA", "FD", "FE", "FC", "FF"},
}};

// This order also differs from kByteByCode, so kReg8 must always be indexed through kPairBytes.
constexpr Names kPairBytes = {"AL", "AH", "BL", "BH", "CL", "CH", "DL", "DH"};
constexpr std::array<Row, 8> kReg8 = {{
    {"C0", "C4", "C3", "C7", "C1", "C5", "C2", "C6"},
    {"E0", "E4", "E3", "E7", "E1", "E5", "E2", "E6"},
    {"D8", "DC", "DB", "DF", "D9", "DD", "DA", "DE"},
    {"F8", "FC", "FB", "FF", "F9", "FD", "FA", "FE"},
    {"C8", "CC", "CB", "CF", "C9", "CD", "CA", "CE"},
    {"E8", "EC", "EB", "EF", "E9", "ED", "EA", "EE"},
    {"D0", "D4", "D3", "D7", "D1", "D5", "D2", "D6"},
    {"F0", "F4", "F3", "F7", "F1", "F5", "F2", "F6"},
}};
// clang-format on

template <std::size_t N>
std::optional<std::size_t> index_of(const std::array<std::string_view, N>& names,
                                    std::string_view name) {
  // Does a linear search in which the first match wins. Names must match exactly, including case.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return i;
  return std::nullopt;
}

// The word list is searched before the byte list. The two lists share no name, so any name has at
// most one code.
std::optional<std::size_t> reg_code(std::string_view reg) {
  if (auto code = index_of(kWordByCode, reg)) return code;
  return index_of(kByteByCode, reg);
}

}  // namespace

std::string_view encode_modrm_direct(std::string_view reg, std::string_view base) {
  // A non-empty base means a based address, which this table does not cover.
  if (!base.empty()) return {};
  const auto code = reg_code(reg);
  return code ? kDirect[*code] : std::string_view{};
}

// For example, reg "DX" with base "SI" gives code 2 and base index 2, so the result is
// kBased[2][2]. An unknown register or a base outside kBases gives empty text.
std::string_view encode_modrm_based(std::string_view reg, std::string_view base) {
  const auto code = reg_code(reg);
  const auto b = index_of(kBases, base);
  return code && b ? kBased[*code][*b] : std::string_view{};
}

// Only 8-bit register names are accepted here, so a word register gives empty text.
std::string_view encode_modrm_mem8(std::string_view reg, std::string_view base) {
  const auto code = index_of(kByteByCode, reg);
  if (!code || *code == 0) return {};  // AL has the short forms or fixed bytes
  // An empty base picks the direct table from the same code.
  if (base.empty()) return kDirect[*code];
  const auto b = index_of(kBases, base);
  return b ? kBased[*code][*b] : std::string_view{};
}

std::string_view encode_modrm_reg16(std::string_view first, std::string_view second) {
  const auto r = index_of(kPairWords, first);
  const auto c = index_of(kPairWords, second);
  // Both names must be word registers from kPairWords. A byte name in either place gives empty
  // text.
  return r && c ? kReg16[*r][*c] : std::string_view{};
}

std::string_view encode_modrm_reg8(std::string_view first, std::string_view second) {
  const auto r = index_of(kPairBytes, first);
  const auto c = index_of(kPairBytes, second);
  return r && c ? kReg8[*r][*c] : std::string_view{};
}

}  // namespace emu

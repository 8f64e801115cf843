/*
 * A fixed table of the sixteen general register names maps each to the field or fields holding it;
 * AX..DX use their two byte fields, high first. Lookup compares the exact name, so segment
 * registers and any spelling not in the table find nothing. read_register joins the two halves'
 * texts, and write_register splits a value by character position.
 */
#include "machine/registers.h"

#include <array>

#include "machine/form1.h"

namespace emu {

namespace {

using F = FieldId;

// clang-format off
constexpr std::array<RegisterEntry, 16> kRegisters{{
    {"AL", F::e_a_l, std::nullopt, "ax", false},
    {"AH", F::e_a_h, std::nullopt, "ax", false},
    {"BL", F::e_b_l, std::nullopt, "bx", false},
    {"BH", F::e_b_h, std::nullopt, "bx", false},
    {"CL", F::e_c_l, std::nullopt, "cx", false},
    {"CH", F::e_c_h, std::nullopt, "cx", false},
    {"DL", F::e_d_l, std::nullopt, "dx", false},
    {"DH", F::e_d_h, std::nullopt, "dx", false},
    {"AX", F::e_a_h, F::e_a_l,     "ax", true},
    {"BX", F::e_b_h, F::e_b_l,     "bx", true},
    {"CX", F::e_c_h, F::e_c_l,     "cx", true},
    {"DX", F::e_d_h, F::e_d_l,     "dx", true},
    {"BP", F::e_bp,  std::nullopt, "bp", true},
    {"SI", F::e_si,  std::nullopt, "si", true},
    {"SP", F::e_sp,  std::nullopt, "sp", true},
    {"DI", F::e_di,  std::nullopt, "di", true},
}};
// clang-format on

// Characters `from` to `from + 1` (counted from 1), or fewer if the text is short.
std::string chars(std::string_view text, std::size_t from) {
  // from counts from 1; a text shorter than from gives the empty text, e.g. "12" with from 3 gives
  // "".
  if (text.size() < from) return {};
  return std::string(text.substr(from - 1, 2));
}

}  // namespace

const RegisterEntry* find_register(std::string_view name) {
  for (const auto& reg : kRegisters)
    if (reg.name == name) return &reg;
  return nullptr;
}

std::string read_register(const TForm1& form, const RegisterEntry& reg) {
  // E.g. AH "12" and AL "34" read as "1234".
  if (reg.low) return form.text(reg.field) + form.text(*reg.low);
  return form.text(reg.field);
}

void write_register(TForm1& form, const RegisterEntry& reg, std::string_view value) {
  if (reg.low) {
    // No width check: "1234" puts "12" high and "34" low, while "12" leaves the low field empty.
    form.set(reg.field, chars(value, 1));
    form.set(*reg.low, chars(value, 3));
  } else {
    form.set(reg.field, std::string(value));
  }
}

}  // namespace emu

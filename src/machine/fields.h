#pragma once
// The edit fields of the main window, named as the window names them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace emu {

// clang-format off
#define EMU_MAIN_FIELDS(X)                                                       \
  X(e_a_h) X(e_a_l) X(e_b_h) X(e_b_l) X(e_c_h) X(e_c_l) X(e_d_h) X(e_d_l)        \
  X(e_bp) X(e_si) X(e_sp) X(e_di) X(e_es) X(e_cs) X(e_ss) X(e_ds)                \
  X(e_ip) X(e_ir1) X(e_ir2) X(e_mar) X(e_mdr) X(e_ab) X(e_db) X(e_ear)           \
  X(e_adr_h) X(e_adr_l) X(e_scr_h) X(e_scr_l) X(alu_in1) X(alu_in2) X(alu_out)   \
  X(Edit28) X(Edit29) X(Edit30) X(overflow) X(direction) X(interupt) X(trace)    \
  X(sign) X(zero) X(Edit37) X(auxiliary) X(Edit39) X(parity) X(Edit41) X(carry)
// clang-format on

enum class FieldId {
#define EMU_ENUM(name) name,
  EMU_MAIN_FIELDS(EMU_ENUM)
#undef EMU_ENUM
};

inline constexpr std::array kFieldNames = {
#define EMU_NAME(name) std::string_view(#name),
    EMU_MAIN_FIELDS(EMU_NAME)
#undef EMU_NAME
};

inline constexpr std::size_t kFieldCount = kFieldNames.size();

constexpr std::string_view field_name(FieldId id) {
  return kFieldNames[static_cast<std::size_t>(id)];
}
std::optional<FieldId> field_by_name(std::string_view name);

// The twelve general register fields, in the window's order.
inline constexpr std::array kRegisterFields = {
    FieldId::e_a_h, FieldId::e_a_l, FieldId::e_b_h, FieldId::e_b_l, FieldId::e_c_h, FieldId::e_c_l,
    FieldId::e_d_h, FieldId::e_d_l, FieldId::e_bp,  FieldId::e_si,  FieldId::e_sp,  FieldId::e_di};

// The flag register's boxes from bit 14 down to bit 0.
inline constexpr std::array kFlagBoxes = {
    FieldId::Edit28,    FieldId::Edit29, FieldId::Edit30, FieldId::overflow, FieldId::direction,
    FieldId::interupt,  FieldId::trace,  FieldId::sign,   FieldId::zero,     FieldId::Edit37,
    FieldId::auxiliary, FieldId::Edit39, FieldId::parity, FieldId::Edit41,   FieldId::carry};

// The four flags the engine computes; each has a change handler.
inline constexpr std::array kArithmeticFlags = {FieldId::overflow, FieldId::sign, FieldId::zero,
                                                FieldId::carry};

// A register field: the user may type into it until a step locks it.
constexpr bool is_register_field(FieldId id) {
  for (FieldId r : kRegisterFields)
    if (r == id) return true;
  return false;
}

constexpr bool is_flag_box(FieldId id) {
  for (FieldId f : kFlagBoxes)
    if (f == id) return true;
  return false;
}

// The six flags an ALU step writes: each turns red when the step changes it, until the
// instruction's last step.
inline constexpr std::array kMarkedFlags = {FieldId::carry, FieldId::sign,      FieldId::overflow,
                                            FieldId::zero,  FieldId::auxiliary, FieldId::parity};

constexpr bool is_arithmetic_flag(FieldId id) {
  return id == FieldId::overflow || id == FieldId::sign || id == FieldId::zero ||
         id == FieldId::carry;
}

}  // namespace emu

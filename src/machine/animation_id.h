#pragma once
// The names of the animations, as the engine starts them and slot 0 shows them: the 25 of
// the first datapath, then one for each ALU operation beside addition and subtraction.

#include <array>
#include <cstdint>
#include <string_view>

namespace emu {

// clang-format off
enum class AnimationId : std::uint8_t {
  data_bus1, data_bus2, mar1, address_bus, ip, ir1, ir2, adr, adr2, mar2, mar3, ear1, ear2,
  alu_plus, alu_minus, flag_reg2, mdr1, mdr2, mdr3, reg2, reg1, alu2, alu1, scr_l, scr_h,
  alu_and, alu_or, alu_xor, alu_not, alu_shl, alu_shr, alu_rol, alu_ror, alu_mul, alu_div,
  none,
};

inline constexpr std::array<std::string_view, 35> kAnimationNames = {
  "data_bus1", "data_bus2", "mar1", "address_bus", "ip", "ir1", "ir2", "adr", "adr2", "mar2",
  "mar3", "ear1", "ear2", "alu_plus", "alu_minus", "flag_reg2", "mdr1", "mdr2", "mdr3", "reg2",
  "reg1", "alu2", "alu1", "scr_l", "scr_h",
  "alu_and", "alu_or", "alu_xor", "alu_not", "alu_shl", "alu_shr", "alu_rol", "alu_ror",
  "alu_mul", "alu_div",
};
// clang-format on

constexpr std::string_view animation_name(AnimationId id) {
  const auto i = static_cast<std::size_t>(id);
  return i < kAnimationNames.size() ? kAnimationNames[i] : std::string_view{};
}

// The animation of a name; a name that is none fails to compile where a table is built.
constexpr AnimationId animation_id(std::string_view name) {
  for (std::size_t i = 0; i < kAnimationNames.size(); ++i)
    if (kAnimationNames[i] == name) return static_cast<AnimationId>(i);
  throw "not the name of an animation";
}

}  // namespace emu

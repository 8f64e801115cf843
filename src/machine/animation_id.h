#pragma once
// The names of the 25 animations, as the engine starts them and slot 0 shows them.

#include <array>
#include <cstdint>
#include <string_view>

namespace emu {

// clang-format off
enum class AnimationId : std::uint8_t {
  data_bus1, data_bus2, mar1, address_bus, ip, ir1, ir2, adr, adr2, mar2, mar3, ear1, ear2,
  alu_plus, alu_minus, flag_reg2, mdr1, mdr2, mdr3, reg2, reg1, alu2, alu1, scr_l, scr_h,
  none,
};

inline constexpr std::array<std::string_view, 25> kAnimationNames = {
  "data_bus1", "data_bus2", "mar1", "address_bus", "ip", "ir1", "ir2", "adr", "adr2", "mar2",
  "mar3", "ear1", "ear2", "alu_plus", "alu_minus", "flag_reg2", "mdr1", "mdr2", "mdr3", "reg2",
  "reg1", "alu2", "alu1", "scr_l", "scr_h",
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

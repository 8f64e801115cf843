#pragma once
// The ALU operation of the classes that share one step table among several mnemonics:
// the animation (and so the mark and symbol) of each mnemonic's ALU step.

#include <string_view>

#include "machine/animation_id.h"

namespace emu {

struct MnemonicOperation {
  std::string_view mnemonic;
  AnimationId animation;
};

// clang-format off
inline constexpr MnemonicOperation kMnemonicOperations[] = {
    {"AND", AnimationId::alu_and}, {"TEST", AnimationId::alu_and},
    {"OR",  AnimationId::alu_or},  {"XOR",  AnimationId::alu_xor},
    {"SHL", AnimationId::alu_shl}, {"SAL",  AnimationId::alu_shl},
    {"SHR", AnimationId::alu_shr}, {"SAR",  AnimationId::alu_shr},
    {"ROL", AnimationId::alu_rol}, {"RCL",  AnimationId::alu_rol},
    {"ROR", AnimationId::alu_ror}, {"RCR",  AnimationId::alu_ror},
};
// clang-format on

// AnimationId::none for a mnemonic of no shared table.
constexpr AnimationId alu_animation(std::string_view mnemonic) {
  for (const MnemonicOperation& entry : kMnemonicOperations)
    if (entry.mnemonic == mnemonic) return entry.animation;
  return AnimationId::none;
}

}  // namespace emu

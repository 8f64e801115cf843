#pragma once
// The ALU's operation marks: for each animation of an ALU operation, the mark it lights
// and the symbol the mark shows. The figures of both front ends and the narration read
// the symbols here.

#include <string_view>

#include "machine/animation_id.h"
#include "machine/pictures.h"

namespace emu {

struct AluMark {
  AnimationId animation;
  PictureId picture;
  std::string_view symbol;  // UTF-8
  // The mark is drawn only while it is lit: the marks beside + and − share one place.
  bool only_lit;
};

// clang-format off
inline constexpr AluMark kAluMarks[] = {
    {AnimationId::alu_plus,  PictureId::alu_plus,  "+", false},
    {AnimationId::alu_minus, PictureId::alu_minus, "−", false},
    {AnimationId::alu_and,   PictureId::alu_and,   "∧", true},
    {AnimationId::alu_or,    PictureId::alu_or,    "∨", true},
    {AnimationId::alu_xor,   PictureId::alu_xor,   "⊕", true},
    {AnimationId::alu_not,   PictureId::alu_not,   "¬", true},
    {AnimationId::alu_shl,   PictureId::alu_shl,   "≪", true},
    {AnimationId::alu_shr,   PictureId::alu_shr,   "≫", true},
    {AnimationId::alu_rol,   PictureId::alu_rol,   "⟲", true},
    {AnimationId::alu_ror,   PictureId::alu_ror,   "⟳", true},
    {AnimationId::alu_mul,   PictureId::alu_mul,   "×", true},
    {AnimationId::alu_div,   PictureId::alu_div,   "÷", true},
};
// clang-format on

// The mark of an ALU operation's animation; nullptr for any other animation.
constexpr const AluMark* alu_mark(AnimationId animation) {
  for (const AluMark& mark : kAluMarks)
    if (mark.animation == animation) return &mark;
  return nullptr;
}

constexpr const AluMark* alu_mark(PictureId picture) {
  for (const AluMark& mark : kAluMarks)
    if (mark.picture == picture) return &mark;
  return nullptr;
}

// The symbol the ALU shows while `animation` plays; empty when it is no ALU operation.
constexpr std::string_view alu_symbol(AnimationId animation) {
  const AluMark* mark = alu_mark(animation);
  return mark != nullptr ? mark->symbol : std::string_view{};
}

}  // namespace emu

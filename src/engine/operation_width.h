#pragma once
// The width a one-operand class works at: its register's, or its size prefix's.

#include "engine/alu.h"
#include "engine/alu_steps.h"
#include "engine/step_context.h"

namespace emu {

inline Width operation_width(const StepContext& ctx) {
  const InstructionForm* form = find_form(ctx.class_id);
  if (form != nullptr && form->first == Operand::reg8) return Width::byte;
  if (form != nullptr && form->first == Operand::reg16) return Width::word;
  return width_of_prefix(ctx);
}

inline std::uint32_t width_mask(Width w) { return w == Width::word ? 0xFFFFu : 0xFFu; }

// A value as alu_out shows it: two digits a byte, four a word.
inline std::string alu_text(std::uint32_t value, Width w) {
  const std::string text = hex4(value & 0xFFFF);
  return w == Width::word ? text : text.substr(2);
}

}  // namespace emu

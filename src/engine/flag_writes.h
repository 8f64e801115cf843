#pragma once
// The flag step of the classes that write only some of the six flags: the flags named are
// written, each turns red when it changed, and the others keep their text and colour.

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/step_context.h"

namespace emu {

struct FlagValue {
  FieldId flag;
  bool on;
};

// alu_out := `result`; the flags of `values`; slot 1 "flag_reg".
inline void show_partial_result(StepContext& ctx, std::string_view result,
                                std::span<const FlagValue> values) {
  const FlagSnapshot before = note_flags(ctx);
  for (const FlagValue& v : values) ctx.set(v.flag, v.on ? "1" : "0");
  ctx.set(FieldId::alu_out, result);
  set_slot(ctx, 1, "flag_reg");
  mark_changed_flags(ctx, before);
}
inline void show_partial_result(StepContext& ctx, std::string_view result,
                                std::initializer_list<FlagValue> values) {
  show_partial_result(ctx, result, std::span<const FlagValue>(values.begin(), values.size()));
}

// The sign bit of a result at its width.
inline bool sign_of(std::uint32_t r, bool word) { return (r & (word ? 0x8000u : 0x80u)) != 0; }

}  // namespace emu

/*
 * Step actions that carry operand and result text between the data latches and the ALU fields for
 * the subtraction and addition tables. A word travels in two-digit halves: e_scr_h and e_scr_l are
 * joined into one ALU input, and alu_out goes back to e_mdr one half at a time. A byte uses e_mdr
 * alone. The size prefix in column 5 chooses between the two.
 */
#include "engine/arithmetic_actions.h"

#include <string>

#include "engine/alu_steps.h"
#include "engine/runs.h"
#include "engine/step_context.h"

namespace emu {

namespace {

// The high half comes first: "12" and "34" join as "1234".
std::string joined_scratch(const StepContext& ctx) {
  return ctx.text(F::e_scr_h) + ctx.text(F::e_scr_l);
}

}  // namespace

void move_to_alu(StepContext& ctx, const Step& s) {
  ctx.set(s.to, ctx.text(s.from));
  set_slot(ctx, 1, "mdr");
}

void scratch_to_alu(StepContext& ctx, const Step& s) {
  ctx.set(s.to, joined_scratch(ctx));
  set_slot(ctx, 1, "mdr");
}

void clear_then_load_register(StepContext& ctx, const Step& s) {
  clear_alu_fields(ctx);
  load_alu_operand(ctx, s);
}

void clear_then_move_to_alu(StepContext& ctx, const Step& s) {
  clear_alu_fields(ctx);
  move_to_alu(ctx, s);
}

void clear_then_scratch_to_alu(StepContext& ctx, const Step& s) {
  clear_alu_fields(ctx);
  scratch_to_alu(ctx, s);
}

void alu_low_to_mdr(StepContext& ctx, const Step&) {
  ctx.set(F::e_mdr, low_chars(ctx.text(F::alu_out)));
  set_slot(ctx, 1, "alu");
}

void alu_high_to_mdr(StepContext& ctx, const Step&) {
  ctx.set(F::e_mdr, high_chars(ctx.text(F::alu_out)));
  set_slot(ctx, 1, "alu");
}

void alu_high_to_mdr_then_clear(StepContext& ctx, const Step& s) {
  alu_high_to_mdr(ctx, s);
  clear_alu_fields(ctx);
}

void alu_whole_to_mdr(StepContext& ctx, const Step&) {
  ctx.set(F::e_mdr, ctx.text(F::alu_out));
  set_slot(ctx, 1, "alu");
}

void address_again(StepContext& ctx, const Step& s) {
  if (has_base(ctx, s)) {
    ctx.set(F::alu_in1, latch(ctx));
    set_slot(ctx, 1, "adr");
    animate(ctx, AnimationId::alu1);
  } else {
    // The read of a word's high byte left the latch one higher.
    const std::string& address = ctx.column(Column::op1);
    ctx.set(F::e_adr_h, high_chars(address));
    ctx.set(F::e_adr_l, low_chars(address));
    animate(ctx, AnimationId::adr2);
  }
}

void clear_then_address_again(StepContext& ctx, const Step& s) {
  // Without a base the ALU plays no part in forming the address, so its fields are left as they
  // are.
  if (has_base(ctx, s)) clear_alu_fields(ctx);
  address_again(ctx, s);
}

void immediate_to_alu(StepContext& ctx, const Step& s) {
  clear_alu_fields(ctx);
  // A byte immediate waits in e_mdr; a word immediate waits in the two scratch halves, which are
  // emptied once they are joined.
  if (byte_sized(ctx, s)) {
    ctx.set(F::alu_in2, ctx.text(F::e_mdr));
  } else {
    ctx.set(F::alu_in2, joined_scratch(ctx));
    ctx.set(F::e_scr_h, "");
    ctx.set(F::e_scr_l, "");
  }
  ctx.set(F::e_mdr, "");
  set_slot(ctx, 1, "mdr");
}

void memory_operand_to_alu(StepContext& ctx, const Step& s) {
  ctx.set(F::alu_in1, byte_sized(ctx, s) ? ctx.text(F::e_mdr) : joined_scratch(ctx));
  set_slot(ctx, 1, "mdr");
}

void write_memory_last(StepContext& ctx, const Step& s) {
  write_memory(ctx, s);
  clear_flag_marks(ctx);
}

std::string_view first_immediate_byte(const StepContext& ctx, const Step& s) {
  const std::string& immediate = ctx.column(Column::op2);
  // For a word the low characters are fetched first; the high ones follow at step 34 of the
  // mem,imm table.
  return byte_sized(ctx, s) ? std::string_view(immediate) : low_chars(immediate);
}

// The step is not consulted, and an empty prefix also counts as a byte.
bool byte_sized(const StepContext& ctx, const Step&) {
  return ctx.column(Column::size_prefix) != "WO";
}

}  // namespace emu

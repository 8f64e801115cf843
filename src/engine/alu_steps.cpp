/*
 * Runs the ALU step and the register write-back of the subtraction and addition families on the
 * step context. The inputs are read from alu_in1 and alu_in2 as numbers, and the arithmetic is
 * done by alu.cpp. show_result writes alu_out and the six flags as "1" or "0" texts and marks the
 * flags that changed. writeback later copies alu_out into the register of column 1 and clears
 * those marks. The width comes from the step action that is chosen: a fixed byte or word, or the
 * size prefix.
 */
#include "engine/alu_steps.h"

#include <string>

#include "engine/arithmetic_ops.h"
#include "engine/step_context.h"

namespace emu {

namespace {

using F = FieldId;

const char* flag_text(bool on) { return on ? "1" : "0"; }

std::uint32_t input(const StepContext& ctx, FieldId id) {
  return static_cast<std::uint32_t>(ctx.value(id));
}

// Only the exact text "1" counts as a set carry; an empty or any other text reads as clear.
bool carry_set(const StepContext& ctx) { return ctx.text(F::carry) == "1"; }

void show_result(StepContext& ctx, const AluResult& result, AnimationId animation) {
  // The snapshot is taken before any flag is written, so mark_changed_flags can compare the old
  // flags against the new ones.
  const FlagSnapshot before = note_flags(ctx);
  ctx.set(F::carry, flag_text(result.flags.carry));
  ctx.set(F::zero, flag_text(result.flags.zero));
  ctx.set(F::overflow, flag_text(result.flags.overflow));
  ctx.set(F::sign, flag_text(result.flags.sign));
  ctx.set(F::auxiliary, flag_text(result.flags.auxiliary));
  ctx.set(F::parity, flag_text(result.flags.parity));
  ctx.set(F::alu_out, result.alu_out);
  set_slot(ctx, 1, "flag_reg");
  animate(ctx, animation);
  mark_changed_flags(ctx, before);
}

void writeback(StepContext& ctx, std::string_view byte_value) {
  set_slot(ctx, 1, "alu");
  if (const RegisterEntry* reg = column_register(ctx, Column::op1)) {
    // A word register takes the whole four-digit alu_out; a byte register takes the byte_value
    // that the caller cut from it.
    if (reg->word)
      write_register(ctx, *reg, ctx.text(F::alu_out));
    else
      ctx.set(reg->field, byte_value);
    set_slot(ctx, 2, reg->pair);
  }
  animate(ctx, AnimationId::reg2);
  clear_flag_marks(ctx);
}

}  // namespace

void subtract_alu_step(StepContext& ctx, Width width) {
  const std::uint32_t a = input(ctx, F::alu_in1);
  const std::uint32_t b = input(ctx, F::alu_in2);
  const SubtractOp op = subtract_op(ctx.column(Column::mnemonic));
  // The carry flag feeds only an SBB; SUB and CMP ignore it.
  const bool borrow = op == SubtractOp::sbb && carry_set(ctx);
  show_result(ctx, subtract_values(a, b, borrow, width), AnimationId::alu_minus);
  // The flags stay as show_result wrote them; only their change marks are cleared before the
  // instruction ends.
  if (op == SubtractOp::cmp) {
    clear_flag_marks(ctx);
    instr_end(ctx);
  }
}

void add_alu_step(StepContext& ctx, Width width) {
  const std::uint32_t a = input(ctx, F::alu_in1);
  const std::uint32_t b = input(ctx, F::alu_in2);
  const bool carry = add_op(ctx.column(Column::mnemonic)) == AddOp::adc && carry_set(ctx);
  show_result(ctx, add_values(a, b, carry, width), AnimationId::alu_plus);
}

Width width_of_prefix(const StepContext& ctx) {
  return ctx.column(Column::size_prefix) == "WO" ? Width::word : Width::byte;
}

void subtract_alu_byte(StepContext& ctx, const Step&) { subtract_alu_step(ctx, Width::byte); }
void subtract_alu_word(StepContext& ctx, const Step&) { subtract_alu_step(ctx, Width::word); }
void subtract_alu_sized(StepContext& ctx, const Step&) {
  subtract_alu_step(ctx, width_of_prefix(ctx));
}
void add_alu_byte(StepContext& ctx, const Step&) { add_alu_step(ctx, Width::byte); }
void add_alu_word(StepContext& ctx, const Step&) { add_alu_step(ctx, Width::word); }
void add_alu_sized(StepContext& ctx, const Step&) { add_alu_step(ctx, width_of_prefix(ctx)); }

void subtract_writeback(StepContext& ctx, const Step&) {
  // A byte difference is shown in four digits; the register takes the last two.
  writeback(ctx, low_chars(ctx.text(F::alu_out)));
}

// add_values already gives a byte sum two digits, so alu_out goes to the register whole.
void add_writeback(StepContext& ctx, const Step&) { writeback(ctx, ctx.text(F::alu_out)); }

void clear_alu_fields(StepContext& ctx) {
  ctx.set(F::alu_in1, "");
  ctx.set(F::alu_in2, "");
  ctx.set(F::alu_out, "");
}

}  // namespace emu

// NOT_1 ... NOT_3 and NEG_1 ... NEG_3: r8, r16 and a sized memory operand through the ALU
// and back. NOT changes no flag; NEG is 0 minus the operand with all six (CF set unless
// the operand is 0).

#include "engine/families.h"
#include "engine/flag_writes.h"
#include "engine/operand_shapes.h"
#include "engine/operation_width.h"
#include "machine/hex.h"

namespace emu {

namespace {

using enum Column;
using K = StepKind;

// The width comes from operation_width: byte for the reg8 form, word for reg16, otherwise the size
// prefix. The complement is masked to that width, so a byte 3C gives C3.
void invert_alu(StepContext& ctx, const Step&) {
  const Width w = operation_width(ctx);
  const auto a = static_cast<std::uint32_t>(ctx.value(F::alu_in1));
  ctx.set(F::alu_out, alu_text(~a & width_mask(w), w));
  set_slot(ctx, 1, "flag_reg");
}

// The operand is masked to the width first, then subtracted from 0 with no borrow in. For a byte,
// only the low two characters of r.alu_out are shown, and all six flags from the subtraction go to
// show_partial_result together.
void negate_alu(StepContext& ctx, const Step&) {
  const Width w = operation_width(ctx);
  const auto a = static_cast<std::uint32_t>(ctx.value(F::alu_in1)) & width_mask(w);
  const AluResult r = subtract_values(0, a, false, w);
  const std::string out = w == Width::word ? r.alu_out : std::string(low_chars(r.alu_out));
  show_partial_result(ctx, out,
                      {{F::carry, r.flags.carry},
                       {F::zero, r.flags.zero},
                       {F::sign, r.flags.sign},
                       {F::overflow, r.flags.overflow},
                       {F::auxiliary, r.flags.auxiliary},
                       {F::parity, r.flags.parity}});
}

// Pairs the ALU action for step 14 or 42 with its animation name and step kind, so register_form
// and memory_form can build either operation's table from one description.
struct Operation {
  StepAction alu;
  std::string_view animation;
  StepKind kind;
};

constexpr Operation kInvert{invert_alu, "alu_not", K::alu_invert};
constexpr Operation kNegate{negate_alu, "alu_minus", K::alu_negate};

// clang-format off

// r8 and r16: 15 steps.
constexpr auto register_form(Operation op, StepKind result) {
  // The op1 register goes into alu_in1 at step 13 and the ALU works at step 14. `result` is the
  // kind of step 15, which tells the low-byte write of r8 apart from the whole-register write of
  // r16.
  return join(
      opcode_fetch(),                                                 // 1-6
      modrm_fetch(),                                                  // 7-12
      alu_operand_load(13, op1, F::alu_in1),
      step(14, op.alu, op.animation).is(op.kind),
      step(15, add_writeback, "reg2").end().is(result));
}

// BY[...] and WO[...]: 61 steps, a byte ends at 54.
constexpr auto memory_form(Operation op) {
  // The operand is read into alu_in1 by step 41 and the ALU works at 42. The write back starts at
  // 43, so a word ends at 61 and a byte ends at 55.
  return join(
      unary::memory_operand_read(F::alu_in1),                         // 1-41
      step(42, op.alu, op.animation).is(op.kind),
      unary::memory_result_write(43));                                // 43-61
}

// Suffix 1 is the r8 form, 2 the r16 form and 3 the memory form, for both NOT and NEG.
constexpr auto kNot1 = register_form(kInvert, K::register_from_alu_low);
constexpr auto kNot2 = register_form(kInvert, K::register_from_alu);
constexpr auto kNot3 = memory_form(kInvert);
constexpr auto kNeg1 = register_form(kNegate, K::register_from_alu_low);
constexpr auto kNeg2 = register_form(kNegate, K::register_from_alu);
constexpr auto kNeg3 = memory_form(kNegate);
// These checks run at compile time. They fail the build if a shared run changes length, so the
// step counts in the comments above stay true.
static_assert(well_formed(kNot1) && last_step(kNot1) == 15);
static_assert(well_formed(kNot2) && last_step(kNot2) == 15);
static_assert(well_formed(kNot3) && last_step(kNot3) == 61);
static_assert(well_formed(kNeg1) && last_step(kNeg1) == 15);
static_assert(well_formed(kNeg2) && last_step(kNeg2) == 15);
static_assert(well_formed(kNeg3) && last_step(kNeg3) == 61);

// clang-format on

}  // namespace

// The order is NOT_1 to NOT_3, then NEG_1 to NEG_3.
std::array<ClassTable, 6> not_neg_tables() { return {kNot1, kNot2, kNot3, kNeg1, kNeg2, kNeg3}; }

}  // namespace emu

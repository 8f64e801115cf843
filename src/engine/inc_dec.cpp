// INC_1, INC_2, DEC_1, DEC_2: a register and the constant 1 through the ALU and back.
// carry is never written; the other three flags are marked red until the last step.

#include <cstdint>

#include "engine/alu.h"
#include "engine/families.h"
#include "engine/runs.h"
#include "engine/step_context.h"
#include "machine/hex.h"

namespace emu {

namespace {

using enum Column;

// alu_in1 := the register of column 1; alu_in2 := the constant one (s.constant).
void load_register_and_one(StepContext& ctx, const Step& s) {
  // With no register in column 1, alu_in1 and the slot keep what they had, but alu_in2 is still
  // set.
  if (const RegisterEntry* reg = column_register(ctx, op1)) {
    ctx.set(F::alu_in1, read_register(ctx.form, *reg));
    set_slot(ctx, 1, reg->pair);
  }
  ctx.set(F::alu_in2, s.constant);
}

// The constant's text carries the width the ALU fields show: "0001" for a word, "01" for a byte.
constexpr Step load_with_one(int number, std::string_view one) {
  Step s = step(number, load_register_and_one, "alu2").is(StepKind::alu_from_register_and_one);
  s.constant = one;
  return s;
}

// kRange is 0x10000 or 0x100. b comes from alu_in2, which load_with_one sets to one.
template <bool kIncrement, std::int64_t kRange>
void inc_dec_alu(StepContext& ctx, const Step&) {
  constexpr std::int64_t kMax = kRange / 2 - 1;
  constexpr std::int64_t kMin = -kRange / 2;
  const std::int64_t b = ctx.value(F::alu_in2);
  std::int64_t a = ctx.value(F::alu_in1);
  const FlagSnapshot before = note_flags(ctx);
  const std::int64_t unsigned_a = a & (kRange - 1);
  const std::int64_t unsigned_r = kIncrement ? unsigned_a + b : unsigned_a - b;
  // An unsigned operand above kMax is read as negative: byte 0xFF becomes -1, and INC gives 0 with
  // no overflow.
  if (a > kMax) a -= kRange;
  std::int64_t r = 0;
  bool overflow = false;
  if (kIncrement) {
    r = a + b;
    overflow = r > kMax;
    // INC of byte 0x7F gives 128, above kMax 127, so it wraps to -128 with overflow set.
    if (overflow) r -= kRange;
  } else {
    r = a - b;
    overflow = r < kMin;
    if (overflow) r += kRange;
  }
  ctx.set(F::overflow, overflow ? "1" : "0");
  ctx.set(F::zero, r == 0 ? "1" : "0");
  ctx.set(F::sign, r < 0 ? "1" : "0");
  ctx.set(F::auxiliary, auxiliary_carry(unsigned_a, b, unsigned_r) ? "1" : "0");
  ctx.set(F::parity, even_parity(unsigned_r) ? "1" : "0");
  // A negative byte result shows as FF and its two digits; the write-back takes those two.
  if (r < 0) r += 0x10000;
  ctx.set(F::alu_out, hex4(r));
  set_slot(ctx, 1, "flag_reg");
  // The snapshot was taken before any flag was written, so only flags whose text changed are
  // marked.
  mark_changed_flags(ctx, before);
}

void write_back_word(StepContext& ctx, const Step&) {
  if (const RegisterEntry* reg = column_register(ctx, op1)) {
    // The whole four-digit result goes back to the register; clear_flag_marks then ends the red
    // marks of step 8.
    write_register(ctx, *reg, ctx.text(F::alu_out));
    set_slot(ctx, 2, reg->pair);
  }
  set_slot(ctx, 1, "alu");
  clear_flag_marks(ctx);
}

void write_back_byte(StepContext& ctx, const Step&) {
  if (const RegisterEntry* reg = column_register(ctx, op1)) {
    // Only the low two digits of alu_out go back: FF80 writes 80.
    ctx.set(reg->field, low_chars(ctx.text(F::alu_out)));
    set_slot(ctx, 2, reg->pair);
  }
  set_slot(ctx, 1, "alu");
  clear_flag_marks(ctx);
}

constexpr StepKind alu_kind(bool increment) {
  return increment ? StepKind::alu_add : StepKind::alu_subtract;
}

// clang-format off

template <bool kIncrement>
constexpr auto word_form() {
  return join(
      opcode_fetch(),                                            // 1-6
      load_with_one(7, "0001"),
      step(8, inc_dec_alu<kIncrement, 0x10000>, kIncrement ? "alu_plus" : "alu_minus")
          .is(alu_kind(kIncrement)),
      step(9, write_back_word, "reg2").end().is(StepKind::register_from_alu));
}

template <bool kIncrement>
constexpr auto byte_form() {
  // The byte form fetches an addressing byte in steps 7-12, so its ALU steps come six later than
  // the word form's.
  return join(
      opcode_fetch(),                                                  // 1-6
      modrm_fetch(),                                              // 7-12
      load_with_one(13, "01"),
      step(14, inc_dec_alu<kIncrement, 0x100>, kIncrement ? "alu_plus" : "alu_minus")
          .is(alu_kind(kIncrement)),
      step(15, write_back_byte, "reg2").end().is(StepKind::register_from_alu_low));
}

constexpr auto kInc1 = word_form<true>();
constexpr auto kDec1 = word_form<false>();
constexpr auto kInc2 = byte_form<true>();
constexpr auto kDec2 = byte_form<false>();
static_assert(well_formed(kInc1) && last_step(kInc1) == 9);
static_assert(well_formed(kDec1) && last_step(kDec1) == 9);
static_assert(well_formed(kInc2) && last_step(kInc2) == 15);
static_assert(well_formed(kDec2) && last_step(kDec2) == 15);

// clang-format on

}  // namespace

// The order is INC_1, INC_2, DEC_1, DEC_2; the caller's order must match.
std::array<ClassTable, 4> inc_dec_tables() { return {kInc1, kInc2, kDec1, kDec2}; }

}  // namespace emu

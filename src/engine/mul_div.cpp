// MUL_1 ... MUL_3 and DIV_1 ... DIV_3 (unsigned): AL or AX with r8, r16 or a sized memory
// operand. A word's product, and the DX:AX a word divides, have eight digits in the ALU;
// the write-back splits them (high word to DX). MUL writes CF and OF (the high half is not
// 0); DIV writes no flag. A zero divisor or a quotient too wide is an error box at the
// ALU step, with nothing written, and the instruction left to start again.

#include <charconv>

#include "engine/families.h"
#include "engine/flag_writes.h"
#include "engine/operand_shapes.h"
#include "engine/operation_width.h"
#include "machine/hex.h"
#include "machine/registers.h"

namespace emu {

namespace {

using enum Column;
using K = StepKind;

std::uint32_t register_value(const StepContext& ctx, std::string_view name) {
  return static_cast<std::uint32_t>(to_int(read_register(ctx.form, *find_register(name))));
}

// Up to eight hex digits; anything else reads as a conversion error, as a field does.
std::uint32_t wide_value(const StepContext& ctx, FieldId id) {
  const std::string& text = ctx.text(id);
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.empty() || text.size() > 8 || error != std::errc{} || end != text.data() + text.size())
    return static_cast<std::uint32_t>(ctx.value(id));  // throws as every field read does
  return value;
}

std::string hex8(std::uint32_t value) { return hex4(value >> 16) + hex4(value & 0xFFFF); }

// alu_in1 := AL (MUL) or AX (DIV) for a byte; AX (MUL) or DX:AX (DIV) for a word.
template <bool kDivide>
void load_accumulator(StepContext& ctx, const Step&) {
  const bool word = operation_width(ctx) == Width::word;
  const std::uint32_t ax = register_value(ctx, "AX");
  if (kDivide)
    ctx.set(F::alu_in1, word ? hex8(register_value(ctx, "DX") << 16 | ax) : hex4(ax));
  else
    ctx.set(F::alu_in1, word ? hex4(ax) : byte_text(static_cast<std::uint8_t>(ax)));
  set_slot(ctx, 1, "ax");
}

void multiply_alu(StepContext& ctx, const Step&) {
  const bool word = operation_width(ctx) == Width::word;
  const std::uint32_t a = wide_value(ctx, F::alu_in1) & (word ? 0xFFFFu : 0xFFu);
  const std::uint32_t b = wide_value(ctx, F::alu_in2) & (word ? 0xFFFFu : 0xFFu);
  const std::uint32_t product = a * b;
  const bool high = (product >> (word ? 16 : 8)) != 0;
  show_partial_result(ctx, word ? hex8(product) : hex4(product),
                      {{F::carry, high}, {F::overflow, high}});
}

// The call that meets it leaves the instruction to start again from its first step.
[[noreturn]] void divide_error(StepContext& ctx) {
  TForm1& f = ctx.form;
  f.micro_step = 0;
  f.step_hold = false;
  f.current_line = ctx.row_index;
  ctx.set(F::e_ip, f.Memo2.lines[static_cast<std::size_t>(ctx.row_index)]);
  throw ErrorBox(std::string(message_text(MessageKey::divide_error, f.language)));
}

// alu_out := the remainder, then the quotient, each at the width (eight digits a word).
void divide_alu(StepContext& ctx, const Step&) {
  const bool word = operation_width(ctx) == Width::word;
  const std::uint32_t n = wide_value(ctx, F::alu_in1);
  const std::uint32_t d = wide_value(ctx, F::alu_in2) & (word ? 0xFFFFu : 0xFFu);
  if (d == 0 || n / d > (word ? 0xFFFFu : 0xFFu)) divide_error(ctx);
  const std::uint32_t q = n / d;
  const std::uint32_t r = n % d;
  ctx.set(F::alu_out, word ? hex8(r << 16 | q) : hex4(r << 8 | q));
  set_slot(ctx, 1, "");
}

// AX := alu_out (a byte operation), or DX := its high word and AX its low word.
void accumulator_writeback(StepContext& ctx, const Step&) {
  const std::string& out = ctx.text(F::alu_out);
  if (out.size() == 8) {
    write_register(ctx, *find_register("DX"), std::string_view(out).substr(0, 4));
    write_register(ctx, *find_register("AX"), std::string_view(out).substr(4));
  } else {
    write_register(ctx, *find_register("AX"), out);
  }
  set_slot(ctx, 1, "alu");
  set_slot(ctx, 2, "ax");
  clear_flag_marks(ctx);
}

struct Operation {
  StepAction load;
  StepAction alu;
  std::string_view animation;
  StepKind kind;
};

constexpr Operation kMultiply{load_accumulator<false>, multiply_alu, "alu_mul", K::alu_multiply};
constexpr Operation kDivide{load_accumulator<true>, divide_alu, "alu_div", K::alu_divide};

// clang-format off

// r8 and r16: 16 steps.
constexpr auto register_form(Operation op) {
  return join(
      opcode_fetch(),                                                 // 1-6
      modrm_fetch(),                                                  // 7-12
      step(13, op.load, "alu2").is(K::alu_from_accumulator),
      alu_operand_load(14, op1, F::alu_in2),
      step(15, op.alu, op.animation).is(op.kind),
      step(16, accumulator_writeback, "reg2").end().is(K::accumulator_from_alu));
}

// BY[...] and WO[...]: 44 steps; the operand goes into alu_in2.
constexpr auto memory_form(Operation op) {
  return join(
      unary::memory_operand_read(F::alu_in2),                         // 1-41
      step(42, op.load, "alu2").is(K::alu_from_accumulator),
      step(43, op.alu, op.animation).is(op.kind),
      step(44, accumulator_writeback, "reg2").end().is(K::accumulator_from_alu));
}

constexpr auto kMulRegister = register_form(kMultiply);
constexpr auto kMulMemory = memory_form(kMultiply);
constexpr auto kDivRegister = register_form(kDivide);
constexpr auto kDivMemory = memory_form(kDivide);
static_assert(well_formed(kMulRegister) && last_step(kMulRegister) == 16);
static_assert(well_formed(kMulMemory) && last_step(kMulMemory) == 44);
static_assert(well_formed(kDivRegister) && last_step(kDivRegister) == 16);
static_assert(well_formed(kDivMemory) && last_step(kDivMemory) == 44);

// clang-format on

}  // namespace

std::array<ClassTable, 6> mul_div_tables() {
  return {kMulRegister, kMulRegister, kMulMemory, kDivRegister, kDivRegister, kDivMemory};
}

}  // namespace emu

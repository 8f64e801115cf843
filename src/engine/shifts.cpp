// SHF_1 ... SHF_6: SHL (= SAL), SHR, SAR, ROL, ROR, RCL, RCR of r8, r16 or a sized memory
// operand, by 1 or by CL. The count goes into alu_in2 and each one-bit step passes through
// the ALU, which counts it down: the step repeats while bits are left, so the remaining
// count is always on screen and a step back restores it. CL is taken whole (0 to 255); a
// count of 0 ends the instruction before anything changes. OF is written only for a
// count of 1, AF never; rotates write only CF and OF.

#include <array>

#include "engine/alu_operations.h"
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

enum class ShiftOp : std::uint8_t { rol, ror, rcl, rcr, shl, shr, sar };

ShiftOp shift_op(std::string_view m) {
  if (m == "ROL") return ShiftOp::rol;
  if (m == "ROR") return ShiftOp::ror;
  if (m == "RCL") return ShiftOp::rcl;
  if (m == "RCR") return ShiftOp::rcr;
  if (m == "SHR") return ShiftOp::shr;
  if (m == "SAR") return ShiftOp::sar;
  return ShiftOp::shl;  // SHL and SAL
}

// The count the line gives: 1, or what CL holds (CL is written, if at all, only at the end).
int shift_count(const StepContext& ctx) {
  if (ctx.column(op2) == "1") return 1;
  const RegisterEntry* cl = find_register("CL");
  return static_cast<int>(to_int(read_register(ctx.form, *cl)) & 0xFF);
}

// alu_in2 := the count; a count of 0 ends the instruction here.
void load_count(StepContext& ctx, const Step&) {
  const int count = shift_count(ctx);
  ctx.set(F::alu_in2, byte_text(static_cast<std::uint8_t>(count)));
  set_slot(ctx, 1, ctx.column(op2) == "1" ? "" : "cx");
  if (count == 0) {
    clear_flag_marks(ctx);
    instr_end(ctx);
  }
}

struct OneBit {
  std::uint32_t value;
  bool carry;
};

OneBit shift_one_bit(ShiftOp op, std::uint32_t x, bool carry, std::uint32_t top,
                     std::uint32_t mask) {
  const bool msb = (x & top) != 0;
  const bool lsb = (x & 1) != 0;
  switch (op) {
    case ShiftOp::shl:
      return {(x << 1) & mask, msb};
    case ShiftOp::shr:
      return {x >> 1, lsb};
    case ShiftOp::sar:
      return {(x >> 1) | (x & top), lsb};
    case ShiftOp::rol:
      return {((x << 1) & mask) | (msb ? 1u : 0u), msb};
    case ShiftOp::ror:
      return {(x >> 1) | (lsb ? top : 0u), lsb};
    case ShiftOp::rcl:
      return {((x << 1) & mask) | (carry ? 1u : 0u), msb};
    case ShiftOp::rcr:
      return {(x >> 1) | (carry ? top : 0u), lsb};
  }
  return {x, carry};
}

// OF of a one-bit shift from the value before it and after it.
bool one_bit_overflow(ShiftOp op, std::uint32_t before, const OneBit& after, std::uint32_t top) {
  const bool msb = (after.value & top) != 0;
  switch (op) {
    case ShiftOp::shl:
    case ShiftOp::rol:
    case ShiftOp::rcl:
      return msb != after.carry;
    case ShiftOp::shr:
      return (before & top) != 0;
    case ShiftOp::sar:
      return false;
    case ShiftOp::ror:
    case ShiftOp::rcr:
      return msb != ((after.value & (top >> 1)) != 0);
  }
  return false;
}

// One bit of alu_in1 through the ALU: alu_in1 and alu_out take the new value, alu_in2
// counts down, the flags of the bit are written.
void shift_bit(StepContext& ctx, const Step&) {
  const Width w = operation_width(ctx);
  const std::uint32_t mask = width_mask(w);
  const std::uint32_t top = w == Width::word ? 0x8000u : 0x80u;
  const ShiftOp op = shift_op(ctx.column(mnemonic));
  const auto before = static_cast<std::uint32_t>(ctx.value(F::alu_in1)) & mask;
  const int left = static_cast<int>(ctx.value(F::alu_in2));
  const OneBit after = shift_one_bit(op, before, ctx.text(F::carry) == "1", top, mask);
  const std::string text = alu_text(after.value, w);

  std::array<FlagValue, 5> flags{};
  std::size_t n = 0;
  flags[n++] = {F::carry, after.carry};
  if (shift_count(ctx) == 1) flags[n++] = {F::overflow, one_bit_overflow(op, before, after, top)};
  if (op == ShiftOp::shl || op == ShiftOp::shr || op == ShiftOp::sar) {
    flags[n++] = {F::zero, after.value == 0};
    flags[n++] = {F::sign, sign_of(after.value, w == Width::word)};
    flags[n++] = {F::parity, even_parity(after.value)};
  }
  ctx.set(F::alu_in1, text);
  ctx.set(F::alu_in2, byte_text(static_cast<std::uint8_t>(left > 0 ? left - 1 : 0)));
  show_partial_result(ctx, text, std::span<const FlagValue>(flags.data(), n));
  animate(ctx, alu_animation(ctx.column(mnemonic)));
}

bool bits_left(const StepContext& ctx, const Step&) { return ctx.value(F::alu_in2) > 0; }

constexpr Step count_load(int k) { return step(k, load_count, "alu2").is(K::alu_shift_count); }
// The step repeats, in the calls that follow, until the count is 0.
constexpr Step bit_step(int k) {
  return step(k, shift_bit).when(bits_left).next(k).is(K::alu_shift);
}

// clang-format off

// r8 and r16: 16 steps, the bit step repeated.
constexpr auto register_form(StepKind result) {
  return join(
      opcode_fetch(),                                                 // 1-6
      modrm_fetch(),                                                  // 7-12
      alu_operand_load(13, op1, F::alu_in1),
      count_load(14),
      bit_step(15),
      step(16, add_writeback, "reg2").end().is(result));
}

// BY[...] and WO[...]: 62 steps, a byte ends at 55.
constexpr auto memory_form() {
  return join(
      unary::memory_operand_read(F::alu_in1),                         // 1-41
      count_load(42),
      bit_step(43),
      unary::memory_result_write(44));                                // 44-62
}

constexpr auto kByte = register_form(K::register_from_alu_low);
constexpr auto kWord = register_form(K::register_from_alu);
constexpr auto kMemory = memory_form();
static_assert(well_formed(kByte) && last_step(kByte) == 16);
static_assert(well_formed(kWord) && last_step(kWord) == 16);
static_assert(well_formed(kMemory) && last_step(kMemory) == 62);

// clang-format on

}  // namespace

// By 1 and by CL run the same steps: the count step reads which.
std::array<ClassTable, 6> shift_tables() { return {kByte, kWord, kMemory, kByte, kWord, kMemory}; }

}  // namespace emu

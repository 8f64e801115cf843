// LOOP, LOOPE, LOOPNE and JCXZ: jumps on CX. The loops count CX down through the ALU
// (no flag changes) before they decide; JCXZ only looks at CX. The jump itself takes the
// steps of a conditional jump, IP first.

#include <array>
#include <cstdint>

#include "engine/families.h"
#include "engine/jump_steps.h"
#include "engine/stack_runs.h"
#include "engine/step_context.h"
#include "machine/hex.h"

namespace emu {

namespace {

const RegisterEntry& count_register() { return *find_register("CX"); }

bool count_is_zero(const StepContext& c) {
  const std::string cx = read_register(c.form, count_register());
  return is_hex_text(cx) && to_int(cx) == 0;
}

bool zero_flag(const StepContext& c) { return c.text(F::zero) == "1"; }

bool loop_while_count(const StepContext& c, const Step&) { return !count_is_zero(c); }
bool loop_while_equal(const StepContext& c, const Step&) {
  return !count_is_zero(c) && zero_flag(c);
}
bool loop_while_not_equal(const StepContext& c, const Step&) {
  return !count_is_zero(c) && c.text(F::zero) == "0";
}
bool count_zero(const StepContext& c, const Step&) { return count_is_zero(c); }

void count_to_alu(StepContext& ctx, const Step&) { register_to_alu(ctx, count_register(), "0001"); }
void count_down(StepContext& ctx, const Step&) { alu_without_flags(ctx, -1); }
void count_from_alu(StepContext& ctx, const Step&) { register_from_alu(ctx, count_register()); }

// clang-format off

constexpr auto loop_table(StepTest condition) {
  return join(
      opcode_fetch(),                                  // 1-6
      step(7, count_to_alu, "alu2").is(StepKind::alu_from_count),
      step(8, count_down, "alu_minus").is(StepKind::count_down),
      step(9, count_from_alu, "reg2").is(StepKind::count_from_alu),
      conditional_jump_steps(10, condition));          // 10-14
}

constexpr auto kLoop = loop_table(loop_while_count);
constexpr auto kLoope = loop_table(loop_while_equal);
constexpr auto kLoopne = loop_table(loop_while_not_equal);
constexpr auto kJcxz = join(opcode_fetch(), conditional_jump_steps(7, count_zero));
static_assert(well_formed(kLoop) && well_formed(kLoope) && well_formed(kLoopne) &&
              last_step(kLoop) == 14);
static_assert(well_formed(kJcxz) && last_step(kJcxz) == 11);

// clang-format on

}  // namespace

std::array<ClassTable, 4> loop_tables() { return {kLoop, kLoope, kLoopne, kJcxz}; }

}  // namespace emu

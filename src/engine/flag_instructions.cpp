// CLC, STC and CMC: one block, the mnemonic in column 6 chooses the opcode and the effect.

#include "engine/families.h"
#include "engine/runs.h"
#include "engine/step_context.h"

namespace emu {

namespace {

void set_carry(StepContext& ctx, const Step&) {
  const std::string before = ctx.text(F::carry);
  const std::string& m = ctx.column(Column::mnemonic);
  std::string after = before;
  if (m == "CLC") after = "0";
  if (m == "STC") after = "1";
  if (m == "CMC" && (before == "0" || before == "1")) after = before == "0" ? "1" : "0";
  ctx.set(F::carry, after);
  if (ctx.text(F::carry) != before) ctx.form.field(F::carry).font = Colour::red;
}

// clang-format off
constexpr auto kFlags = join(
    opcode_fetch(),                                // 1-6
    step(7, set_carry, "flag_reg2").end().is(StepKind::carry_flag));        // the animation ends the red mark
static_assert(well_formed(kFlags) && last_step(kFlags) == 7);
// clang-format on

}  // namespace

ClassTable flag_instruction_table() { return kFlags; }

}  // namespace emu

/*
 * Actions for the shared one-operand memory runs; each one uses byte_sized to choose between the
 * path for a byte and the path for a word.
 */
#include "engine/operand_shapes.h"

#include "engine/step_context.h"

namespace emu::unary {

void scratch_operand_to_alu(StepContext& ctx, const Step& s) {
  const std::string& low = ctx.text(F::e_scr_l);
  ctx.set(s.to, byte_sized(ctx, s) ? low : ctx.text(F::e_scr_h) + low);
  set_slot(ctx, 1, "mdr");
}

void result_low_to_mdr(StepContext& ctx, const Step& s) {
  // A byte result has two digits.
  if (byte_sized(ctx, s))
    alu_whole_to_mdr(ctx, s);
  else
    alu_low_to_mdr(ctx, s);
}

// A word goes on to write its high byte. A byte has nothing more to write, so its flag marks are
// cleared and the instruction ends at this write.
void write_low_byte(StepContext& ctx, const Step& s) {
  write_memory(ctx, s);
  if (!byte_sized(ctx, s)) return;
  clear_flag_marks(ctx);
  instr_end(ctx);
}

}  // namespace emu::unary

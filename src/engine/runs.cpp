/*
 * Actions, byte sources and path tests that the shared runs call through their Step rows. Each
 * action reads fields of the StepContext and writes its result back with ctx.set. ea_start and
 * next_address_first choose between a base-register path and a latch-only path by whether the
 * step's column is empty, the same test that has_base and no_base make.
 */
#include "engine/runs.h"

#include "engine/step_context.h"

namespace emu {

void copy_field(StepContext& ctx, const Step& s) {
  if (s.from != s.to) ctx.set(s.to, ctx.text(s.from));
}

void show_byte(StepContext& ctx, const Step& s) { ctx.set(F::e_db, s.source(ctx, s)); }

void increment_ip(StepContext& ctx, const Step&) {
  ctx.set(F::e_ip, hex4_wrapped(ctx.value(F::e_ip) + 1));
}

// With a base, the latch goes to alu_in1 so that add_address can sum it with the base. Without
// one, it goes straight to e_mar, and the ea_calc table skips the addition steps.
void ea_start(StepContext& ctx, const Step& s) {
  if (has_base(ctx, s)) {
    ctx.set(F::alu_in1, latch(ctx));
    set_slot(ctx, 1, "adr");
    animate(ctx, AnimationId::alu1);
  } else {
    ctx.set(F::e_mar, latch(ctx));
    animate(ctx, AnimationId::mar2);
  }
}

void load_base(StepContext& ctx, const Step& s) {
  if (const RegisterEntry* reg = column_register(ctx, s.column)) {
    ctx.set(F::alu_in2, read_register(ctx.form, *reg));
    set_slot(ctx, 1, reg->pair);
  }
}

void add_address(StepContext& ctx, const Step&) {
  // Both inputs are widened to 64 bits before hex4_wrapped, so the sum of two large values cannot
  // overflow.
  const std::int64_t sum = std::int64_t{ctx.value(F::alu_in1)} + ctx.value(F::alu_in2);
  ctx.set(F::alu_out, hex4_wrapped(sum));
}

void read_memory(StepContext& ctx, const Step&) {
  ctx.set(F::e_db, memory_cell(ctx, ctx.value(F::e_mar)));
}

void write_memory(StepContext& ctx, const Step&) {
  // The address is read before e_db changes. The cell then gets exactly the text placed on the
  // data bus, so the bus shows the byte that was written.
  const std::int32_t address = ctx.value(F::e_mar);
  ctx.set(F::e_db, ctx.text(F::e_mdr));
  write_memory_cell(ctx, address, ctx.text(F::e_db));
}

void next_address_first(StepContext& ctx, const Step& s) {
  // With a base, e_ear already holds the computed address and is stepped on by one. Without one,
  // the latch plus one goes back into e_adr_h and e_adr_l, so latch_to_mar then moves the second
  // byte's address.
  if (has_base(ctx, s)) {
    ctx.set(F::e_ear, hex4_wrapped(std::int64_t{ctx.value(F::e_ear)} + 1));
    animate(ctx, AnimationId::ear2);
  } else {
    const Hex4 next = hex4_wrapped(std::int64_t{to_int(latch(ctx))} + 1);
    ctx.set(F::e_adr_h, high_chars(next));
    ctx.set(F::e_adr_l, low_chars(next));
    animate(ctx, AnimationId::adr2);
  }
}

void latch_to_mar(StepContext& ctx, const Step&) { ctx.set(F::e_mar, latch(ctx)); }

void byte_writeback(StepContext& ctx, const Step& s) {
  // When the column names no register, nothing is written and slot 1 is left as it was.
  if (const RegisterEntry* reg = column_register(ctx, s.column)) {
    ctx.set(reg->field, ctx.text(s.from));
    set_slot(ctx, 1, reg->pair);
  }
}

void word_writeback(StepContext& ctx, const Step& s) {
  if (const RegisterEntry* reg = column_register(ctx, s.column)) {
    // A register with a separate low field gets the two scratch halves apart. Otherwise they are
    // joined into one text, so 12 and 34 give 1234.
    if (reg->low) {
      ctx.set(reg->field, ctx.text(F::e_scr_h));
      ctx.set(*reg->low, ctx.text(F::e_scr_l));
    } else {
      ctx.set(reg->field, ctx.text(F::e_scr_h) + ctx.text(F::e_scr_l));
    }
    set_slot(ctx, 1, reg->pair);
  }
}

void load_alu_operand(StepContext& ctx, const Step& s) {
  if (const RegisterEntry* reg = column_register(ctx, s.column)) {
    ctx.set(s.to, read_register(ctx.form, *reg));
    set_slot(ctx, 1, reg->pair);
  }
}

std::string_view column_low(const StepContext& ctx, const Step& s) {
  return low_chars(ctx.column(s.column));
}
std::string_view column_high(const StepContext& ctx, const Step& s) {
  return high_chars(ctx.column(s.column));
}
std::string_view column_text(const StepContext& ctx, const Step& s) { return ctx.column(s.column); }
std::string_view form_opcode(const StepContext& ctx, const Step&) {
  return opcode_text(ctx.class_id, ctx.row);
}
std::string_view form_modrm(const StepContext& ctx, const Step&) {
  return modrm_text(ctx.class_id, ctx.row);
}

// A column names a base exactly when its text is non-empty, and no_base is the exact opposite.
bool has_base(const StepContext& ctx, const Step& s) { return !ctx.column(s.column).empty(); }
bool no_base(const StepContext& ctx, const Step& s) { return ctx.column(s.column).empty(); }
bool short_form(const StepContext& ctx, const Step&) {
  return is_short_form(ctx.class_id, ctx.row);
}

}  // namespace emu

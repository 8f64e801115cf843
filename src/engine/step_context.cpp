/*
 * Helpers through which step actions read and write the form: field values, register halves,
 * memory cells, animation slots, flag colours, and the micro_step, step_hold and current_line
 * state that drives the sequencer. A memory write hands the old cell text to the recorder, when
 * there is one, before changing the cell. Ending an instruction clears the step state and moves to
 * the next row, or to a row that a taken jump left in the call's scratch. Flag marking needs
 * note_flags before a change and mark_changed_flags after it.
 */
#include "engine/step_context.h"

#include "animation/player.h"
#include "machine/hex.h"
#include "machine/step_recorder.h"

namespace emu {

std::int32_t StepContext::value(FieldId id) const { return to_int(form.text(id)); }

std::string latch(const StepContext& ctx) {
  return ctx.text(FieldId::e_adr_h) + ctx.text(FieldId::e_adr_l);
}

void animate(StepContext& ctx, AnimationId animation) {
  // Every animation plays from its first tick, even after one that was cut short.
  start_animation(ctx.form, animation);
  ctx.form.Timer1.set_enabled(true);
}

void set_slot(StepContext& ctx, int slot, std::string_view text) {
  ctx.form.anim_slots[static_cast<std::size_t>(slot)] = text;
}

// Changes only micro_step. run_block keeps scanning the same block, so a later step with that
// number runs in this same call.
void preset_now(StepContext& ctx, int step) { ctx.form.micro_step = step; }

// Setting step_hold keeps the next call from adding 1, so step is exactly the one that runs next.
void preset_next(StepContext& ctx, int step) {
  ctx.form.micro_step = step;
  ctx.form.step_hold = true;
}

void instr_end_at(StepContext& ctx, int next_line) {
  ctx.form.step_hold = false;
  ctx.row_pending = true;
  ctx.form.micro_step = 0;
  ctx.form.current_line = next_line;
}

void instr_end(StepContext& ctx) {
  // A taken jump's row is used once and then cleared, so it cannot redirect a later instruction.
  // Without one, row 4 passes on to row 5.
  const std::optional<int> taken = ctx.scratch.taken_jump_row;
  ctx.scratch.taken_jump_row.reset();
  instr_end_at(ctx, taken.value_or(ctx.row_index + 1));
}

void write_register(StepContext& ctx, const RegisterEntry& reg, std::string_view value) {
  if (reg.low) {
    ctx.set(reg.field, high_chars(value));
    ctx.set(*reg.low, low_chars(value));
  } else {
    ctx.set(reg.field, value);
  }
}

std::string_view high_chars(std::string_view text) { return text.substr(0, 2); }

// Text shorter than three characters gives an empty low half: "AB" yields nothing.
std::string_view low_chars(std::string_view text) {
  return text.size() < 3 ? std::string_view{} : text.substr(2, 2);
}

Hex4 hex4_wrapped(std::int64_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto v = static_cast<std::uint32_t>(value) & 0xFFFFu;
  return {{kDigits[v >> 12], kDigits[(v >> 8) & 15], kDigits[(v >> 4) & 15], kDigits[v & 15]}};
}

std::string_view memory_cell(const StepContext& ctx, std::int32_t address) {
  return ctx.machine.form3.memory_cells.text(address);
}

void write_memory_cell(StepContext& ctx, std::int32_t address, std::string_view text) {
  auto& cells = ctx.machine.form3.memory_cells;
  if (ctx.recorder != nullptr)
    ctx.recorder->cell_written(static_cast<std::uint16_t>(address), cells.text(address));
  cells.set(address, text);
}

FlagSnapshot note_flags(const StepContext& ctx) {
  FlagSnapshot s;
  for (std::size_t i = 0; i < kMarkedFlags.size(); ++i) s.texts[i] = ctx.text(kMarkedFlags[i]);
  return s;
}

// Compares against a snapshot that note_flags took before the change. Only flags whose text
// differs turn red.
void mark_changed_flags(StepContext& ctx, const FlagSnapshot& before) {
  for (std::size_t i = 0; i < kMarkedFlags.size(); ++i)
    if (ctx.text(kMarkedFlags[i]) != before.texts[i])
      ctx.form.field(kMarkedFlags[i]).font = Colour::red;
}

void clear_flag_marks(StepContext& ctx) {
  for (FieldId id : kMarkedFlags) ctx.form.field(id).font = Colour::normal;
}

const RegisterEntry* column_register(const StepContext& ctx, Column column) {
  return find_register(ctx.column(column));
}

}  // namespace emu

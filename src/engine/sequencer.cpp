#include "engine/sequencer.h"

#include <algorithm>

#include "engine/class_registry.h"
#include "engine/narrate.h"
#include "engine/step_context.h"
#include "machine/register_editing.h"

namespace emu {

namespace {

void apply(StepContext& ctx, Preset preset) {
  if (preset.kind == PresetKind::now) preset_now(ctx, preset.target);
  if (preset.kind == PresetKind::next) preset_next(ctx, preset.target);
}

// Runs the step tests of one block in order, from the row numbered `micro_step`: rows
// before it cannot run, and only a step that runs can move `micro_step` on, to a later row.
void run_block(StepContext& ctx, const ClassSteps& table, StepsPerformed& performed) {
  TForm1& f = ctx.form;
  if (f.micro_step < 0 || f.micro_step > kMaxStepNumber) return;
  const std::size_t first = table.row_of_step[static_cast<std::size_t>(f.micro_step)];
  if (first == ClassSteps::kNoRow) return;
  for (const Step& s : table.steps.subspan(first)) {
    if (s.number < f.micro_step) continue;
    if (s.number > f.micro_step) break;
    if (s.guarded && f.step_hold) continue;
    if (performed.count < static_cast<int>(performed.numbers.size()))
      performed.numbers[static_cast<std::size_t>(performed.count++)] = s.number;
    if (s.action != nullptr) s.action(ctx, s);
    if (s.animation != AnimationId::none) animate(ctx, s.animation);
    narrate(ctx, s);
    if (s.preset.kind != PresetKind::none || s.otherwise.kind != PresetKind::none) {
      if (s.test == nullptr || s.test(ctx, s))
        apply(ctx, s.preset);
      else
        apply(ctx, s.otherwise);
    }
    if (s.ends) instr_end(ctx);
  }
}

// The class a row's assembler kept, or for a row written by hand its class text.
ClassId row_class(const InstrRow& row) {
  if (row.class_id != ClassId::none || row[Column::instr_class].empty()) return row.class_id;
  return class_id(row[Column::instr_class]);
}

}  // namespace

void lock_for_steps(TForm1& form) {
  form.Memo1.read_only = true;
  lock_registers(form);
}

StepsPerformed step_handler(Emulator& emu) {
  StepsPerformed performed;
  TForm1& f = emu.form1;
  lock_for_steps(f);
  f.Timer1.set_enabled(false);
  if (!f.step_hold) ++f.micro_step;
  f.step_hold = true;

  bool row_pending = true;
  CallScratch scratch;
  // The table has 100 rows, whatever the editor holds.
  const int rows = std::min(f.Memo1.line_count(), kTableRows);
  // Once a block holds the row, no later row can be taken in this call.
  for (int r = std::max(f.current_line, 0); r < rows && row_pending; ++r) {
    const InstrRow& row = f.instr_table[static_cast<std::size_t>(r)];
    const ClassId id = row_class(row);
    const ClassSteps& table = class_steps(id);
    if (table.empty()) continue;
    row_pending = false;
    f.step_hold = false;
    StepContext ctx{emu, f, row, id, r, row_pending, scratch};
    run_block(ctx, table, performed);
  }
  performed.narrated = scratch.narrated;
  return performed;
}

}  // namespace emu

#include "engine/sequencer.h"

#include <algorithm>

#include "engine/class_registry.h"
#include "engine/narrate.h"
#include "engine/step_context.h"

namespace emu {

namespace {

void apply(StepContext& ctx, Preset preset) {
  if (preset.kind == PresetKind::now) preset_now(ctx, preset.target);
  if (preset.kind == PresetKind::next) preset_next(ctx, preset.target);
}

// Runs the step tests of one block in order. Steps ascend, and only a step that runs can
// change `micro_step`, so the scan stops at the first row past it.
void run_block(StepContext& ctx, ClassTable table, StepsPerformed& performed) {
  TForm1& f = ctx.form;
  for (const Step& s : table) {
    if (s.number < f.micro_step) continue;
    if (s.number > f.micro_step) break;
    if (s.guarded && f.step_hold) continue;
    if (performed.count < static_cast<int>(performed.numbers.size()))
      performed.numbers[static_cast<std::size_t>(performed.count++)] = s.number;
    ctx.scratch.animation = {};
    if (s.action != nullptr) s.action(ctx, s);
    if (!s.animation.empty()) animate(ctx, s.animation);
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

}  // namespace

void im_single_stepClick(Emulator& emu, Sender sender) { step_handler(emu, sender); }

StepsPerformed step_handler(Emulator& emu, Sender sender) {
  StepsPerformed performed;
  TForm1& f = emu.form1;
  f.Memo1.read_only = true;
  for (FieldId id : kRegisterFields) f.field(id).read_only = true;
  f.Timer1.set_enabled(false);
  if (!f.step_hold) ++f.micro_step;
  if (sender == Sender::im_run) {
    f.Timer2.set_enabled(true);
    f.micro_step = 0;
  }
  f.step_hold = true;

  bool row_pending = true;
  CallScratch scratch;
  // The table has 100 rows, whatever the editor holds.
  const int rows = std::min(f.Memo1.line_count(), kTableRows);
  // Once a block holds the row, no later row can be taken in this call.
  for (int r = std::max(f.current_line, 0); r < rows && row_pending; ++r) {
    const InstrRow& row = f.instr_table[static_cast<std::size_t>(r)];
    const ClassId id = class_id(row[Column::instr_class]);
    const ClassTable table = class_table(id);
    if (table.empty()) continue;
    row_pending = false;
    f.step_hold = false;
    StepContext ctx{emu, f, row, id, r, row_pending, scratch};
    run_block(ctx, table, performed);
  }
  return performed;
}

}  // namespace emu

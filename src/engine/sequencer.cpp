#include "engine/sequencer.h"

#include <algorithm>

#include "engine/class_registry.h"
#include "engine/narrate.h"
#include "engine/step_context.h"
#include "machine/labels.h"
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
    if (ctx.narration != nullptr) narrate(ctx, s);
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

std::int32_t line_address(const TForm1& f, int r) {
  const std::string& address = f.Memo2.lines[static_cast<std::size_t>(r)];
  return is_hex_word(address) ? to_int(address) : 0;
}

// A write of the row search itself, through the call's recorder as a step's writes go.
void set_recorded(TForm1& f, StepRecorder* recorder, FieldId id, std::string_view text) {
  if (recorder != nullptr) recorder->field_written(id, f.text(id));
  f.set(id, text);
}

// Data and ORG rows take no steps, but the next instruction is at its own address.
void pass_to(TForm1& f, StepRecorder* recorder, int from, int r) {
  if (f.micro_step != 1 || r >= f.Memo2.line_count()) return;
  for (int i = from; i < r; ++i) {
    const InstrRow& passed = f.instr_table[static_cast<std::size_t>(i)];
    if (passed.org >= 0 || !passed.data.empty()) {
      set_recorded(f, recorder, FieldId::e_ip, f.Memo2.lines[static_cast<std::size_t>(r)]);
      return;
    }
  }
}

// The row with its labels' addresses. A label no line defines, or a short jump's label out
// of reach, is an error box naming the line and the name; the instruction is left to start
// again from its first step.
InstrRow resolved_row(TForm1& f, StepRecorder* recorder, const InstrRow& row, ClassId id, int r) {
  InstrRow resolved = row;
  const LabelResolution result = resolve_labels(f, resolved, id, line_address(f, r));
  if (result.fault == LabelFault::none) return resolved;
  f.micro_step = 0;
  f.step_hold = false;
  f.current_line = r;
  set_recorded(f, recorder, FieldId::e_ip, hex4(line_address(f, r)));
  const MessageKey key = result.fault == LabelFault::undefined ? MessageKey::label_undefined_error
                                                               : MessageKey::label_out_of_reach_error;
  throw ErrorBox(format_message(key, f.language, {std::to_string(r + 1), result.name}));
}

}  // namespace

void lock_for_steps(TForm1& form) {
  form.Memo1.read_only = true;
  lock_registers(form);
}

StepsPerformed step_handler(Machine& machine, NarrationLog& narration, CallOptions options) {
  StepsPerformed performed;
  TForm1& f = machine.form1;
  NarrationLog* const told = options.narrate ? &narration : nullptr;
  lock_for_steps(f);
  f.Timer1.set_enabled(false);
  if (!f.step_hold) ++f.micro_step;
  f.step_hold = true;

  bool row_pending = true;
  CallScratch scratch;
  // The table has 100 rows, whatever the editor holds.
  const int rows = std::min(f.Memo1.line_count(), kTableRows);
  // Once a block holds the row, no later row can be taken in this call.
  const int first = std::max(f.current_line, 0);
  for (int r = first; r < rows && row_pending; ++r) {
    const InstrRow& row = f.instr_table[static_cast<std::size_t>(r)];
    const ClassId id = row_class(row);
    const ClassSteps& table = class_steps(id);
    if (table.empty()) continue;
    if (r > first) pass_to(f, options.recorder, first, r);
    row_pending = false;
    f.step_hold = false;
    if (f.micro_step > 0 && holds_label(row, id)) {
      const InstrRow resolved = resolved_row(f, options.recorder, row, id, r);
      StepContext ctx{machine, f, resolved, id, r, row_pending, scratch, options.recorder, told};
      run_block(ctx, table, performed);
      continue;
    }
    StepContext ctx{machine, f, row, id, r, row_pending, scratch, options.recorder, told};
    run_block(ctx, table, performed);
  }
  performed.narrated = scratch.narrated;
  return performed;
}

}  // namespace emu

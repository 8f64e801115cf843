#include "engine/whole_instruction.h"

#include <initializer_list>
#include <optional>

#include "engine/class_registry.h"
#include "engine/runs.h"
#include "engine/sequencer.h"
#include "engine/step_context.h"
#include "machine/labels.h"

namespace emu {

namespace {

using enum Column;

// A byte of the instruction: shown on the data bus, through MDR into `field` (none: it
// stays in MDR).
struct Byte {
  std::string_view text;
  std::optional<FieldId> field;
};

// Bytes fetched one after another from e_ip, each by the steps of a byte fetch: e_mar and
// e_ab end with the last byte's address, e_ip past it, e_db and e_mdr with its text.
void fetch(StepContext& ctx, std::initializer_list<Byte> bytes) {
  const std::int64_t ip = ctx.value(F::e_ip);
  const auto n = static_cast<std::int64_t>(bytes.size());
  if (n > 1)
    ctx.set(F::e_mar, hex4_wrapped(ip + n - 1));
  else
    ctx.set(F::e_mar, std::string(ctx.text(F::e_ip)));
  ctx.set(F::e_ab, std::string(ctx.text(F::e_mar)));
  ctx.set(F::e_ip, hex4_wrapped(ip + n));
  for (const Byte& b : bytes)
    if (b.field) ctx.set(*b.field, b.text);
  const std::string_view last = std::data(bytes)[bytes.size() - 1].text;
  ctx.set(F::e_db, last);
  ctx.set(F::e_mdr, last);
}

// The steps of the class table numbered `numbers`, by their own actions, in order.
void run(StepContext& ctx, std::initializer_list<int> numbers) {
  const ClassSteps& table = class_steps(ctx.class_id);
  for (const int n : numbers) {
    const Step& s = table.steps[table.row_of_step[static_cast<std::size_t>(n)]];
    if (s.action != nullptr) s.action(ctx, s);
    if (s.ends) instr_end(ctx);
  }
}

// The opcode, the addressing byte unless the short form has none, and the two address
// bytes of `column`.
void fetch_to_address(StepContext& ctx, Column column) {
  const std::string_view opcode = opcode_text(ctx.class_id, ctx.row);
  const std::string_view low = low_chars(ctx.column(column));
  const std::string_view high = high_chars(ctx.column(column));
  if (is_short_form(ctx.class_id, ctx.row))
    fetch(ctx, {{opcode, F::e_ir1}, {low, F::e_adr_l}, {high, F::e_adr_h}});
  else
    fetch(ctx, {{opcode, F::e_ir1},
                {modrm_text(ctx.class_id, ctx.row), F::e_ir2},
                {low, F::e_adr_l},
                {high, F::e_adr_h}});
}

// The effective address into e_mar from step k on, with or without a base register.
void effective_address(StepContext& ctx, int k, Column base) {
  if (ctx.column(base).empty())
    run(ctx, {k});
  else
    run(ctx, {k, k + 1, k + 2, k + 3, k + 4});
}

// The second byte's address (k: e_ear or the latch plus one; k+1 or k+2: into e_mar).
void next_address(StepContext& ctx, int k, Column base) {
  run(ctx, {k, ctx.column(base).empty() ? k + 1 : k + 2});
}

bool word_prefix(const InstrRow& row) { return row[size_prefix] == "WO"; }

bool conditional(ClassId id) { return id >= ClassId::JE && id <= ClassId::JG; }

void run_form(StepContext& ctx) {
  const std::string_view opcode = opcode_text(ctx.class_id, ctx.row);
  switch (ctx.class_id) {
    case ClassId::MOV_1:
      fetch_to_address(ctx, op2);
      effective_address(ctx, 25, base2);
      run(ctx, {30, 31, 32, 33});
      return;
    case ClassId::MOV_2:
      fetch_to_address(ctx, op2);
      effective_address(ctx, 25, base2);
      run(ctx, {30, 31, 32, 33});
      next_address(ctx, 34, base2);
      run(ctx, {37, 38, 39, 40, 41});
      return;
    case ClassId::MOV_3:
      fetch_to_address(ctx, op1);
      run(ctx, {25, 26, 27, 28});
      effective_address(ctx, 29, base1);
      run(ctx, {34, 35, 36});
      next_address(ctx, 37, base1);
      run(ctx, {40, 41, 42});
      return;
    case ClassId::MOV_5:  // WO only
      fetch(ctx, {{opcode, F::e_ir1},
                  {modrm_text(ctx.class_id, ctx.row), F::e_ir2},
                  {low_chars(ctx.column(op1)), F::e_adr_l},
                  {high_chars(ctx.column(op1)), F::e_adr_h},
                  {low_chars(ctx.column(op2)), F::e_scr_l},
                  {high_chars(ctx.column(op2)), F::e_scr_h}});
      effective_address(ctx, 37, base1);
      run(ctx, {42, 43, 44});
      next_address(ctx, 45, base1);
      run(ctx, {48, 49, 50});
      return;
    case ClassId::INC_1:
    case ClassId::DEC_1:
      fetch(ctx, {{opcode, F::e_ir1}});
      run(ctx, {7, 8, 9});
      return;
    case ClassId::INC_2:
    case ClassId::DEC_2:
      fetch(ctx, {{opcode, F::e_ir1}, {modrm_text(ctx.class_id, ctx.row), F::e_ir2}});
      run(ctx, {13, 14, 15});
      return;
    default:  // JMP1 and the conditional jumps
      fetch(ctx, {{opcode, F::e_ir1}});
      run(ctx, {7, 8, 9, 10, 11});
      return;
  }
}

}  // namespace

int whole_instruction_path(Machine& machine, int r) {
  const InstrRow& row = machine.form1.instr_table[static_cast<std::size_t>(r)];
  const ClassId id = row.class_id;
  if (id == ClassId::none || holds_label(row, id)) return -1;
  switch (id) {
    case ClassId::MOV_1:
    case ClassId::MOV_2:
    case ClassId::MOV_3:
    case ClassId::INC_1:
    case ClassId::INC_2:
    case ClassId::DEC_1:
    case ClassId::DEC_2:
    case ClassId::JMP1:
      return 0;
    case ClassId::MOV_5:
      return word_prefix(row) ? 0 : -1;
    default:
      break;
  }
  if (!conditional(id)) return -1;
  // The jump's condition, as its step 9 tests it.
  bool pending = false;
  CallScratch scratch;
  StepContext ctx{machine, machine.form1, row, id, r, pending, scratch, nullptr, nullptr};
  const ClassSteps& table = class_steps(id);
  const Step& s = table.steps[table.row_of_step[9]];
  return s.test(ctx, s) ? 1 : 0;
}

void run_whole_instruction(Machine& machine, int r, StepRecorder* recorder) {
  TForm1& f = machine.form1;
  const InstrRow& row = f.instr_table[static_cast<std::size_t>(r)];
  lock_for_steps(f);
  bool pending = false;
  CallScratch scratch;
  StepContext ctx{machine, f, row, row.class_id, r, pending, scratch, recorder, nullptr};
  run_form(ctx);
}

}  // namespace emu

#pragma once
// What a step action sees: the machine, the program row being executed and the state of
// the current call of the step handler, with the small helpers every family uses.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "animation/narration.h"
#include "machine/animation_id.h"
#include "machine/hex.h"
#include "machine/instr_table.h"
#include "machine/instruction_forms.h"
#include "machine/machine.h"
#include "machine/registers.h"
#include "machine/step_recorder.h"

namespace emu {

// Scratch of one call of the step handler; cleared at the start of every call.
struct CallScratch {
  std::optional<int> taken_jump_row;  // set by a taken jump: instr_end goes there
  int narrated = 0;                   // steps of this call narrated so far
};

struct StepContext {
  Machine& machine;
  TForm1& form;
  const InstrRow& row;
  ClassId class_id;  // of `row`
  int row_index;
  bool& row_pending;
  CallScratch& scratch;
  StepRecorder* recorder;  // takes the old value of every write, when the call is recorded
  NarrationLog* narration;  // the call's steps are told here; null when not narrated

  const std::string& column(Column c) const { return row[c]; }
  const std::string& text(FieldId id) const { return form.text(id); }
  // The field read as a number ("0x" + text); throws ConversionError.
  std::int32_t value(FieldId id) const;
  // Every write of a field goes through here: one of the two write points of a call. A
  // write of the text the field holds changes nothing, so nothing is recorded.
  void set(FieldId id, std::string_view text) {
    if (form.text(id) == text) return;
    if (recorder != nullptr) recorder->field_written(id, form.text(id));
    form.set(id, text);
  }
};

// The address latch: e_adr_h joined with e_adr_l.
std::string latch(const StepContext& ctx);

// Slot 0 := name, and Timer1 plays it from its first tick.
void animate(StepContext& ctx, AnimationId animation);
void set_slot(StepContext& ctx, int slot, std::string_view text);

void preset_now(StepContext& ctx, int step);
void preset_next(StepContext& ctx, int step);

// The bookkeeping of the last step: the next call starts the instruction on the row after
// the one just executed (or on the row of a taken jump, `taken_jump_row`); `instr_end_at`
// names the row itself.
void instr_end(StepContext& ctx);
void instr_end_at(StepContext& ctx, int next_line);

// Characters 1-2 and 3-4 of a text, as far as it has them.
std::string_view high_chars(std::string_view text);
std::string_view low_chars(std::string_view text);

// Four upper-case digits of a value taken modulo 10000 hex (addresses wrap to 16 bits),
// made without a string.
struct Hex4 {
  std::array<char, 4> digits;
  operator std::string_view() const { return {digits.data(), digits.size()}; }
};
Hex4 hex4_wrapped(std::int64_t value);

// A register write through the call's write point (AX..DX as two fields).
void write_register(StepContext& ctx, const RegisterEntry& reg, std::string_view value);

// A memory cell by an address value; the address wraps to 16 bits.
std::string_view memory_cell(const StepContext& ctx, std::int32_t address);
void write_memory_cell(StepContext& ctx, std::int32_t address, std::string_view text);

// The texts of the marked flags before an ALU step changes them.
struct FlagSnapshot {
  std::array<std::string, kMarkedFlags.size()> texts;
};
FlagSnapshot note_flags(const StepContext& ctx);
// Every marked flag whose text differs from the snapshot turns red.
void mark_changed_flags(StepContext& ctx, const FlagSnapshot& before);
// The last step of an arithmetic instruction sets the marked flags back to normal.
void clear_flag_marks(StepContext& ctx);

// The register named by a column of the row, or nullptr.
const RegisterEntry* column_register(const StepContext& ctx, Column column);

}  // namespace emu

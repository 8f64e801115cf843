#include "emulator/trace.h"

#include <algorithm>
#include <array>

#include "emulator/emulator.h"
#include "machine/hex.h"
#include "machine/instruction_forms.h"
#include "machine/labels.h"

namespace emu {

namespace {

// The first old text of each field and cell the call wrote, in the order of the writes;
// the texts point into the history's record of the call.
void first_writes(const StepRecorder& recorder, std::vector<TracedWrite>& out) {
  out.clear();
  std::array<bool, kFieldCount> field_seen{};
  const std::vector<std::uint8_t>& bytes = recorder.bytes();
  RecordReader in(bytes.data(), bytes.data() + bytes.size());
  in.number();  // micro_step before the call
  in.number();  // current_line
  in.byte();    // step_hold and the editor's read-only state
  while (!in.done()) {
    const std::uint8_t tag = in.byte();
    if (tag < kFieldCount) {
      const std::string_view old_text = in.text();
      if (!field_seen[tag]) out.push_back({tag, 0, old_text});
      field_seen[tag] = true;
    } else if (tag == StepRecorder::kCellTag) {
      const std::uint16_t address = cell_address(in);
      const std::string_view old_text = in.text();
      const bool seen = std::any_of(out.begin(), out.end(), [&](const TracedWrite& w) {
        return w.tag == tag && w.address == address;
      });
      if (!seen) out.push_back({tag, address, old_text});
    } else {
      skip_write(in, tag);
    }
  }
}

std::string_view text_now(const Emulator& emu, const TracedWrite& w) {
  if (w.tag < kFieldCount) return emu.form1.text(static_cast<FieldId>(w.tag));
  return emu.form3.memory_cells.text(w.address);
}

}  // namespace

std::string TracedChange::name() const {
  if (tag < kFieldCount) return std::string(field_name(static_cast<FieldId>(tag)));
  return "mem." + hex4(address);
}

void Trace::clear() {
  store_.clear();
  instructions_.clear();
  newest_of_line_.clear();
}

std::size_t Trace::instruction_number(int line, std::string_view address, std::string_view text) {
  const auto slot = static_cast<std::size_t>(std::max(line + 1, 0));
  if (slot >= newest_of_line_.size()) newest_of_line_.resize(slot + 1, kNone);
  std::size_t& newest = newest_of_line_[slot];
  if (newest == kNone || instructions_[newest].address != address ||
      instructions_[newest].text != text) {
    newest = instructions_.size();
    instructions_.push_back({line, std::string(address), std::string(text)});
  }
  return newest;
}

void Trace::record(const Emulator& emu, const StepRecorder& writes, int narrated) {
  const TForm1& f = emu.form1;
  const NarrationLog& log = emu.narration;
  const int line = log.instruction_line;
  const auto line_text = [&](const std::vector<std::string>& lines) {
    return line >= 0 && line < static_cast<int>(lines.size())
               ? std::string_view(lines[static_cast<std::size_t>(line)])
               : std::string_view();
  };

  scratch_.bytes().clear();
  scratch_.put_number(static_cast<std::int64_t>(
      instruction_number(line, line_text(f.Memo2.lines), log.instruction_text)));
  scratch_.put_number(f.micro_step);

  const auto steps = std::span<const NarratedStep>(log.steps).last(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(narrated, 0)), log.steps.size()));
  scratch_.put_number(static_cast<std::int64_t>(steps.size()));
  for (const NarratedStep& step : steps) {
    scratch_.put_number(step.number);
    scratch_.put_byte(static_cast<std::uint8_t>(step.kind));
    // Trailing empty values are left out; most kinds fill one or two.
    std::size_t used = step.values.size();
    while (used > 0 && step.values[used - 1].empty()) --used;
    scratch_.put_byte(static_cast<std::uint8_t>(used));
    for (std::size_t i = 0; i < used; ++i) scratch_.put_text(step.values[i]);
  }

  first_writes(writes, writes_);
  const auto unchanged = [&](const TracedWrite& w) { return text_now(emu, w) == w.old_text; };
  writes_.erase(std::remove_if(writes_.begin(), writes_.end(), unchanged), writes_.end());
  scratch_.put_number(static_cast<std::int64_t>(writes_.size()));
  for (const TracedWrite& w : writes_) {
    scratch_.put_byte(w.tag);
    if (w.tag == StepRecorder::kCellTag) scratch_.put_number(w.address);
    scratch_.put_text(text_now(emu, w));
  }

  store_.push(scratch_.bytes());
  while (store_.size() > kMaxCalls || (store_.memory_bytes() > kMaxBytes && store_.size() > 1))
    store_.pop_oldest();
}

void Trace::undo_last() {
  if (!store_.empty()) store_.pop_newest();
}

TracedCall Trace::decode(RecordStore::Record record) const {
  RecordReader in(record.data(), record.data() + record.size());
  TracedCall call;
  const Instruction& instruction = instructions_[static_cast<std::size_t>(in.number())];
  call.line = instruction.line;
  call.address = instruction.address;
  call.instruction = instruction.text;
  call.micro_step = static_cast<int>(in.number());
  call.steps.resize(static_cast<std::size_t>(in.number()));
  for (NarratedStep& step : call.steps) {
    step.number = static_cast<int>(in.number());
    step.kind = static_cast<StepKind>(in.byte());
    const std::size_t used = in.byte();
    for (std::size_t i = 0; i < used; ++i) step.values[i] = in.text();
  }
  call.changes.resize(static_cast<std::size_t>(in.number()));
  for (TracedChange& c : call.changes) {
    c.tag = in.byte();
    if (c.tag == StepRecorder::kCellTag) c.address = static_cast<std::uint16_t>(in.number());
    c.value = in.text();
  }
  return call;
}

bool drop_last_call(NarrationLog& log, const Trace& trace) {
  if (log.call_steps >= log.steps.size()) return false;
  bool fits = false;
  std::size_t newest_steps = 0;
  trace.for_each_newest_first([&](const TracedCall& newest) {
    newest_steps = newest.steps.size();
    fits = newest.line == log.instruction_line && newest.micro_step != 0 &&
           newest_steps <= log.steps.size() - log.call_steps;
    return false;
  });
  if (!fits) return false;
  log.steps.resize(log.steps.size() - log.call_steps);
  log.call_steps = newest_steps;
  return true;
}

void rebuild_narration(Emulator& emu) {
  NarrationLog& log = emu.narration;
  log.clear();
  // The running instruction's calls: back to the call that ended the one before it.
  std::vector<TracedCall> calls;
  emu.trace.for_each_newest_first([&](TracedCall call) {
    if (!calls.empty() && (call.micro_step == 0 || call.line != calls.front().line)) return false;
    calls.push_back(std::move(call));
    return true;
  });
  if (calls.empty()) return;
  const TracedCall& newest = calls.front();
  log.instruction_line = newest.line;
  log.instruction_text = newest.instruction;
  if (newest.line >= 0 && newest.line < kTableRows) {
    const TForm1& f = emu.form1;
    InstrRow row = f.instr_table[static_cast<std::size_t>(newest.line)];
    const std::size_t line = static_cast<std::size_t>(newest.line);
    if (line < f.Memo2.lines.size() && is_hex_word(f.Memo2.lines[line]))
      resolve_labels(f, row, class_id(row[Column::instr_class]), to_int(f.Memo2.lines[line]));
    log.instruction_row = std::move(row);
  }
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    log.steps.insert(log.steps.end(), it->steps.begin(), it->steps.end());
  log.call_steps = newest.steps.size();
}

}  // namespace emu

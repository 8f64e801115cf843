#include "emulator/history.h"

#include <algorithm>
#include <array>
#include <utility>

#include "emulator/emulator.h"
#include "engine/sequencer.h"

namespace emu {

namespace {

constexpr std::uint8_t kUnknownNarrated = 0xFF;

// The colours and read-only states a call may change: the step locks the registers,
// marks or clears the flags it computes, and a new animation puts out the fields a cut
// one left red. Anything else a call changes is a text, which set() records.
constexpr std::array kBlinkingFields = {FieldId::e_mdr, FieldId::e_scr_l, FieldId::e_scr_h};

// Bit `first + i` says whether `look` holds for the field `ids[i]`. The fields' places are
// constants here, so the looks of a call cost a load and a shift a field.
template <const auto& ids, unsigned first, class Look, std::size_t... i>
std::uint32_t look_bits(const TForm1& f, Look look, std::index_sequence<i...>) {
  return (
      (std::uint32_t{look(std::get<static_cast<std::size_t>(ids[i])>(f.fields))} << (first + i)) |
      ...);
}

std::uint32_t looks(const TForm1& f) {
  constexpr auto n_registers = static_cast<unsigned>(kRegisterFields.size());
  constexpr auto n_flags = static_cast<unsigned>(kMarkedFlags.size());
  return look_bits<kRegisterFields, 0>(
             f, [](const EditField& e) { return e.read_only; },
             std::make_index_sequence<kRegisterFields.size()>()) |
         look_bits<kMarkedFlags, n_registers>(
             f, [](const EditField& e) { return e.font == Colour::red; },
             std::make_index_sequence<kMarkedFlags.size()>()) |
         look_bits<kBlinkingFields, n_registers + n_flags>(
             f, [](const EditField& e) { return e.background == Colour::red; },
             std::make_index_sequence<kBlinkingFields.size()>());
}

void restore_looks(TForm1& f, std::uint32_t bits) {
  unsigned bit = 0;
  const auto next = [&] { return ((bits >> bit++) & 1u) != 0; };
  bool all_locked = true;
  for (FieldId id : kRegisterFields) {
    f.field(id).read_only = next();
    all_locked = all_locked && f.field(id).read_only;
  }
  f.registers_locked = all_locked;  // lock_registers skips its work while this is set
  for (FieldId id : kMarkedFlags) f.field(id).font = next() ? Colour::red : Colour::normal;
  for (FieldId id : kBlinkingFields) f.field(id).background = next() ? Colour::red : Colour::normal;
}

}  // namespace

void History::clear(const NarrationLog& told) {
  store_.clear();
  calls_ = 0;
  lead_ = 0;
  front_ = 0;
  front_start_ = 0;
  dropped_ = 0;
  first_narration_ = told;
  idle_calls_ = 0;
  idle_between_ = false;
}

std::size_t History::memory_bytes() const { return store_.memory_bytes() + recorder_.capacity(); }

StepRecorder& History::begin_call(const Emulator& emu) {
  if (store_.empty()) first_narration_ = emu.narration();
  const TForm1& f = emu.machine.form1;
  recorder_.clear();
  recorder_.put_number(f.micro_step);
  recorder_.put_number(f.current_line);
  recorder_.put_byte(
      static_cast<std::uint8_t>((f.step_hold ? 1 : 0) | (f.Memo1.read_only ? 2 : 0)));
  narrated_at_ = recorder_.size();
  recorder_.put_byte(kUnknownNarrated);
  looks_before_ = looks(f);
  jump_address_before_ = f.jump_next_address;
  jump_text_before_ = f.jump_disp_text;
  return recorder_;
}

void History::finish_record(const TForm1& f) {
  if (looks(f) != looks_before_) {
    recorder_.put_byte(StepRecorder::kLooksTag);
    for (unsigned i = 0; i < 4; ++i)
      recorder_.put_byte(static_cast<std::uint8_t>(looks_before_ >> (8 * i)));
  }
  if (f.jump_next_address != jump_address_before_ || f.jump_disp_text != jump_text_before_) {
    recorder_.put_byte(StepRecorder::kJumpTag);
    recorder_.put_number(jump_address_before_);
    recorder_.put_text(jump_text_before_);
  }
}

void History::end_call(const TForm1& f, bool performed_step, bool starts_instruction,
                       int narrated) {
  if (narrated >= 0 && narrated < kUnknownNarrated)
    recorder_.set_byte(narrated_at_, static_cast<std::uint8_t>(narrated));
  finish_record(f);
  if (performed_step) {
    keep(starts_instruction);
  } else {
    if (idle_calls_ == 0) {
      const RecordStore::Record record = recorder_.bytes();
      idle_first_.assign(record.begin(), record.end());
    }
    ++idle_calls_;
  }
}

void History::end_instruction(const TForm1& f, int calls) {
  finish_record(f);
  keep(true, static_cast<std::uint32_t>(calls));
}

void History::keep(bool mark, std::uint32_t weight) {
  if (idle_calls_ > 0) {
    idle_between_ = true;
    idle_calls_ = 0;
  }
  store_.push(recorder_.bytes(), mark, weight);
  calls_ += weight;
  std::size_t excess = 0;
  if (size() > kMaxCalls)
    excess = size() - kMaxCalls;
  else if (memory_bytes() > kMaxBytes && size() > 1)
    excess = 1;
  if (excess == 0) return;
  lead_ += excess;
  dropped_ += excess;
  trim_lead();
}

// The newest record of the lead that begins an instruction is as far back as a narration
// needs: everything older goes.
void History::trim_lead() {
  while (front_ < store_.size() && front_start_ < lead_) {
    if (front_ > 0 && store_.marked(front_)) {
      for (; front_ > 0; --front_) {
        const std::uint32_t weight = store_.oldest_weight();
        store_.pop_oldest();
        calls_ -= weight;
        lead_ -= weight;
        front_start_ -= weight;
      }
    }
    front_start_ += store_.weight(front_);
    ++front_;
  }
}

void History::pop_newest() {
  const std::uint32_t weight = store_.newest_weight();
  store_.pop_newest();
  calls_ -= weight;
  if (front_ > store_.size()) {
    front_ = store_.size();
    front_start_ -= weight;
  }
}

void History::split_newest(Emulator& emu) {
  const std::uint32_t calls = store_.newest_weight();
  apply(store_.newest(), emu.machine);
  pop_newest();
  // The narration before the oldest record stays what it was.
  const bool first = store_.empty();
  NarrationLog before;
  if (first) before = first_narration_;
  for (std::uint32_t i = 0; i < calls; ++i) {
    StepRecorder& recorder = begin_call(emu);
    StepsPerformed performed;
    try {
      performed = step_handler(emu, {&recorder, false});
    } catch (const ConversionError&) {
      // It ran to its end before; the same calls cannot meet an error now.
    }
    end_call(emu.machine.form1, true, performed.count > 0 && performed.numbers[0] == 1);
  }
  if (first) first_narration_ = std::move(before);
}

void History::rewind(Machine& machine, std::size_t calls) const {
  if (idle_calls_ > 0) apply(idle_first_, machine);
  NarrationLog untold;  // the calls made again here tell nothing
  store_.for_each_newest_first([&](RecordStore::Record record, std::uint32_t weight) {
    if (calls == 0) return false;
    apply(record, machine);
    if (weight > calls) {
      // The record is a whole instruction: from its start, the calls before the ones asked.
      for (std::size_t i = calls; i < weight; ++i) {
        try {
          step_handler(machine, untold, {nullptr, false});
        } catch (const ConversionError&) {
        }
      }
      return false;
    }
    calls -= weight;
    return calls > 0;
  });
}

History::NarrationStart History::narration_start() const {
  NarrationStart start{0, &first_narration_};
  for (std::size_t i = store_.size(); i-- > 0;) {
    start.calls += store_.weight(i);
    if (store_.marked(i)) {
      start.before = nullptr;
      break;
    }
  }
  return start;
}

int History::newest_narrated() const {
  if (store_.empty()) return -1;
  const RecordStore::Record record = store_.newest();
  RecordReader in(record.data(), record.data() + record.size());
  in.number();  // micro_step
  in.number();  // current_line
  in.byte();    // step_hold and the editor's read-only state
  const std::uint8_t narrated = in.byte();
  return narrated == kUnknownNarrated ? -1 : narrated;
}

bool History::undo(Emulator& emu) {
  if (empty()) return false;
  if (idle_calls_ > 0) {
    apply(idle_first_, emu.machine);
    idle_calls_ = 0;
  }
  if (store_.newest_weight() > 1) split_newest(emu);
  apply(store_.newest(), emu.machine);
  pop_newest();
  return true;
}

void History::discard_call(Emulator& emu) {
  finish_record(emu.machine.form1);
  apply(recorder_.bytes(), emu.machine);
}

void History::apply(RecordStore::Record record, Machine& machine) const {
  TForm1& f = machine.form1;
  const std::uint8_t* const start = record.data();
  const std::uint8_t* const end = start + record.size();
  RecordReader in(start, end);
  const auto micro_step = static_cast<std::int32_t>(in.number());
  const auto current_line = static_cast<std::int32_t>(in.number());
  const std::uint8_t flags = in.byte();
  in.byte();  // the steps narrated
  starts_.clear();
  while (!in.done()) {
    starts_.push_back(static_cast<std::size_t>(in.where() - start));
    skip_write(in, in.byte());
  }
  // Newest write first, so a value written twice comes back as it was before both.
  for (auto it = starts_.rbegin(); it != starts_.rend(); ++it) {
    RecordReader r(start + *it, end);
    const std::uint8_t tag = r.byte();
    if (tag < kFieldCount) {
      f.fields[tag].text.assign(r.text());
    } else if (tag == StepRecorder::kCellTag) {
      const std::uint16_t address = cell_address(r);
      machine.form3.memory_cells.set(address, r.text());
    } else if (tag == StepRecorder::kLooksTag) {
      restore_looks(f, r.word32());
    } else if (tag == StepRecorder::kJumpTag) {
      f.jump_next_address = static_cast<std::int32_t>(r.number());
      f.jump_disp_text.assign(r.text());
    }
  }
  f.micro_step = micro_step;
  f.current_line = current_line;
  f.step_hold = (flags & 1) != 0;
  f.Memo1.read_only = (flags & 2) != 0;
}

}  // namespace emu

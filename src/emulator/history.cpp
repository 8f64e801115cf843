#include "emulator/history.h"

#include <algorithm>
#include <array>

#include "emulator/emulator.h"

namespace emu {

namespace {

constexpr std::uint8_t kUnknownNarrated = 0xFF;

// The colours and read-only states a call may change: the step locks the registers,
// marks or clears the flags it computes, and a new animation puts out the fields a cut
// one left red. Anything else a call changes is a text, which set() records.
constexpr std::array kBlinkingFields = {FieldId::e_mdr, FieldId::e_scr_l, FieldId::e_scr_h};

std::uint32_t looks(const TForm1& f) {
  std::uint32_t bits = 0;
  unsigned bit = 0;
  for (FieldId id : kRegisterFields) bits |= std::uint32_t{f.field(id).read_only} << bit++;
  for (FieldId id : kMarkedFlags) bits |= std::uint32_t{f.field(id).font == Colour::red} << bit++;
  for (FieldId id : kBlinkingFields)
    bits |= std::uint32_t{f.field(id).background == Colour::red} << bit++;
  return bits;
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

void History::clear() {
  store_.clear();
  lead_ = 0;
  dropped_ = 0;
  first_narration_.clear();
}

std::size_t History::memory_bytes() const { return store_.memory_bytes() + recorder_.capacity(); }

StepRecorder& History::begin_call(const TForm1& f, const NarrationLog& narration) {
  if (store_.empty()) first_narration_ = narration;
  std::vector<std::uint8_t>& bytes = recorder_.bytes();
  bytes.clear();
  recorder_.put_number(f.micro_step);
  recorder_.put_number(f.current_line);
  recorder_.put_byte(
      static_cast<std::uint8_t>((f.step_hold ? 1 : 0) | (f.Memo1.read_only ? 2 : 0)));
  narrated_at_ = bytes.size();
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
    recorder_.bytes()[narrated_at_] = static_cast<std::uint8_t>(narrated);
  finish_record(f);
  if (performed_step) keep(starts_instruction);
}

void History::keep(bool mark) {
  store_.push(recorder_.bytes(), mark);
  if (size() > kMaxCalls || (memory_bytes() > kMaxBytes && size() > 1)) {
    ++lead_;
    ++dropped_;
  }
  // The newest call of the lead that began an instruction is as far back as a narration
  // needs: everything older goes.
  if (lead_ > 0 && store_.marked(lead_ - 1)) {
    for (; lead_ > 1; --lead_) store_.pop_oldest();
  }
}

void History::rewind(Emulator& emu, std::size_t calls) const {
  store_.for_each_newest_first([&](RecordStore::Record record) {
    if (calls == 0) return false;
    apply(record, emu);
    return --calls > 0;
  });
}

History::NarrationStart History::narration_start() const {
  NarrationStart start{0, &first_narration_};
  for (std::size_t i = store_.size(); i-- > 0;) {
    ++start.calls;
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
  apply(store_.newest(), emu);
  store_.pop_newest();
  return true;
}

void History::undo_unkept(Emulator& emu) {
  apply(recorder_.bytes(), emu);
}

void History::apply(RecordStore::Record record, Emulator& emu) const {
  TForm1& f = emu.form1;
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
      emu.form3.memory_cells.set(address, r.text());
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

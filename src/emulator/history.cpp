#include "emulator/history.h"

#include <algorithm>
#include <array>

#include "emulator/emulator.h"

namespace emu {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// The colours and read-only states a call may change: the step locks the registers,
// marks or clears the flags it computes, and a new animation puts out the fields a cut
// one left red. Anything else a call changes is a text, which set() records.
constexpr std::array kMarkedFlags = {FieldId::carry, FieldId::sign, FieldId::overflow,
                                     FieldId::zero};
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

class Reader {
 public:
  Reader(const std::uint8_t* p, const std::uint8_t* end) : p_(p), end_(end) {}
  bool done() const { return p_ >= end_; }
  const std::uint8_t* where() const { return p_; }
  std::uint8_t byte() { return *p_++; }
  std::int64_t number() {
    std::uint64_t v = 0;
    for (unsigned shift = 0;; shift += 7) {
      const std::uint8_t b = *p_++;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (b < 0x80) break;
    }
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  std::string_view text() {
    const auto n = static_cast<std::size_t>(number());
    const std::string_view t(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return t;
  }
  std::uint32_t word32() {
    std::uint32_t v = 0;
    for (unsigned i = 0; i < 4; ++i) v |= std::uint32_t{byte()} << (8 * i);
    return v;
  }
  // Passes over one record after its tag.
  void skip(std::uint8_t tag) {
    if (tag == StepRecorder::kCellTag) p_ += 2;
    if (tag == StepRecorder::kLooksTag) {
      p_ += 4;
      return;
    }
    if (tag == StepRecorder::kJumpTag) number();
    text();
  }

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

}  // namespace

void History::clear() {
  chunks_.clear();
  lengths_.clear();
  front_offset_ = 0;
  chunk_bytes_ = 0;
}

std::size_t History::memory_bytes() const {
  return chunk_bytes_ + lengths_.size() * sizeof(std::uint32_t) + recorder_.capacity();
}

void History::begin_call(const TForm1& f) {
  std::vector<std::uint8_t>& bytes = recorder_.bytes();
  bytes.clear();
  recorder_.put_number(f.micro_step);
  recorder_.put_number(f.current_line);
  recorder_.put_byte(
      static_cast<std::uint8_t>((f.step_hold ? 1 : 0) | (f.Memo1.read_only ? 2 : 0)));
  looks_before_ = looks(f);
  jump_address_before_ = f.jump_next_address;
  jump_text_before_ = f.jump_disp_text;
  active_step_recorder = &recorder_;
}

void History::finish_record(const TForm1& f) {
  active_step_recorder = nullptr;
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

void History::end_call(const TForm1& f, bool performed_step) {
  finish_record(f);
  if (performed_step) keep();
}

void History::keep() {
  const std::vector<std::uint8_t>& record = recorder_.bytes();
  if (chunks_.empty() || chunks_.back().size() + record.size() > chunks_.back().capacity()) {
    chunks_.emplace_back();
    chunks_.back().reserve(std::max(kChunkBytes, record.size()));
    chunk_bytes_ += chunks_.back().capacity();
  }
  chunks_.back().insert(chunks_.back().end(), record.begin(), record.end());
  lengths_.push_back(static_cast<std::uint32_t>(record.size()));
  while (lengths_.size() > kMaxCalls || (memory_bytes() > kMaxBytes && lengths_.size() > 1))
    drop_oldest();
}

void History::drop_oldest() {
  front_offset_ += lengths_.front();
  lengths_.pop_front();
  if (front_offset_ == chunks_.front().size()) {
    chunk_bytes_ -= chunks_.front().capacity();
    chunks_.pop_front();
    front_offset_ = 0;
  }
}

bool History::undo(Emulator& emu) {
  if (lengths_.empty()) return false;
  std::vector<std::uint8_t>& chunk = chunks_.back();
  const std::size_t length = lengths_.back();
  apply(chunk.data() + chunk.size() - length, length, emu);
  chunk.resize(chunk.size() - length);
  lengths_.pop_back();
  if (chunk.size() == (chunks_.size() == 1 ? front_offset_ : 0)) {
    chunk_bytes_ -= chunk.capacity();
    chunks_.pop_back();
    if (chunks_.empty()) front_offset_ = 0;
  }
  return true;
}

void History::undo_unkept(Emulator& emu) {
  apply(recorder_.bytes().data(), recorder_.bytes().size(), emu);
}

void History::apply(const std::uint8_t* record, std::size_t length, Emulator& emu) {
  TForm1& f = emu.form1;
  Reader in(record, record + length);
  const auto micro_step = static_cast<std::int32_t>(in.number());
  const auto current_line = static_cast<std::int32_t>(in.number());
  const std::uint8_t flags = in.byte();
  starts_.clear();
  while (!in.done()) {
    starts_.push_back(static_cast<std::size_t>(in.where() - record));
    in.skip(in.byte());
  }
  // Newest write first, so a value written twice comes back as it was before both.
  for (auto it = starts_.rbegin(); it != starts_.rend(); ++it) {
    Reader r(record + *it, record + length);
    const std::uint8_t tag = r.byte();
    if (tag < kFieldCount) {
      f.fields[tag].text.assign(r.text());
    } else if (tag == StepRecorder::kCellTag) {
      std::uint32_t address = r.byte();
      address |= std::uint32_t{r.byte()} << 8;
      emu.form3.memory_cells.set(static_cast<std::int32_t>(address), r.text());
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

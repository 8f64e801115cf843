#include "emulator/trace.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "emulator/emulator.h"
#include "engine/sequencer.h"
#include "machine/hex.h"
#include "machine/step_recorder.h"

namespace emu {

namespace {

// A field or memory cell a call wrote, with its text before the call.
struct FirstWrite {
  std::uint8_t tag = 0;
  std::uint16_t address = 0;
  std::string_view old_text;
};

// The first old text of each field and cell the call wrote, in the order of the writes;
// the texts point into the recorder.
void first_writes(const StepRecorder& recorder, std::vector<FirstWrite>& out) {
  out.clear();
  std::array<bool, kFieldCount> field_seen{};
  const std::span<const std::uint8_t> bytes = recorder.bytes();
  RecordReader in(bytes.data(), bytes.data() + bytes.size());
  while (!in.done()) {
    const std::uint8_t tag = in.byte();
    if (tag < kFieldCount) {
      const std::string_view old_text = in.text();
      if (!field_seen[tag]) out.push_back({tag, 0, old_text});
      field_seen[tag] = true;
    } else if (tag == StepRecorder::kCellTag) {
      const std::uint16_t address = cell_address(in);
      const std::string_view old_text = in.text();
      const bool seen = std::any_of(out.begin(), out.end(), [&](const FirstWrite& w) {
        return w.tag == tag && w.address == address;
      });
      if (!seen) out.push_back({tag, address, old_text});
    } else {
      skip_write(in, tag);
    }
  }
}

std::string_view text_now(const Machine& machine, std::uint8_t tag, std::uint16_t address) {
  if (tag < kFieldCount) return machine.form1.text(static_cast<FieldId>(tag));
  return machine.form3.memory_cells.text(address);
}

// One call made again: its writes go to `recorder`, its steps to `log`. An error box it
// met before it meets again; it is not shown twice.
StepsPerformed replay_call(Machine& machine, NarrationLog& log, StepRecorder* recorder = nullptr) {
  try {
    return step_handler(machine, log, {recorder, true});
  } catch (const ConversionError&) {
    return {};
  }
}

// What the pictures and the field colours show, which animation ticks change between
// calls without a record.
struct Presentation {
  std::array<Picture, kPictureCount> pictures;
  std::array<std::uint8_t, kFieldCount> looks;
  std::array<std::string_view, kAnimSlots> anim_slots;
  AnimationId animation;
  Timer timer;
  bool registers_locked;
};

Presentation presentation(const TForm1& f) {
  Presentation p{f.pictures, {}, f.anim_slots, f.animation, f.Timer1, f.registers_locked};
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const EditField& field = f.fields[i];
    p.looks[i] = static_cast<std::uint8_t>((field.read_only ? 1 : 0) |
                                           (field.font == Colour::red ? 2 : 0) |
                                           (field.background == Colour::red ? 4 : 0));
  }
  return p;
}

void restore_presentation(TForm1& f, const Presentation& p) {
  f.pictures = p.pictures;
  f.anim_slots = p.anim_slots;
  f.animation = p.animation;
  f.Timer1 = p.timer;
  f.registers_locked = p.registers_locked;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    EditField& field = f.fields[i];
    field.read_only = (p.looks[i] & 1) != 0;
    field.font = (p.looks[i] & 2) != 0 ? Colour::red : Colour::normal;
    field.background = (p.looks[i] & 4) != 0 ? Colour::red : Colour::normal;
  }
}

}  // namespace

std::string TracedChange::name() const {
  if (tag < kFieldCount) return std::string(field_name(static_cast<FieldId>(tag)));
  return "mem." + hex4(address);
}

void for_each_traced_call(const Emulator& emu,
                          const std::function<bool(const TracedCall&)>& visit) {
  const History& history = emu.history;
  if (history.empty()) return;
  Machine replay = emu.machine;
  history.rewind(replay, history.kept());
  NarrationLog log;
  StepRecorder recorder;
  std::vector<FirstWrite> writes;
  TracedCall call;
  for (std::size_t i = 0; i < history.kept(); ++i) {
    recorder.clear();
    const StepsPerformed performed = replay_call(replay, log, &recorder);
    if (i < history.lead()) continue;  // dropped: replayed only for what follows

    const TForm1& f = replay.form1;
    call.number = history.dropped() + (i - history.lead()) + 1;
    call.line = log.instruction_line;
    const auto& addresses = f.Memo2.lines;
    call.address = call.line >= 0 && call.line < static_cast<int>(addresses.size())
                       ? addresses[static_cast<std::size_t>(call.line)]
                       : std::string();
    call.instruction = log.instruction_text;
    call.micro_step = f.micro_step;
    const auto steps = std::span<const NarratedStep>(log.steps).last(
        std::min(static_cast<std::size_t>(std::max(performed.narrated, 0)), log.steps.size()));
    call.steps.assign(steps.begin(), steps.end());

    first_writes(recorder, writes);
    call.changes.clear();
    for (const FirstWrite& w : writes) {
      const std::string_view now = text_now(replay, w.tag, w.address);
      if (now != w.old_text) call.changes.push_back({w.tag, w.address, std::string(now)});
    }
    if (!visit(call)) return;
  }
}

NarrationLog narration_on_a_copy(const Emulator& emu) {
  const History& history = emu.history;
  const History::NarrationStart start = history.narration_start();
  Machine replay = emu.machine;
  history.rewind(replay, start.calls);
  NarrationLog log = start.before != nullptr ? *start.before : NarrationLog{};
  for (std::size_t i = 0; i < start.calls; ++i) replay_call(replay, log);
  return log;
}

void make_narration_in_place(Emulator& emu, NarrationLog& log) {
  const History& history = emu.history;
  if (!history.replayable()) {
    // A call that performed no step came between kept calls: the journal cannot make
    // them again in place, so a copy tells them and the machine keeps what it has.
    log = narration_on_a_copy(emu);
    return;
  }
  // Back to the state before the calls that tell it, then the same calls (and the idle
  // calls after them) again, which end in the same state. The looks a running animation
  // gave between calls are not in the journal: they are kept aside.
  const History::NarrationStart start = history.narration_start();
  TForm1& f = emu.machine.form1;
  const Presentation shown = presentation(f);
  history.rewind(emu.machine, start.calls);
  if (start.before != nullptr)
    log = *start.before;
  else
    log.clear();
  for (std::size_t i = 0; i < start.calls; ++i) replay_call(emu.machine, log);
  for (std::uint32_t i = 0; i < history.idle_calls(); ++i) replay_call(emu.machine, log);
  restore_presentation(f, shown);
}

}  // namespace emu

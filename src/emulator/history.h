#pragma once
// The history of step calls, for stepping back: a journal of what each call changed,
// newest last. A call's record holds the old values of what it wrote, so undoing it
// puts back exactly the state before it: field texts, colours and read-only states,
// memory cells, micro_step, step_hold, current_line and the engine's kept jump values.
//
// What clears it, and nothing else: a user's change to a register or flag field, a memory
// cell written from the memory window or by poke, clearing memory or registers,
// unlocking the registers, New, Open, Reload, and Enter, undo and redo in the program
// editor.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "emulator/record_store.h"
#include "machine/step_recorder.h"

namespace emu {

struct Emulator;
struct TForm1;

class History {
 public:
  static constexpr std::size_t kMaxCalls = 1'000'000;
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  History() = default;
  // A copy of the emulator starts with no history of its own.
  History(const History&) {}
  History& operator=(const History&) { return *this; }
  // Not part of the state.
  bool operator==(const History&) const { return true; }

  // Calls that can be undone.
  std::size_t size() const { return store_.size(); }
  bool empty() const { return store_.empty(); }
  void clear();
  // The memory the history holds.
  std::size_t memory_bytes() const;

  // Around one call of the step handler: the writes in between are recorded, and the
  // record is kept when the call performed a step.
  void begin_call(const TForm1& form);
  void end_call(const TForm1& form, bool performed_step);

  // Puts back the state before the last kept call and forgets it; false with none.
  bool undo(Emulator& emu);
  // Puts back the state before the call just recorded and not kept.
  void undo_unkept(Emulator& emu);

  // The writes of the call just recorded, kept or not.
  const StepRecorder& last_call() const { return recorder_; }

 private:
  void finish_record(const TForm1& form);
  void keep();
  void apply(RecordStore::Record record, Emulator& emu);

  StepRecorder recorder_;
  RecordStore store_;
  std::uint32_t looks_before_ = 0;
  std::int32_t jump_address_before_ = 0;
  std::string jump_text_before_;
  std::vector<std::size_t> starts_;  // scratch of undo
};

}  // namespace emu

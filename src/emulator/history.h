#pragma once
// The history of step calls, for stepping back: a journal of what each call changed,
// newest last. A call's record holds the old values of what it wrote, so undoing it
// puts back exactly the state before it: field texts, colours and read-only states,
// memory cells, micro_step, step_hold, current_line and the engine's kept jump values.
// It is the one journal of the calls: the trace and the narration are made again from it
// on demand (a call's steps and sentences are a function of the state before it), so a
// call keeps nothing else. A fast run keeps one record for a whole instruction's calls;
// undoing one of them puts back the instruction's start and makes its calls again one by
// one (the engine is deterministic), so the calls stay what one-by-one calls would be.
//
// What clears it, and nothing else: a user's change to a register or flag field, a memory
// cell written from the memory window or by poke, clearing memory or registers,
// unlocking the registers, New, Open, Reload, and Enter, undo and redo in the program
// editor.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "animation/narration.h"
#include "emulator/record_store.h"
#include "machine/step_recorder.h"

namespace emu {

struct Emulator;
struct Machine;
struct TForm1;

class History {
 public:
  // The calls that can be undone; older ones are dropped. The one cap of the history and
  // of the trace made from it.
  static constexpr std::size_t kMaxCalls = 1'000'000;
  // A safety net far above what a million calls take.
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  History() = default;
  // A copy of the emulator starts with no history of its own.
  History(const History&) {}
  History& operator=(const History&) { return *this; }
  // Not part of the state.
  bool operator==(const History&) const { return true; }

  // Calls that can be undone.
  std::size_t size() const { return calls_ - lead_; }
  bool empty() const { return size() == 0; }
  // The memory the history holds.
  std::size_t memory_bytes() const;
  // Calls dropped from the old end since the last clear: the oldest call that can be
  // undone is call number dropped() + 1.
  std::size_t dropped() const { return dropped_; }

  // Around one call of the step handler: the writes in between go to the recorder
  // begin_call returns, and the record is kept when the call performed a step.
  // `starts_instruction`: the call's narration began an instruction, so the narration
  // after it needs no older call. `narrated`: how many steps of the call the narration
  // told, when it was made as the call went (-1: left to be made again). A call that
  // performed no step is not kept but counted (idle_calls), with the state before the
  // first of them, so the machine can be taken back before them and the calls made again.
  StepRecorder& begin_call(const Emulator& emu);
  void end_call(const TForm1& form, bool performed_step, bool starts_instruction = false,
                int narrated = -1);
  // Around a whole instruction's `calls` calls, made from its first step with no
  // narration: the writes in between go to the recorder begin_call returned, and the
  // instruction is kept as one record.
  void end_instruction(const TForm1& form, int calls);

  // Puts back the state before the last kept call and forgets it; false with none.
  bool undo(Emulator& emu);
  // Instead of end_call: puts back the state before the call just recorded, which is
  // neither kept nor counted.
  void discard_call(Emulator& emu);

  // Calls that performed no step since the newest kept call.
  std::uint32_t idle_calls() const { return idle_calls_; }
  // Whether every call since the oldest kept record is in the history: no idle call
  // came between two kept calls.
  bool replayable() const { return !idle_between_; }

  // The writes of the call just recorded, kept or not.
  const StepRecorder& last_call() const { return recorder_; }

  // The kept calls: the calls that can be undone and before them the lead, the few
  // dropped calls of the instruction that was running at the oldest undoable call, which
  // its narration needs.
  std::size_t kept() const { return calls_; }
  std::size_t lead() const { return lead_; }
  // Puts on `emu` (this machine or a copy of it) the state before the newest `calls`
  // kept calls, and before the idle calls after them, without forgetting them.
  void rewind(Machine& machine, std::size_t calls) const;

  // Where the narration of the running instruction starts: the newest `calls` kept
  // calls tell it, after the narration `before` (empty when they begin an instruction).
  struct NarrationStart {
    std::size_t calls = 0;
    const NarrationLog* before = nullptr;
  };
  NarrationStart narration_start() const;
  // The steps the narration told of the newest kept call, as end_call was told; -1 when
  // unknown or with none kept.
  int newest_narrated() const;

 private:
  // The session clears it, keeping its narration as what the calls before told.
  friend struct Emulator;
  void clear(const NarrationLog& told);
  void finish_record(const TForm1& form);
  void keep(bool mark, std::uint32_t weight = 1);
  void trim_lead();
  void pop_newest();
  // The newest record, a whole instruction, becomes a record for each of its calls.
  void split_newest(Emulator& emu);
  void apply(RecordStore::Record record, Machine& machine) const;

  StepRecorder recorder_;
  RecordStore store_;            // marked: the record begins with an instruction's first call
  std::size_t calls_ = 0;        // calls of all kept records, the lead's included
  std::size_t lead_ = 0;         // of them, the oldest ones that cannot be undone
  std::size_t front_ = 0;        // records that start inside the lead
  std::size_t front_start_ = 0;  // the first call of record front_
  std::size_t dropped_ = 0;
  NarrationLog first_narration_;  // before the oldest kept record, while none was dropped
  std::size_t narrated_at_ = 0;   // where the record in progress keeps its narrated steps
  std::vector<std::uint8_t> idle_first_;  // the record of the first idle call
  std::uint32_t idle_calls_ = 0;
  bool idle_between_ = false;
  std::uint32_t looks_before_ = 0;
  std::int32_t jump_address_before_ = 0;
  std::string jump_text_before_;
  mutable std::vector<std::size_t> starts_;  // scratch of apply
};

}  // namespace emu

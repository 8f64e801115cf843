#pragma once
// The trace of the work since the last New, Open or Reload: every recorded call that was
// not undone, with the steps it performed and the fields and memory cells it changed. It
// is what a trace export writes, and what the narration is rebuilt from after a back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/narration.h"
#include "emulator/record_store.h"
#include "machine/step_recorder.h"

namespace emu {

struct Emulator;

// One field or memory cell a call changed, with its text after the call.
struct TracedChange {
  std::uint8_t tag = 0;       // the field's number, or StepRecorder::kCellTag
  std::uint16_t address = 0;  // the memory cell's address
  std::string value;
  // "e_a_l" or "mem.0010".
  std::string name() const;
};

// A field or memory cell a call wrote, with its text before the call.
struct TracedWrite {
  std::uint8_t tag = 0;
  std::uint16_t address = 0;
  std::string_view old_text;
};

struct TracedCall {
  int line = -1;            // the program line of the instruction it worked on
  std::string address;      // that line's address
  std::string instruction;  // and its text
  int micro_step = 0;       // after the call
  std::vector<NarratedStep> steps;
  std::vector<TracedChange> changes;
};

class Trace {
 public:
  static constexpr std::size_t kMaxCalls = 1'000'000;
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  Trace() = default;
  // A copy of the emulator starts with no trace of its own.
  Trace(const Trace&) {}
  Trace& operator=(const Trace&) { return *this; }
  // Not part of the state.
  bool operator==(const Trace&) const { return true; }

  std::size_t size() const { return store_.size(); }
  std::size_t memory_bytes() const { return store_.memory_bytes(); }
  void clear();

  // After a call that performed steps: `writes` are the call's writes as the history
  // recorded them, `narrated` how many of the narration's last steps are the call's.
  void record(const Emulator& emu, const StepRecorder& writes, int narrated);
  // The newest call was undone.
  void undo_last();

  // Each call, oldest first.
  template <class Visit>
  void for_each(Visit&& visit) const {
    store_.for_each([&](RecordStore::Record r) { visit(decode(r)); });
  }
  // Each call, newest first, until `visit` returns false.
  template <class Visit>
  void for_each_newest_first(Visit&& visit) const {
    store_.for_each_newest_first([&](RecordStore::Record r) { return visit(decode(r)); });
  }

 private:
  TracedCall decode(RecordStore::Record record) const;
  // The number of a line's instruction as `instructions_` keeps it, added when new.
  std::size_t instruction_number(int line, std::string_view address, std::string_view text);

  // Each instruction the trace has met: a call names its line, address and text by number,
  // since a run repeats the same few lines millions of times.
  struct Instruction {
    int line;
    std::string address, text;
  };
  std::vector<Instruction> instructions_;
  std::vector<std::size_t> newest_of_line_;  // by line + 1: the newest number, or kNone
  static constexpr std::size_t kNone = ~std::size_t{0};
  RecordStore store_;
  RecordWriter scratch_;
  std::vector<TracedWrite> writes_;  // scratch of record()
};

// The narration of the running instruction as the trace tells it: what a back leaves
// the narration at. Empty with nothing traced.
void rebuild_narration(Emulator& emu);

// The quick way after one back within an instruction: `log` loses its last call's steps
// and marks the steps of the trace's newest call as the last. False, and `log` as it was,
// where that would not be the running instruction's narration.
bool drop_last_call(NarrationLog& log, const Trace& trace);

}  // namespace emu

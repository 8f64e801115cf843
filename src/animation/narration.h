#pragma once
// What a step did, in words: one entry per kind of step, named after the animation it
// plays (or its action where an animation serves several kinds), with its phase, its
// transfer as the picture labels the units, and the sentence of the message table.
// The engine names the kind of each step it performs and keeps the values of the moment.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "animation/step_kind.h"
#include "machine/instr_table.h"
#include "machine/messages.h"

namespace emu {

enum class Phase : std::uint8_t { fetch, address, execute };

struct NarrationEntry {
  StepKind kind;
  std::string_view animation;  // the animation the step plays; empty: none
  Phase phase;
  std::string_view transfer;  // "DEST ← SOURCE"; {i} as in the sentence
  MessageKey message;
};

// Every kind, in the order of StepKind.
std::span<const NarrationEntry> narration_table();
const NarrationEntry& narration_entry(StepKind kind);

inline constexpr std::size_t kStepValues = 9;

// One step a call performed, with the values of the moment it was performed.
struct NarratedStep {
  // Built in place for every step of a run: no zeroing of the whole before the strings
  // construct themselves empty.
  NarratedStep() {}
  int number = 0;
  StepKind kind = StepKind::opcode_address;
  std::array<std::string, kStepValues> values;
  bool operator==(const NarratedStep&) const = default;
};

std::string_view phase_name(Phase phase, Language language);
std::string step_phase(const NarratedStep& step, Language language);
std::string step_transfer(const NarratedStep& step);
std::string step_text(const NarratedStep& step, Language language);

// The narration the windows show: the steps of the running instruction so far, the last
// recorded call's steps at their end. Empty after New, Open and Reload.
struct NarrationLog {
  int instruction_line = -1;        // the program line of the running instruction
  std::string instruction_text;     // that line's text when it started
  InstrRow instruction_row{};       // and its row
  std::vector<NarratedStep> steps;  // its steps so far
  std::size_t call_steps = 0;       // how many of them the last call performed

  std::span<const NarratedStep> call() const {
    return std::span<const NarratedStep>(steps).last(call_steps);
  }
  void clear();
  bool operator==(const NarrationLog&) const = default;
};

}  // namespace emu

#include "emulator/history.h"

#include <gtest/gtest.h>

#include <sstream>

#include "animation/player.h"
#include "emulator/program_fixture.h"
#include "emulator/register_handlers.h"
#include "emulator/step_back.h"
#include "emulator/trace.h"
#include "memory/form3.h"

namespace emu::test {
namespace {

using F = FieldId;

// What back must restore of a machine: everything a step may change (see difference()),
// kept compactly so a test can keep one after every call.
struct Snapshot {
  std::size_t history = 0;
  Emulator machine;  // memory included; the history of a copy is empty
};

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { start_up(emu, host); }
  RecordingHost host;
  Emulator emu;
};

// Random programs stepped in random ways (micro-steps, instruction steps, ticks of a
// continuous run, animation ticks between them), then stepped back one call at a time:
// each back lands on the state the machine had when the history was that long.
TEST_F(HistoryTest, BackRetracesEveryCallOfRandomRuns) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    const std::vector<std::string> program = random_program(rng);
    if (!type_program(emu, program)) continue;
    seed_values(emu);
    std::ostringstream script;
    for (const auto& line : program) script << "line " << line << "\n";
    std::vector<Snapshot> snapshots;
    snapshots.push_back({emu.history.size(), emu});
    for (int op = 0; op < 25 && emu.machine.form1.status_line.empty(); ++op) {
      switch (rng() % 6) {
        case 0:
          script << "step-instruction\n";
          instruction_step(emu);
          break;
        case 1:
          script << "run; tick timer2 x3; stop\n";
          start_continuous_run(emu);  // locks the registers without a call
          snapshots.push_back({emu.history.size(), emu});
          for (int i = 0; i < 3; ++i) run_tick(emu);
          stop_run(emu);
          break;
        case 2:
          script << "step; tick timer1 x2\n";
          micro_step(emu);
          animation_tick(emu.machine);
          animation_tick(emu.machine);
          break;
        default:
          script << "step\n";
          micro_step(emu);
      }
      if (emu.machine.form1.status_line.empty()) snapshots.push_back({emu.history.size(), emu});
    }
    // From the last call that performed a step, back one call at a time. The state before a
    // call is the last one seen with the history that long.
    while (!emu.history.empty()) {
      back_micro_step(emu);
      script << "back\n";
      const Snapshot* before = nullptr;
      for (const Snapshot& s : snapshots)
        if (s.history == emu.history.size()) before = &s;
      if (before == nullptr) continue;  // inside an instruction step
      ASSERT_EQ(difference(emu, before->machine), "")
          << "seed " << seed << ", history " << before->history << ", script:\n"
          << script.str();
    }
  }
}

TEST_F(HistoryTest, BackOneInstructionGoesToItsStartOrThePreviousOne) {
  ASSERT_TRUE(type_program(emu, {"MOV AL,[0010]", "MOV BL,5", "ADD AL,BL"}));
  seed_values(emu);
  const Emulator start = emu;
  instruction_step(emu);
  const Emulator after_first = emu;
  instruction_step(emu);
  const Emulator after_second = emu;
  for (int i = 0; i < 4; ++i) micro_step(emu);
  back_instruction(emu);  // from the middle of ADD: to its start
  EXPECT_EQ(difference(emu, after_second), "");
  EXPECT_EQ(emu.machine.form1.current_line, 2);
  EXPECT_EQ(emu.machine.form1.micro_step, 0);
  back_instruction(emu);  // from a boundary: to the start of MOV BL,5
  EXPECT_EQ(difference(emu, after_first), "");
  back_instruction(emu);
  EXPECT_EQ(difference(emu, start), "");
  back_instruction(emu);  // nothing left: nothing happens
  EXPECT_EQ(difference(emu, start), "");
  EXPECT_EQ(emu.history.size(), 0u);
}

TEST_F(HistoryTest, TheUndoneTransferBlinksAndOnlyCallsThatStepAreRecorded) {
  ASSERT_TRUE(type_program(emu, {"STC"}));
  micro_step(emu);
  EXPECT_EQ(emu.history.size(), 1u);
  for (int i = 0; i < 5; ++i) animation_tick(emu.machine);  // the animation plays to its end
  back_micro_step(emu);
  EXPECT_EQ(emu.machine.form1.anim_slots[0], "mar1");
  EXPECT_TRUE(emu.machine.form1.Timer1.enabled());
  EXPECT_EQ(emu.machine.form1.text(F::e_mar), "");
  instruction_step(emu);
  const std::size_t recorded = emu.history.size();
  micro_step(emu);  // past the end: no step
  EXPECT_EQ(emu.history.size(), recorded);
}

// Each user action either clears the history or leaves it, as the user expects.
TEST_F(HistoryTest, WhatClearsTheHistoryAndWhatLeavesIt) {
  struct Action {
    const char* name;
    void (*act)(Emulator&);
    bool clears;
  };
  const Action actions[] = {
      // A step locks the registers: the typed value is refused and the history stays.
      {"a locked register typed", [](Emulator& e) { field_typed(e, F::e_a_l, "12"); }, false},
      {"a flag typed", [](Emulator& e) { field_typed(e, F::carry, "1"); }, true},
      {"a register typed unchanged", [](Emulator& e) { field_typed(e, F::e_a_h, "00"); }, false},
      {"memory window Enter on a changed cell",
       [](Emulator& e) {
         show_memory_window(e);
         e.machine.form3.grid[1][1] = "5A";
         write_changed_cells(e.machine.form3, e, kKeyEnter);
       },
       true},
      {"clear memory", clear_memory, true},
      {"clear registers", clear_registers, true},
      {"unlock registers", unlock_registers, true},
      {"New", new_program, true},
      {"Reload", reload_program, true},
      {"Enter in an editor made writable",
       [](Emulator& e) {
         e.machine.form1.Memo1.read_only = false;
         editor_enter(e);
       },
       true},
      {"speed", [](Emulator& e) { set_animation_speed(e.machine.form1, 500); }, false},
      {"caret", [](Emulator& e) { editor_set_caret(e, 0); }, false},
      {"memory window paging",
       [](Emulator& e) {
         show_memory_window(e);
         page_memory_grid(e.machine.form3, kKeyPageDown);
         close_memory_window(e.machine.form3);
       },
       false},
      {"breakpoint", [](Emulator& e) { toggle_breakpoint(e, 0); }, false},
      {"Stop", stop_run, false},
  };
  for (const Action& action : actions) {
    ASSERT_TRUE(type_program(emu, {"MOV AL,5", "MOV BL,6"}));
    instruction_step(emu);
    ASSERT_GT(emu.history.size(), 0u);
    action.act(emu);
    EXPECT_EQ(emu.history.empty(), action.clears) << action.name;
  }
}

// Past the cap the oldest calls go; what stays is numbered from the last clear of the
// history, and backing to the oldest call kept leaves the narration that the same calls
// made from the start leave.
TEST_F(HistoryTest, ExactlyTheLastMillionCallsAreKeptWithin16MiB) {
  ASSERT_TRUE(type_program(emu, {"MOV AL,[0010+BX]", "ADD WO[0020+SI],1234", "JMP 0100"}));
  Emulator from_start = emu;
  for (std::size_t i = 0; i < History::kMaxCalls + 50; ++i) micro_step(emu);
  EXPECT_EQ(emu.history.size(), History::kMaxCalls);
  EXPECT_EQ(emu.history.dropped(), 50u);
  EXPECT_LE(emu.history.memory_bytes(), std::size_t{16} << 20);

  std::vector<std::size_t> numbers;
  for_each_traced_call(emu, [&](const TracedCall& call) {
    numbers.push_back(call.number);
    return numbers.size() < 3;
  });
  EXPECT_EQ(numbers, (std::vector<std::size_t>{51, 52, 53}));

  instruction_step(emu);
  const Emulator end = emu;
  for (int i = 0; i < 100; ++i) back_instruction(emu);
  for (int i = 0; i < 100; ++i) instruction_step(emu);
  EXPECT_EQ(difference(emu, end), "");

  back_micro_steps(emu, static_cast<long long>(History::kMaxCalls) + 1);
  EXPECT_TRUE(emu.history.empty());
  for (std::size_t i = 0; i < emu.history.dropped(); ++i) micro_step(from_start);
  EXPECT_FALSE(emu.narration().steps.empty());
  EXPECT_EQ(difference(emu, from_start), "");
}

}  // namespace
}  // namespace emu::test

// A fast run leaves the narration of its last call to be made when something reads it.
// Between slices every way of reading it gives what the same calls made one by one tell,
// reading it changes nothing else, and whatever a person does between slices finds it
// told as the calls left it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/state_output.h"
#include "emulator/program_fixture.h"
#include "emulator/register_handlers.h"
#include "emulator/step_back.h"
#include "memory/form3.h"

namespace emu::test {
namespace {

// Memory read (cells 0022 to 0024) and written; its slices end at every instruction in
// turn.
const std::vector<std::string> kLoop = {"MOV CL,[0020+SI]", "MOV [0030+DI],CL", "MOV DX,[0021+SI]",
                                        "JMP @0"};
constexpr int kJumpLine = 3;

class LazyNarrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_up(emu, host);
    ASSERT_TRUE(type_program(emu, kLoop));
    seed_values(emu);
    stepped = emu;
    start_fast_run(emu);
  }

  // One more slice of the fast run, and as many calls made one by one on `stepped`.
  void slice() {
    ASSERT_TRUE(continue_fast_run(emu, std::chrono::nanoseconds(0)));
    while (stepped.history.size() < emu.history.size()) micro_step(stepped);
    ASSERT_TRUE(emu.narration_pending());
    ASSERT_FALSE(stepped.narration().steps.empty());
  }

  RecordingHost host;
  Emulator emu;
  Emulator stepped;  // the same calls made one by one
};

TEST_F(LazyNarrationTest, EveryReaderBetweenSlicesSeesTheLastCallTold) {
  struct Reader {
    const char* name;
    std::function<NarrationLog(Emulator&)> read;
  };
  const std::vector<Reader> readers = {
      {"the session read as const", [](Emulator& e) { return std::as_const(e).narration(); }},
      {"the session read in place", [](Emulator& e) { return e.narration(); }},
      {"a copy of the session", [](Emulator& e) { return Emulator(e).narration(); }},
      {"a session assigned from it",
       [](Emulator& e) {
         Emulator other;
         other = e;
         return other.narration();
       }},
  };
  for (int round = 0; round < 3; ++round) {
    for (const Reader& reader : readers) {
      SCOPED_TRACE(reader.name);
      slice();
      const Machine before = emu.machine;
      EXPECT_EQ(reader.read(emu), stepped.narration());
      EXPECT_FALSE(emu.narration_pending());
      EXPECT_TRUE(emu.machine == before) << "reading the narration changed the machine";
    }
    // The driver's output and the comparison of sessions read it too.
    slice();
    EXPECT_EQ(cli::print_value(emu, "narration"), cli::print_value(stepped, "narration"));
    slice();
    EXPECT_EQ(difference(emu, stepped), "");
  }
}

// What a person does between two slices, to the fast run and to the calls made one by
// one alike; afterwards the two agree, the narration included, and the fast run goes on.
TEST_F(LazyNarrationTest, WhatAPersonDoesBetweenSlicesFindsTheNarrationTold) {
  // Cells 0022 to 0024 entered in the memory window.
  const auto enter_cells = [](Emulator& e) {
    TForm3& memory = e.machine.form3;
    refresh_memory_window(memory);
    for (int address : {0x22, 0x23, 0x24})
      memory.grid[1 + address / 16][1 + address % 16] = hex2(0xA0 + address);
    write_changed_cells(memory, e, kKeyEnter);
  };
  struct Action {
    const char* name;
    std::function<void(Emulator&)> act;
    bool ends_run;
  };
  const std::vector<Action> actions = {
      {"memory cells the loop reads entered", enter_cells, false},
      {"memory cleared", [](Emulator& e) { clear_memory(e); }, false},
      {"a micro-step", [](Emulator& e) { micro_step(e); }, true},
      {"an instruction step", [](Emulator& e) { instruction_step(e); }, true},
      {"a back", [](Emulator& e) { back_micro_step(e); }, true},
      {"backs by instruction", [](Emulator& e) { back_instructions(e, 3); }, true},
      {"stop", [](Emulator& e) { stop_run(e); }, true},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    if (!fast_run_on(emu)) start_fast_run(emu);
    slice();
    // The narration tells an instruction that read the cells a change may touch.
    for (int i = 0; i < 8 && stepped.narration().instruction_line == kJumpLine; ++i) slice();
    ASSERT_NE(stepped.narration().instruction_line, kJumpLine);
    const NarrationLog told = stepped.narration();
    action.act(emu);
    if (!action.ends_run) {
      EXPECT_EQ(emu.narration(), told);
    }
    action.act(stepped);
    EXPECT_EQ(difference(emu, stepped), "");
    EXPECT_EQ(fast_run_on(emu), !action.ends_run);
  }
  EXPECT_EQ(emu.machine.form3.memory_cells.text(0x22), "00");
}

}  // namespace
}  // namespace emu::test

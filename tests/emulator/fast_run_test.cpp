// A fast run keeps nothing but the history's journal; whatever is asked of it afterwards
// (backs one by one or by instruction, the narration, the trace) is what the same calls
// made one by one give.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "emulator/program_fixture.h"
#include "emulator/step_back.h"
#include "emulator/trace_export.h"

namespace emu::test {
namespace {

class FastRunTest : public ::testing::Test {
 protected:
  void SetUp() override { start_up(emu, host); }
  RecordingHost host;
  Emulator emu;
};

// The trace of `part` is the trace of `whole` up to the end of call `calls`.
::testing::AssertionResult trace_is_prefix(const std::string& part, const std::string& whole,
                                           std::size_t calls) {
  if (whole.compare(0, part.size(), part) != 0)
    return ::testing::AssertionFailure() << "the trace differs before call " << calls + 1;
  const std::string rest = whole.substr(part.size());
  if (!rest.empty() && rest.rfind(std::to_string(calls + 1) + ",", 0) != 0)
    return ::testing::AssertionFailure() << "the trace stops inside call " << calls;
  return ::testing::AssertionSuccess();
}

// Random programs: a fast run, then backs of random sizes, each landing on the state (the
// narration included) that the step-by-step run had after as many calls, with the trace
// of those calls.
TEST_F(FastRunTest, BacksAfterAFastRunRetraceTheStepByStepRun) {
  int runs = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    if (!load_random_program(emu, rng)) continue;
    Emulator stepped = emu;
    const std::vector<Emulator> after = fast_run_beside_steps(emu, stepped);
    ASSERT_EQ(after.size(), emu.history.size() + 1) << "seed " << seed;
    ASSERT_EQ(difference(emu, stepped), "") << "seed " << seed;
    const std::string whole = trace_csv(stepped);
    ASSERT_EQ(trace_csv(emu), whole) << "seed " << seed;
    ++runs;

    while (!emu.history.empty()) {
      const unsigned how = rng() % 3;
      if (how == 0) {
        back_micro_step(emu);
      } else if (how == 1) {
        back_instruction(emu);
      } else {
        back_micro_steps(emu, 1 + static_cast<long long>(rng() % 40));
      }
      const std::size_t left = emu.history.size();
      ASSERT_EQ(difference(emu, after[left]), "") << "seed " << seed << ", " << left << " calls";
      if (rng() % 8 == 0) {  // the trace is made again from the start: now and then
        ASSERT_TRUE(trace_is_prefix(trace_csv(emu), whole, left)) << "seed " << seed;
      }
    }
  }
  EXPECT_GT(runs, 20);
}

// A fast run stopped part way (a breakpoint), continued step by step and backed into the
// calls of the fast run: the narration joins the two as one run of steps would.
TEST_F(FastRunTest, TheNarrationJoinsAFastRunAndTheStepsAfterIt) {
  ASSERT_TRUE(type_program(emu, {"MOV AL,[0010+BX]", "ADD WO[0020+SI],1234", "INC CL",
                                 "JNE @0", "STC"}));
  seed_values(emu);
  Emulator stepped = emu;
  set_breakpoint(emu, 2, true);
  fast_run(emu);
  for (int i = 0; i < 3; ++i) micro_step(emu);
  const std::size_t calls = emu.history.size();
  std::vector<Emulator> after{stepped};
  while (stepped.history.size() < calls) {
    micro_step(stepped);
    after.push_back(stepped);
  }
  EXPECT_EQ(difference(emu, stepped), "");
  for (int i = 0; i < 6; ++i) {
    back_micro_step(emu);
    ASSERT_EQ(difference(emu, after[emu.history.size()]), "") << i;
  }
}

}  // namespace
}  // namespace emu::test

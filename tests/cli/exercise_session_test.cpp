// An exercise in a session: opening applies its presets, `check` runs the cases on
// sessions of their own and leaves this one exactly as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "emulator/trace_export.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "cli/state_output.h"

namespace emu::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a session whose output goes to out_. SetUp starts the emulator and host, and the
// exercise file path carries the process id. run replays a script and returns that run's stdout
// followed by its stderr, and it keeps the exit status in status_.
class ExerciseSession : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("emu8088-exercise-" + std::to_string(::getpid()) + ".emx");
    start_up(session_.emu, session_.host);
  }
  void TearDown() override { fs::remove(path_); }

  void write_exercise(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string run(const std::string& script) {
    // Clearing out_ makes each run return only its own output.
    out_.str("");
    std::istringstream in(script);
    std::ostringstream err;
    status_ = cli::replay(session_, in, err);
    // Stdout is placed before stderr, so the order in which lines from the two streams were
    // written is not kept.
    return out_.str() + err.str();
  }

  fs::path path_;
  std::ostringstream out_;
  // session_ holds out_, and members are built in declaration order. out_ is declared first, so it
  // already exists when session_ is constructed.
  cli::SessionState session_{out_};
  int status_ = 0;
};

// The shared set e_b_l 07 comes before both cases. With MOV AL,[0200] and ADD AL,[0201], case
// small gives 01+02 = 03. Case large gives 80+90 = 110 hex, and AL keeps 10.
constexpr const char* kSum =
    "title Sum\n"
    "text Add the bytes at 0200 and 0201 into AL.\n"
    "set e_b_l 07\n"
    "case small\n"
    "poke 0200 01 02\n"
    "clear-registers\n"
    "set e_c_l 09\n"
    "program\n"
    "run-fast\n"
    "expect e_a_l 03\n"
    "case large\n"
    "poke 0200 80 90\n"
    "program\n"
    "run-fast\n"
    "expect e_a_l 10\n";

// The JSON state, the history length and the trace CSV are taken before check. All three must
// match afterwards, so the cases run on sessions of their own.
TEST_F(ExerciseSession, CheckRunsEveryCaseAndChangesNothingTheStudentSees) {
  write_exercise(kSum);
  run("new\nline MOV AL,[0200]\nline ADD AL,[0201]\nexercise " + path_.string() +
      "\nstep 5\npredict on\nanswer 1\nlanguage en\n");
  const std::string before = cli::dump_json(session_.emu);
  const std::size_t history = session_.emu.history.size();
  const std::string traced = trace_csv(session_.emu);
  EXPECT_EQ(run("check\n"), "check small passed\ncheck large passed\n");
  EXPECT_EQ(cli::dump_json(session_.emu), before);
  EXPECT_EQ(session_.emu.history.size(), history);
  EXPECT_EQ(trace_csv(session_.emu), traced);
  EXPECT_EQ(status_, 0);
}

// With only MOV AL,[0201], AL is 02 in small and 90 in large. Each case reports its failing
// expect, and check still leaves the status at 0.
TEST_F(ExerciseSession, CheckSaysTheFirstFailureAndNeverChangesTheExitStatus) {
  write_exercise(kSum);
  EXPECT_EQ(run("new\nline MOV AL,[0201]\nexercise " + path_.string() + "\ncheck\n"),
            "check small failed: expect failed: e_a_l=02 (expected 03)\n"
            "check large failed: expect failed: e_a_l=90 (expected 10)\n");
  EXPECT_EQ(status_, 0);
}

// After a step the e_b_l field is locked, yet the first case's presets are still applied. The poke
// sets 0200 and 0201, clear-registers zeroes e_b_l and the earlier e_a_h 44, and set e_c_l 09
// follows. Memo1 keeps the program already entered.
TEST_F(ExerciseSession, OpeningAppliesOnlyTheFirstCasesPresetsEvenOnLockedFields) {
  write_exercise(kSum);
  run("new\nline MOV AL,05\nstep\nset e_a_h 44\n");
  ASSERT_TRUE(session_.emu.machine.form1.field(FieldId::e_b_l).read_only);
  run("exercise " + path_.string() + "\n");
  EXPECT_EQ(run("print exercise e_b_l e_c_l mem.0200 mem.0201 e_a_h Memo1 micro_step\n"),
            "exercise=Sum\ne_b_l=00\ne_c_l=09\nmem.0200=01\nmem.0201=02\ne_a_h=00\n"
            "Memo1=MOV AL,05|\nmicro_step=1\n");
  // clear-registers came after set e_b_l, so 07 is gone again; the fields stay locked.
  EXPECT_TRUE(session_.emu.machine.form1.field(FieldId::e_b_l).read_only);
}

TEST_F(ExerciseSession, ABadExerciseIsAMessageAndTheReplayGoesOn) {
  write_exercise("title A\ncase a\nprogram\ncase a\nprogram\n");
  EXPECT_EQ(run("exercise " + path_.string() + "\ncheck\nprint exercise\n"),
            "message Η άσκηση " + path_.string() +
                " έχει λάθος στη γραμμή 4: the case name \"a\" is already used\n"
                "message Δεν έχει ανοιχτεί άσκηση.\n"
                "exercise=\n");
  EXPECT_EQ(status_, 0);
}

// A plain script treats the exercise keywords as bad lines and ends with status 2.
TEST_F(ExerciseSession, TheExercisesWordsAreBadLinesInAPlainScript) {
  for (const char* line : {"title A", "text A", "program", "case A"}) {
    run(std::string(line) + "\n");
    EXPECT_EQ(status_, 2) << line;
  }
}

// Before predict on, the prediction is empty, the score is 0/0 and answer 1 prints nothing. Once
// on, the question names MAR ← IP and has three '|' separators. Answer 4 may be right or wrong,
// but the value 0012 must be right. Choices outside 1 to 4, malformed values and an unknown
// predict mode all give status 2.
TEST_F(ExerciseSession, PredictCommandsPrintTheQuestionTheAnswerAndTheScore) {
  run("new\nline MOV AL,12\n");
  EXPECT_EQ(run("print prediction score\nanswer 1\n"), "prediction=\nscore=0/0\n");
  run("predict on\n");
  const std::string asked = run("print prediction\n");
  EXPECT_NE(asked.find("MAR ← IP"), std::string::npos) << asked;
  EXPECT_EQ(std::count(asked.begin(), asked.end(), '|'), 3);
  const std::string answered = run("answer 4\nanswer-value 0012\nprint score e_a_l\n");
  EXPECT_TRUE(answered.starts_with("prediction right\n") ||
              answered.starts_with("prediction wrong: MAR ← IP\n"))
      << answered;
  EXPECT_NE(answered.find("prediction right\nscore="), std::string::npos) << answered;
  EXPECT_NE(answered.find("e_a_l=12"), std::string::npos);
  for (const char* bad : {"answer 0", "answer 5", "answer x", "answer-value", "answer-value 12345",
                          "answer-value 1G", "predict maybe"}) {
    run(std::string(bad) + "\n");
    EXPECT_EQ(status_, 2) << bad;
  }
}

}  // namespace
}  // namespace emu::test

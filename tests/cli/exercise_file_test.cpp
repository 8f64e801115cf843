// The exercise format: its own words, the shared lines and cases, and every breach of its
// rules named by its line.

#include <gtest/gtest.h>

#include "cli/exercise_run.h"

namespace emu::test {
namespace {

using cli::read_exercise_text;

TEST(ExerciseFile, SharedLinesComeBeforeEachCasesOwn) {
  const ParsedExercise parsed = read_exercise_text(
      "# a comment\n"
      "title Sum\n"
      "text First paragraph.\n"
      "\n"
      "text Second, with spaces  \n"
      "poke 0200 01\n"
      "case small\n"
      "program\n"
      "run-fast\n"
      "case large\r\n"
      "program\r\n"
      "expect e_a_l 02\r\n");
  // The streamed what is evaluated only when the assertion fails, when error is set.
  ASSERT_FALSE(parsed.error) << parsed.error->what;
  const Exercise& ex = *parsed.exercise;
  EXPECT_EQ(ex.title, "Sum");
  EXPECT_EQ(ex.text, (std::vector<std::string>{"First paragraph.", "Second, with spaces  "}));
  ASSERT_EQ(ex.cases.size(), 2u);
  EXPECT_EQ(ex.cases[0].name, "small");
  EXPECT_EQ(ex.cases[1].name, "large");
  EXPECT_EQ(ex.cases[1].line, 10);
  const auto lines = ex.case_lines(1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "poke 0200 01");
  EXPECT_EQ(lines[0].number, 6);
  EXPECT_EQ(lines[1].text, "program");
  EXPECT_EQ(lines[2].text, "expect e_a_l 02");
  EXPECT_EQ(lines[2].number, 12);
}

// Without a case line, the whole file is one case. Its lines are program and run-fast, and the
// title is not among them.
TEST(ExerciseFile, WithoutCasesIsOneCaseNamedByItsTitle) {
  const ParsedExercise parsed = read_exercise_text("title Loop\nprogram\nrun-fast\n");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.exercise->cases.size(), 1u);
  EXPECT_EQ(parsed.exercise->cases[0].name, "Loop");
  EXPECT_EQ(parsed.exercise->case_lines(0).size(), 2u);
}

// Cases a and b have no program line of their own. The shared one counts for both, so parsing
// succeeds.
TEST(ExerciseFile, ProgramInTheSharedLinesServesEveryCase) {
  const ParsedExercise parsed = read_exercise_text("program\ncase a\nrun-fast\ncase b\n");
  ASSERT_FALSE(parsed.error) << parsed.error->what;
  EXPECT_EQ(parsed.exercise->cases.size(), 2u);
}

TEST(ExerciseFile, ABreachNamesItsLine) {
  const struct {
    const char* text;
    int line;
    const char* what;
  } cases[] = {
      {"title A\ntitle B\nprogram\n", 2, "an exercise has one title"},
      {"case a\nprogram\ntitle A\n", 3, "title belongs before the first case"},
      {"case a\nprogram\ntext more\n", 3, "text belongs before the first case"},
      {"case \nprogram\n", 1, "a case needs a name"},
      {"case a\nprogram\ncase a\nprogram\n", 3, "the case name \"a\" is already used"},
      {"case a\nprogram\nprogram\n", 3, "a case has one program line"},
      {"program\ncase a\nprogram\n", 3, "a case has one program line"},
      // A missing program names the case line.
      {"case a\nrun-fast\ncase b\nprogram\n", 1, "the case has no program line"},
      {"case a\nprogram\ncase b\nrun-fast\n", 3, "the case has no program line"},
      {"title A\nrun-fast\n", 2, "the exercise has no program line"},
      {"program now\n", 1, "program takes nothing"},
      {"program\nflip AL\n", 2, "unknown command 'flip'"},
      {"program\nrun-fast now\n", 2, "unexpected 'now'"},
  };
  // ASSERT_TRUE ends the test at the first text that parses cleanly, before error-> would be
  // dereferenced.
  for (const auto& c : cases) {
    const ParsedExercise parsed = read_exercise_text(c.text);
    ASSERT_TRUE(parsed.error) << c.text;
    EXPECT_EQ(parsed.error->line, c.line) << c.text;
    EXPECT_EQ(parsed.error->what, c.what) << c.text;
  }
}

TEST(ExerciseFile, CommandsThatReachOutsideTheCaseAreBadLines) {
  for (const char* word : {"open x", "save x", "save-current", "export-trace x", "exercise x",
                           "check", "new", "edit-program"}) {
    const ParsedExercise parsed = read_exercise_text(std::string("program\n") + word + "\n");
    ASSERT_TRUE(parsed.error) << word;
    EXPECT_EQ(parsed.error->line, 2) << word;
  }
}

}  // namespace
}  // namespace emu::test

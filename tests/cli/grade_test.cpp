// Grading from the driver: the report, the CSV, the exit status, and programs that cannot
// be read, never end or hold refused lines. The example exercises are graded here too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/cli_run.h"

namespace emu::test {
namespace {

namespace fs = std::filesystem;

// The example exercises: each name X used below has X.emx, X.correct.txt and X.wrong.txt in this
// folder.
const fs::path kExercises = fs::path(EMU8088_EXAMPLES) / "exercises";

// Each test gets its own scratch folder named after the process id and the test's name, so no two
// tests share files.
class Grade : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("emu8088-grade-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing first makes a folder left over from an earlier run with the same id and name start
    // empty.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // The driver runs with folder_ as its folder, so the bare names given to write() are what the
  // arguments name.
  CliRun grade(const std::string& arguments) {
    return run_cli_with("--grade " + arguments, folder_);
  }

  fs::path folder_;
};

// One case titled Load that runs the program fast and checks e_a_l, so each program scores 1/1 or
// 0/1.
constexpr const char* kOneCase =
    "title Load\n"
    "text Put 01 into AL.\n"
    "program\n"
    "run-fast\n"
    "expect e_a_l 01\n";

TEST_F(Grade, ReportsEachProgramAndItsFailedChecks) {
  write("load.emx", kOneCase);
  write("right.txt", "MOV AL,01\n");
  write("wrong.txt", "MOV AL,02\n");
  // A file as Save writes it: addresses, code page 1253, CR LF.
  write("saved.txt", "0100 MOV AL,01\r\n0102 \r\n");
  // Each program gets a "name: passed/total" line in argument order, with each failed check
  // indented under it and prefixed by its case title; one failing program makes the exit status 1,
  // while all passing gives 0.
  const CliRun run = grade("load.emx right.txt wrong.txt saved.txt");
  EXPECT_EQ(run.out,
            "right.txt: 1/1\n"
            "wrong.txt: 0/1\n"
            "  Load: expect failed: e_a_l=02 (expected 01)\n"
            "saved.txt: 1/1\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(grade("load.emx right.txt saved.txt").status, 0);
}

TEST_F(Grade, AProgramThatCannotBeReadFailsWithItsReasonAndTheRestGoOn) {
  write("load.emx", kOneCase);
  write("right.txt", "MOV AL,01\n");
  // The explicit length of 11 keeps the trailing NUL byte, which building from the bare literal
  // would drop; that byte makes the file "not a text file".
  write("binary.txt", std::string("MOV AL,01\n\0", 11));
  fs::create_directories(folder_ / "folder");
  // A program that cannot be read scores 0 of the exercise's total with its reason on the same
  // line, and the programs after it are still graded.
  const CliRun run = grade("load.emx missing.txt folder binary.txt right.txt");
  EXPECT_EQ(run.out,
            "missing.txt: 0/1 cannot read: No such file or directory\n"
            "folder: 0/1 cannot read: Is a directory\n"
            "binary.txt: 0/1 cannot read: not a text file\n"
            "right.txt: 1/1\n");
  EXPECT_EQ(run.status, 1);
}

TEST_F(Grade, AnEndlessLoopFailsAtTheInstructionLimit) {
  write("load.emx", kOneCase);
  // JMP 0100 goes back to the first line, so the run never ends by itself and is stopped at the
  // limit, reported as the case's message.
  write("loop.txt", "MOV AL,01\nJMP 0100\n");
  EXPECT_EQ(grade("load.emx loop.txt").out,
            "loop.txt: 0/1\n"
            "  Load: message Το πρόγραμμα σταμάτησε μετά από 1.000.000 εντολές.\n");
}

TEST_F(Grade, RefusedLinesAreListedOncePerProgram) {
  write("two.emx", "program\ncase a\nrun-fast\ncase b\nrun-fast\n");
  write("typo.txt", "MOV AL,01\n\nMOVE BL,02\nADD AL,BL\n");
  EXPECT_EQ(grade("two.emx typo.txt").out,
            "typo.txt: 2/2\n"
            "  refused line 3: Άγνωστη εντολή.\n");
}

TEST_F(Grade, WritesTheCsvSafelyWithAHeaderAndQuoting) {
  write("two.emx",
        "case \"quoted\", one\nprogram\nrun-fast\nexpect e_a_l 01\n"
        "case plain\nprogram\nrun-fast\nexpect e_b_l 00\n");
  write("right.txt", "MOV AL,01\n");
  write("wrong, \"copy\".txt", "MOV AL,02\n");
  // The single quotes keep the name with a comma and double quotes as one argument; nothing.txt
  // does not exist.
  const CliRun run = grade("two.emx right.txt 'wrong, \"copy\".txt' nothing.txt --csv out.csv");
  EXPECT_EQ(run.status, 1);
  // The CSV starts with a UTF-8 byte order mark and ends rows with CR LF; a field holding a comma
  // or quote is wrapped in quotes with inner quotes doubled, and failed case names are joined by
  // ';'.
  EXPECT_EQ(file_text(folder_ / "out.csv"),
            "\xEF\xBB\xBFprogram,passed,total,failed_cases\r\n"
            "right.txt,2,2,\r\n"
            "\"wrong, \"\"copy\"\".txt\",1,2,\"\"\"quoted\"\", one\"\r\n"
            "nothing.txt,0,2,\"\"\"quoted\"\", one;plain\"\r\n");
  // A CSV that cannot be written is an error of the command.
  const CliRun unwritable = grade("two.emx right.txt --csv no/such/folder/out.csv");
  // A fault of the command itself exits 2, unlike failing programs, which exit 1.
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(unwritable.err, "emu8088-cli: cannot write no/such/folder/out.csv\n");
}

TEST_F(Grade, ABadExerciseExitsTwoNamingItsLine) {
  write("right.txt", "MOV AL,01\n");
  write("dup.emx", "case a\nprogram\ncase a\nprogram\n");
  write("arg.emx", "program\nstep many\n");
  // Each bad exercise or bad argument list exits 2, prints nothing on standard output, and gives
  // one error line; "dup.emx" alone names no program, so the usage line is printed.
  const struct {
    std::string arguments, err;
  } cases[] = {
      {"dup.emx right.txt", "emu8088-cli: line 3: the case name \"a\" is already used\n"},
      {"arg.emx right.txt",
       "emu8088-cli: line 2: N must be a number from 0 to 100000000, not 'many'\n"},
      {"missing.emx right.txt",
       "emu8088-cli: cannot read missing.emx: No such file or directory\n"},
      {"dup.emx", "usage: emu8088-cli --grade EXERCISE PROGRAM... [--csv PATH]\n"},
      {"dup.emx right.txt --csv", "emu8088-cli: --csv takes one PATH\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = grade(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
}

// Each example exercise passes its correct program and fails its wrong one where meant.
TEST_F(Grade, TheExampleExercises) {
  const struct {
    std::string exercise, failed;
  } cases[] = {
      {"sum_with_carry",
       "  με κρατούμενο: expect failed: mem.0203=00 (expected 01)\n"
       "  τα μεγαλύτερα bytes: expect failed: mem.0203=00 (expected 01)\n"},
      {"largest", "  αριθμοί πάνω από 7F: expect failed: mem.0310=33 (expected C1)\n"},
      {"procedure",
       "  οι BX και CX μένουν ίδιοι: expect failed: BX=0007 (expected 1234)\n"
       "  οι BX και CX μένουν ίδιοι: expect failed: CX=1234 (expected 0007)\n"},
  };
  for (const auto& c : cases) {
    const std::string base = (kExercises / c.exercise).string();
    const CliRun right = grade("'" + base + ".emx' '" + base + ".correct.txt'");
    EXPECT_EQ(right.status, 0) << right.out << right.err;
    const CliRun wrong = grade("'" + base + ".emx' '" + base + ".wrong.txt'");
    EXPECT_EQ(wrong.status, 1) << wrong.out;
    // The first line, the "name: passed/total" summary, is skipped so only the failed check lines
    // are compared.
    EXPECT_EQ(wrong.out.substr(wrong.out.find('\n') + 1), c.failed);
  }
}

}  // namespace
}  // namespace emu::test

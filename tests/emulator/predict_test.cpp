// Predict mode: the four choices hold the transfer the next call makes, in an order a
// replay repeats; the value question names what the instruction writes; asking changes
// nothing and the score follows the answers.

#include "emulator/predict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "emulator/command_table.h"
#include "emulator/language.h"
#include "emulator/predict_texts.h"
#include "emulator/program_fixture.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "machine/registers.h"

namespace emu::test {
namespace {

// The transfer the narration shows for the last recorded call: its step that plays.
std::string narrated_transfer(const Emulator& emu) {
  // Scans the last recorded call's steps from the end and takes the transfer of the last one whose
  // narration entry has an animation, since that is the step the user sees play.
  const auto call = emu.narration().call();
  for (auto it = call.rbegin(); it != call.rend(); ++it)
    if (!narration_entry(it->kind).animation.empty()) return step_transfer(*it);
  // When no step animates, the call's last step stands in; a call with no steps gives an empty
  // string.
  return call.empty() ? std::string() : step_transfer(call.back());
}

// One entry per call, in call order: the four choices offered before it and the transfer narrated
// after it, so two runs can be compared call by call.
struct Asked {
  std::vector<std::array<std::string, kPredictChoices>> choices;
  std::vector<std::string> narrated;
};

// Steps the program through, asking before every call.
Asked ask_through(const std::vector<std::string>& program, Language language) {
  // Each run gets its own fresh session, and the language is chosen before the program is typed.
  // The loop stops when no question is open (the program's end), or after 500 calls.
  Started s;
  choose_language(s.emu, language);
  EXPECT_TRUE(type_program(s.emu, program));
  seed_values(s.emu);
  set_predict(s.emu, true);
  Asked asked;
  for (int i = 0; i < 500; ++i) {
    const auto q = transfer_question(s.emu);
    if (!q) break;
    // The copy is compared after asking a second time, so asking twice must leave both the machine
    // and the history exactly as they were.
    const Emulator before = s.emu;
    const std::size_t history = s.emu.history.size();
    EXPECT_EQ(transfer_question(s.emu)->choices, q->choices) << "asking twice asks the same";
    EXPECT_TRUE(before == s.emu) << "asking changed the machine";
    EXPECT_EQ(s.emu.history.size(), history);
    // The set drops duplicates, so a size of 4 means the four choices are distinct.
    const std::set<std::string> distinct(q->choices.begin(), q->choices.end());
    EXPECT_EQ(distinct.size(), 4u) << "choices are distinct";
    // An unanswered micro-step performs the call. The choice at index `right` must then equal what
    // the narration shows for that call.
    micro_step(s.emu);
    EXPECT_EQ(q->choices[static_cast<std::size_t>(q->right)], narrated_transfer(s.emu))
        << program.front() << " at call " << i;
    asked.choices.push_back(q->choices);
    asked.narrated.push_back(narrated_transfer(s.emu));
  }
  // An empty result would mean the program ended before the first question, and the test would
  // then check nothing.
  EXPECT_FALSE(asked.choices.empty());
  return asked;
}

TEST(Predict, TheRightChoiceIsTheTransferTheNextCallMakesInBothLanguages) {
  const std::vector<std::vector<std::string>> programs = {
      {"MOV AL,[0010]", "ADD AL,5", "MOV [0020],AL", "INC AL", "CMP AL,47", "JNE 0100"},
      {"MOV WO[0010+SI],1234", "SBB WO[0012],0F0F", "SUB DL,[0014+DI]", "STC", "CMC"},
  };
  for (const auto& program : programs) {
    const Asked greek = ask_through(program, Language::el);
    const Asked english = ask_through(program, Language::en);
    // The choices must match across languages, so the transfers and their order do not depend on
    // the language.
    EXPECT_EQ(greek.choices, english.choices);
  }
}

TEST(Predict, RandomProgramsAskTheNextTransferAndAReplayAsksTheSame) {
  // A fixed seed keeps the programs the same on every run. The probe session only filters out
  // programs that fail to type, so `ask_through` is never given one.
  std::mt19937 rng(31);
  for (int n = 0; n < 12; ++n) {
    const std::vector<std::string> program = random_program(rng);
    Started probe;
    if (!type_program(probe.emu, program)) continue;
    const Asked first = ask_through(program, Language::el);
    // A second run of the same program must offer the same choices in the same order, so the order
    // of the choices is repeatable on replay.
    EXPECT_EQ(ask_through(program, Language::el).choices, first.choices);
  }
}

TEST(Predict, AsksNothingWhenOffDuringARunOrAtTheEnd) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"STC"}));
  // With predict off, no question is asked and an answer is refused. A continuous run, and the end
  // of the program after `instruction_step`, likewise ask nothing, so `asked` stays 0.
  EXPECT_FALSE(transfer_question(s.emu));
  EXPECT_FALSE(answer_transfer(s.emu, 0));
  set_predict(s.emu, true);
  start_continuous_run(s.emu);
  EXPECT_FALSE(transfer_question(s.emu));
  stop_run(s.emu);
  instruction_step(s.emu);
  EXPECT_FALSE(transfer_question(s.emu));
  EXPECT_FALSE(value_question(s.emu));
  EXPECT_EQ(s.emu.prediction.asked, 0);
}

TEST(Predict, TheScoreCountsAnswersSurvivesBackAndEndsWithNew) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,12", "MOV BL,34"}));
  set_predict(s.emu, true);
  const auto q = transfer_question(s.emu);
  ASSERT_TRUE(q);
  // Answering performs the call: after the right answer and then a wrong one, `micro_step` has
  // moved from 0 to 2.
  const auto right = answer_transfer(s.emu, q->right);
  ASSERT_TRUE(right);
  EXPECT_TRUE(right->right);
  const auto q2 = transfer_question(s.emu);
  // Adding 1 modulo `kPredictChoices` always picks an index other than `right`.
  const auto wrong = answer_transfer(s.emu, (q2->right + 1) % kPredictChoices);
  EXPECT_FALSE(wrong->right);
  EXPECT_EQ(wrong->correct, q2->choices[static_cast<std::size_t>(q2->right)]);
  EXPECT_EQ(s.emu.machine.form1.micro_step, 2);
  // F7 in predict mode performs unanswered.
  micro_step(s.emu);
  // The unanswered F7 does not count, so `asked` stays at 2. A back keeps the score, while New
  // resets it and leaves the mode on.
  EXPECT_EQ(s.emu.prediction.asked, 2);
  EXPECT_EQ(s.emu.prediction.right, 1);
  back_micro_step(s.emu);
  EXPECT_EQ(s.emu.prediction.asked, 2);
  new_program(s.emu);
  EXPECT_EQ(s.emu.prediction.asked, 0);
  EXPECT_EQ(s.emu.prediction.right, 0);
  EXPECT_TRUE(s.emu.prediction.on);
}

TEST(Predict, TheValueQuestionNamesWhatEachFormWrites) {
  const struct {
    const char* line;
    const char* name;
    int digits;
    const char* value;
  } cases[] = {
      {"MOV AL,12", "e_a_l", 2, "12"},
      {"MOV BX,1234", "BX", 4, "1234"},
      {"MOV SI,0102", "e_si", 4, "0102"},
      {"ADD AL,7F", "e_a_l", 2, "00"},  // 81 + 7F
      {"MOV BY[0030],5", "mem.0030", 2, "05"},
      {"MOV WO[0030],ABCD", "mem.0030", 4, "ABCD"},
      {"ADD [0030+SI],AL", "mem.0032", 2, "FF"},  // 7E + 81
      {"STC", "carry", 1, "1"},
      {"CMP AL,81", "e_ip", 4, "0102"},
      {"JMP 0100", "e_ip", 4, "0100"},
  };
  // `seed_values` is run before each case, which makes AL 81 (so 81 + 7F wraps to 00) and makes SI
  // address cell 0032. For CMP and JMP the item named is `e_ip`.
  for (const auto& c : cases) {
    Started s;
    ASSERT_TRUE(type_program(s.emu, {c.line})) << c.line;
    seed_values(s.emu);
    // This is set after seeding, so ADD [0030+SI],AL reads 7E: 7E + 81 = FF.
    s.emu.machine.form3.memory_cells.set(0x32, "7E");
    set_predict(s.emu, true);
    const auto q = value_question(s.emu);
    ASSERT_TRUE(q) << c.line;
    EXPECT_EQ(q->name, c.name) << c.line;
    EXPECT_EQ(q->digits, c.digits) << c.line;
    EXPECT_EQ(q->value, c.value) << c.line;
    // Compared by value: leading zeros do not matter.
    const auto answer =
        answer_value(s.emu, static_cast<unsigned>(std::stoul(c.value, nullptr, 16)));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->right) << c.line;
    // A value answer performs the whole instruction: the one-line program returns to micro-step 0
    // at the instruction boundary.
    EXPECT_EQ(s.emu.machine.form1.micro_step, 0);
    EXPECT_EQ(s.emu.prediction.right, 1);
  }
}

TEST(Predict, AWrongValueSaysTheItemAndItsValue) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,12"}));
  set_predict(s.emu, true);
  micro_step(s.emu);  // the question holds in the middle of an instruction too
  // The answer 13 is wrong, yet AL still ends as 12: the instruction completes whatever is
  // answered.
  const auto answer = answer_value(s.emu, 0x13);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->right);
  EXPECT_EQ(answer->correct, "e_a_l=12");
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::e_a_l), "12");
}

// The answer keys 1 to 4 are the command table's rows: enabled exactly while a transfer
// question is open, each answering its choice, the verdict kept in the session.
TEST(Predict, TheAnswerRowsAreEnabledWhileAQuestionIsOpenAndAnswerTheirChoice) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,12"}));
  // `substr(7)` drops "answer-", so each row's key must be its own digit. The count must be 0 or
  // all four, since the rows are enabled together.
  const auto answers_enabled = [&] {
    int n = 0;
    for (const char* name : {"answer-1", "answer-2", "answer-3", "answer-4"}) {
      EXPECT_EQ(find_command(name)->keys, std::string_view(name).substr(7));
      n += command_enabled(s.emu, name);
    }
    EXPECT_TRUE(n == 0 || n == kPredictChoices);
    return n == kPredictChoices;
  };
  EXPECT_FALSE(answers_enabled()) << "predict is off";
  set_predict(s.emu, true);
  ASSERT_TRUE(transfer_question(s.emu));
  EXPECT_TRUE(answers_enabled());
  start_continuous_run(s.emu);
  EXPECT_FALSE(answers_enabled()) << "a run is on";
  stop_run(s.emu);

  const auto q = transfer_question(s.emu);
  const int wrong = (q->right + 1) % kPredictChoices;
  EXPECT_TRUE(do_command(s.emu, "answer-" + std::to_string(wrong + 1)));
  // A wrong answer still performs one call and counts as asked but not right, and the Greek
  // verdict quotes the right choice.
  EXPECT_EQ(s.emu.machine.form1.micro_step, 1);
  EXPECT_EQ(s.emu.prediction.asked, 1);
  EXPECT_EQ(s.emu.prediction.right, 0);
  EXPECT_EQ(verdict_text(s.emu),
            "Λάθος: σωστό ήταν το " + q->choices[static_cast<std::size_t>(q->right)]);
  const auto q2 = transfer_question(s.emu);
  EXPECT_TRUE(do_command(s.emu, "answer-" + std::to_string(q2->right + 1)));
  EXPECT_EQ(s.emu.prediction.right, 1);
  EXPECT_EQ(verdict_text(s.emu), "Σωστά!");
  // The stored verdict is the same, but its text is rendered in the current language.
  choose_language(s.emu, Language::en);
  EXPECT_EQ(verdict_text(s.emu), "Right!") << "the verdict follows the language";

  // At the program's end no question is open.
  while (s.emu.machine.form1.micro_step != 0) micro_step(s.emu);
  instruction_step(s.emu);
  EXPECT_FALSE(transfer_question(s.emu));
  EXPECT_FALSE(answers_enabled());
}

// Execute > "Πρόβλεψη" is the table's toggle: its check mark is the session's mode, and
// turning it on or off forgets the last verdict.
TEST(Predict, ThePredictRowTogglesTheModeAndItsCheckMarkIsTheCores) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,12"}));
  EXPECT_TRUE(command_checkable("predict"));
  EXPECT_FALSE(command_checkable("step"));
  // The predict row's check mark is read from `prediction.on` in both directions.
  EXPECT_FALSE(command_checked(s.emu, "predict"));
  EXPECT_TRUE(do_command(s.emu, "predict"));
  EXPECT_TRUE(s.emu.prediction.on);
  EXPECT_TRUE(command_checked(s.emu, "predict"));
  answer_value(s.emu, 0x12);
  EXPECT_EQ(verdict_text(s.emu), "Σωστά!");
  // Turning the mode off clears the verdict text but keeps `asked`.
  EXPECT_TRUE(do_command(s.emu, "predict"));
  EXPECT_FALSE(s.emu.prediction.on);
  EXPECT_FALSE(command_checked(s.emu, "predict"));
  EXPECT_EQ(verdict_text(s.emu), "");
  EXPECT_EQ(s.emu.prediction.asked, 1) << "the score stays until New";
}

// The typed value is checked by the core: 1 to 4 hex digits of either case, spaces around
// them allowed; anything else answers nothing and the verdict says so.
TEST(Predict, ATypedValueIsCheckedAsHexByTheCore) {
  // Accepted inputs are 1 to 4 hex digits in either case, with spaces trimmed from the ends. The
  // following give no value: empty or blank input, 5 digits, a non-hex letter, a sign, a "0x"
  // prefix and an inner space.
  const struct {
    const char* typed;
    std::optional<unsigned> value;
  } cases[] = {{"12", 0x12u}, {" aB ", 0xABu}, {"FFFF", 0xFFFFu}, {"0", 0u},
               {"", {}},      {"  ", {}},      {"12345", {}},     {"1G", {}},
               {"-1", {}},    {"0x1", {}},     {"1 2", {}}};
  for (const auto& c : cases) EXPECT_EQ(typed_hex_value(c.typed), c.value) << c.typed;

  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,12"}));
  set_predict(s.emu, true);
  // A rejected string performs nothing and counts nothing; only the verdict changes, to the error
  // text.
  EXPECT_FALSE(answer_typed_value(s.emu, "XY"));
  EXPECT_EQ(s.emu.machine.form1.micro_step, 0) << "nothing was performed";
  EXPECT_EQ(s.emu.prediction.asked, 0);
  EXPECT_EQ(verdict_text(s.emu), "Λάθος δεκαεξαδικός αριθμός.");
  const auto answer = answer_typed_value(s.emu, " 12");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->right);
  EXPECT_EQ(verdict_text(s.emu), "Σωστά!");
}

// The panel's words are the core's, the same for every front end.
TEST(Predict, ThePanelsWordsAreTheCores) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,12"}));
  set_predict(s.emu, true);
  const auto q = transfer_question(s.emu);
  ASSERT_TRUE(q);
  PredictTexts texts = predict_texts(s.emu);
  EXPECT_EQ(texts.question, "Ποια μεταφορά γίνεται τώρα;");
  // Each choice line is its number k + 1, two spaces, then the choice.
  for (std::size_t k = 0; k < texts.choices.size(); ++k)
    EXPECT_EQ(texts.choices[k], std::to_string(k + 1) + "  " + q->choices[k]);
  EXPECT_EQ(texts.value_question, "Ποια τιμή θα έχει το e_a_l μετά την εντολή; (F8)");
  EXPECT_EQ(texts.verdict, "");
  EXPECT_EQ(texts.score, "σωστές 0 από 0");
  // This answer completes the one-line program, so after the language switch the question texts
  // are empty while the verdict and score are shown in English.
  answer_value(s.emu, 0x12);
  choose_language(s.emu, Language::en);
  texts = predict_texts(s.emu);
  EXPECT_EQ(texts.question, "") << "the program has ended";
  EXPECT_EQ(texts.choices[0], "");
  EXPECT_EQ(texts.value_question, "");
  EXPECT_EQ(texts.verdict, "Right!");
  EXPECT_EQ(texts.score, "1 right of 1");
}

}  // namespace
}  // namespace emu::test

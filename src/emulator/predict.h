#pragma once
// Predict mode: before each micro-step the student picks the transfer that comes next out
// of four; at an instruction step, the value the instruction leaves in what it writes.
// The questions are worked out on a copy of the machine, so asking changes nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace emu {

struct Emulator;

inline constexpr int kPredictChoices = 4;

struct PredictAnswer {
  bool right = false;
  std::string correct;  // the right transfer, or NAME=VALUE
};

// The mode and its score; kept until New, Open or Reload (back leaves it).
struct PredictState {
  bool on = false;
  int right = 0;
  int asked = 0;
  // The verdict on the last answer, shown until predict is turned on or off; a typed value
  // that was no hex number is said instead.
  std::optional<PredictAnswer> verdict;
  bool typed_not_hex = false;
};

struct TransferQuestion {
  std::array<std::string, kPredictChoices> choices;
  int right = 0;  // index of the right choice
};

// The item an instruction writes: `e_a_l`, `AX`, `mem.0010`, `carry`, `e_ip`.
struct ValueQuestion {
  std::string name;
  int digits = 2;     // its width in hex digits (1 for a flag)
  std::string value;  // what it will hold, as the window shows it
};

// The open questions: none while predict is off, a run is on, or no step is left.
std::optional<TransferQuestion> transfer_question(const Emulator& emu);
std::optional<ValueQuestion> value_question(const Emulator& emu);
// Whether a transfer question is open, so that choices 1 to 4 may be answered (cheaper than
// working out the question).
bool transfer_question_open(const Emulator& emu);

// Answers choice `k` (0 to 3) and performs the micro-step; nothing without a question.
std::optional<PredictAnswer> answer_transfer(Emulator& emu, int k);
// Answers the value question with `value` and performs the instruction step.
std::optional<PredictAnswer> answer_value(Emulator& emu, unsigned value);
// The value as typed: 1 to 4 hex digits of either case; anything else answers nothing and
// the verdict says it was no hex number.
std::optional<unsigned> typed_hex_value(std::string_view text);
std::optional<PredictAnswer> answer_typed_value(Emulator& emu, std::string_view text);

// The verdict on the last answer in the session's language; empty when there is none.
std::string verdict_text(const Emulator& emu);

void set_predict(Emulator& emu, bool on);
// Execute > "Πρόβλεψη": turns predict mode on or off.
void toggle_predict(Emulator& emu);
// New, Open and Reload start the score again.
void reset_score(Emulator& emu);

}  // namespace emu

#pragma once
// Predict mode: before each micro-step the student picks the transfer that comes next out
// of four; at an instruction step, the value the instruction leaves in what it writes.
// The questions are worked out on a copy of the machine, so asking changes nothing.

#include <array>
#include <optional>
#include <string>

namespace emu {

struct Emulator;

// The mode and its score; kept until New, Open or Reload (back leaves it).
struct PredictState {
  bool on = false;
  int right = 0;
  int asked = 0;
};

inline constexpr int kPredictChoices = 4;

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

struct PredictAnswer {
  bool right = false;
  std::string correct;  // the right transfer, or NAME=VALUE
};

// The open questions: none while predict is off, a run is on, or no step is left.
std::optional<TransferQuestion> transfer_question(const Emulator& emu);
std::optional<ValueQuestion> value_question(const Emulator& emu);

// Answers choice `k` (0 to 3) and performs the micro-step; nothing without a question.
std::optional<PredictAnswer> answer_transfer(Emulator& emu, int k);
// Answers the value question with `value` and performs the instruction step.
std::optional<PredictAnswer> answer_value(Emulator& emu, unsigned value);

void set_predict(Emulator& emu, bool on);
// New, Open and Reload start the score again.
void reset_score(Emulator& emu);

}  // namespace emu

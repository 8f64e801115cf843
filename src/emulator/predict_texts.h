#pragma once
// What predict mode's panel says, in the session's language: the same words in every
// front end, which only shows them.

#include <array>
#include <optional>
#include <string>

#include "emulator/predict.h"

namespace emu {

struct PredictTexts {
  std::string question;                              // empty without a transfer question
  std::array<std::string, kPredictChoices> choices;  // "1  IP → MAR"; empty without one
  std::string value_question;                        // names the item and F8's key
  std::string verdict;                               // on the last answer
  std::string score;                                 // "σωστές 1 από 2"
};

// The panel's words for the questions `transfer` and `value` (as transfer_question and
// value_question give them; a front end may keep them between steps).
PredictTexts predict_texts(const Emulator& emu, const std::optional<TransferQuestion>& transfer,
                           const std::optional<ValueQuestion>& value);
// The same for the questions open now.
PredictTexts predict_texts(const Emulator& emu);

}  // namespace emu

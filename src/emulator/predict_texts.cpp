/*
 * Builds the predict panel's words from the open questions and the score, with each message looked
 * up in the form's language. The three-argument form formats questions the caller already holds;
 * the one-argument form works them out from the emulator first.
 */
#include "emulator/predict_texts.h"

#include "emulator/command_table.h"
#include "emulator/emulator.h"

namespace emu {

namespace {

// The key of an instruction step, which the value question is about: " (F8)".
std::string instruction_step_key() {
  const CommandDef* step = find_command("step-instruction");
  // The key is added only when the step-instruction command is found and has a key; otherwise the
  // question ends at the item's name.
  return step == nullptr || step->keys.empty() ? std::string()
                                               : " (" + std::string(step->keys) + ")";
}

}  // namespace

PredictTexts predict_texts(const Emulator& emu, const std::optional<TransferQuestion>& transfer,
                           const std::optional<ValueQuestion>& value) {
  const Language language = emu.machine.form1.language;
  PredictTexts texts;
  if (transfer) {
    texts.question = std::string(message_text(MessageKey::prediction_question, language));
    // Choices are numbered from 1, so index 0 holding the transfer "IP → MAR" becomes "1  IP →
    // MAR".
    for (std::size_t k = 0; k < texts.choices.size(); ++k)
      texts.choices[k] = std::to_string(k + 1) + "  " + transfer->choices[k];
  }
  if (value)
    texts.value_question =
        format_message(MessageKey::prediction_value_question, language, {value->name}) +
        instruction_step_key();
  // The verdict and score come from the emulator's state, not from the questions passed in, so
  // they stay current even when a front end reuses older questions.
  texts.verdict = verdict_text(emu);
  texts.score =
      format_message(MessageKey::score, language,
                     {std::to_string(emu.prediction.right), std::to_string(emu.prediction.asked)});
  return texts;
}

PredictTexts predict_texts(const Emulator& emu) {
  return predict_texts(emu, transfer_question(emu), value_question(emu));
}

}  // namespace emu

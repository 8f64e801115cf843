#pragma once
// Predict mode in the narration panel (Execute > "Πρόβλεψη", Ctrl+P): before each micro-step
// four transfers to choose from (keys 1 to 4 or a click), at F8 the value the instruction
// will leave, and the score. The questions and their checks are the core's.

#include <QWidget>
#include <array>
#include <optional>

#include "emulator/emulator.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace emu::gui {

class MainWindow;

class PredictPanel : public QWidget {
  Q_OBJECT
 public:
  PredictPanel(MainWindow& window, Emulator& emu, QWidget* parent);

  // Shows the open questions and the score; cheap when nothing changed.
  void refresh();
  // Answers choice `k` (0 to 3) and performs the micro-step.
  void answer(int k);
  // Answers the value question with the typed text and performs the instruction step.
  void answer_value();

  QAction* predict_action() const { return predict_; }
  QPushButton* choice(int k) const { return choices_[static_cast<std::size_t>(k)]; }
  QLineEdit* value_edit() const { return value_; }
  QLabel* question() const { return question_; }
  QLabel* verdict() const { return verdict_; }
  QLabel* score() const { return score_; }

 private:
  MainWindow& window_;
  Emulator& emu_;
  QAction* predict_ = nullptr;
  QLabel* question_ = nullptr;
  std::array<QPushButton*, kPredictChoices> choices_{};
  std::array<QAction*, kPredictChoices> keys_{};
  QLabel* value_question_ = nullptr;
  QLineEdit* value_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* score_ = nullptr;
  // What the questions were worked out for, so a refresh between steps asks again only
  // when the machine moved.
  struct Asked {
    int micro_step = -1, current_line = -1;
    std::size_t history = 0;
    bool on = false, running = false;
    Language language = Language::el;
    std::vector<std::string> program;
    std::array<EditField, kFieldCount> fields{};
    bool operator==(const Asked&) const = default;
  };
  Asked asked_;
  std::optional<TransferQuestion> transfer_;
  std::optional<ValueQuestion> value_question_item_;
};

}  // namespace emu::gui

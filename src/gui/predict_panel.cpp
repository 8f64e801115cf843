/*
 * Shows the core's predict-mode questions and sends the answers back as core commands. The
 * buttons, keys 1 to 4, the value field and the Predict action all end in MainWindow::call, which
 * runs the command and then refreshes. refresh works the questions out again only when a snapshot
 * of the machine differs from the one they were made for.
 */
#include "gui/predict_panel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "emulator/command_table.h"
#include "emulator/predict_texts.h"
#include "emulator/run_control.h"
#include "gui/command_binding.h"
#include "gui/main_window.h"
#include "gui/run_controls.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// Keys 1 to 4 belong to a field that is being typed into.
bool typing_somewhere() {
  // True only when an editable line or text field has focus, so a digit typed there is not taken
  // as an answer.
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) return !line->isReadOnly();
  if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) return !text->isReadOnly();
  return false;
}

// The command table's name of choice `k` (0 to 3).
std::string answer_command(int k) { return "answer-" + std::to_string(k + 1); }

}  // namespace

PredictPanel::PredictPanel(MainWindow& window, Emulator& emu, QWidget* parent)
    : QWidget(parent), window_(window), emu_(emu) {
  setObjectName(QStringLiteral("predict_panel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("prediction_question"));
  layout->addWidget(question_);
  // The four choices in one row and the score beside the value question, so the panel
  // leaves the steps' table room on a laptop's screen.
  auto* grid = new QHBoxLayout;
  for (int k = 0; k < kPredictChoices; ++k) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("prediction_choice_%1").arg(k + 1));
    // The buttons take no focus, so a click leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, k] { answer(k); });
    grid->addWidget(button);
    choices_[static_cast<std::size_t>(k)] = button;
    // The choice's key and when it may be given are the command table's.
    auto* key = new QAction(this);
    bind_command(key, answer_command(k));
    connect(key, &QAction::triggered, this, [this, k] {
      if (!typing_somewhere()) answer(k);
    });
    // Added to the main window so that its shortcut works while that window has focus.
    window.addAction(key);
    keys_[static_cast<std::size_t>(k)] = key;
  }
  layout->addLayout(grid);
  auto* value_row = new QHBoxLayout;
  value_question_ = new QLabel(this);
  value_question_->setObjectName(QStringLiteral("prediction_value_question"));
  value_ = new QLineEdit(this);
  value_->setObjectName(QStringLiteral("prediction_value"));
  value_->setMaxLength(4);
  value_->setMaximumWidth(80);
  connect(value_, &QLineEdit::returnPressed, this, &PredictPanel::answer_value);
  value_row->addWidget(value_question_, 1);
  value_row->addWidget(value_);
  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("prediction_verdict"));
  verdict_->setWordWrap(true);
  score_ = new QLabel(this);
  score_->setObjectName(QStringLiteral("prediction_score"));
  value_row->addSpacing(12);
  value_row->addWidget(score_);
  layout->addLayout(value_row);
  layout->addWidget(verdict_);

  predict_ = new QAction(this);
  set_translated_text(predict_, "PredictPanel", QT_TRANSLATE_NOOP("PredictPanel", "Πρόβλεψη"));
  predict_->setObjectName(QStringLiteral("Predict1"));
  bind_command(predict_, "predict");
  // An application-wide shortcut also works from the program's other windows.
  predict_->setShortcutContext(Qt::ApplicationShortcut);
  connect(predict_, &QAction::triggered, this,
          [this] { window_.call([this] { do_command(emu_, "predict"); }); });
  // Without the run controls, the action still lives on the window, so its shortcut keeps working.
  if (window.run_controls() != nullptr)
    window.run_controls()->menu()->addAction(predict_);
  else
    window.addAction(predict_);
  follow_language(this, [this] {
    // Clearing the snapshot makes the next comparison fail, so the questions are worked out again.
    asked_ = {};
    refresh();
  });
  // Hidden until a refresh finds predict mode on.
  hide();
}

void PredictPanel::refresh() {
  const bool on = emu_.prediction.on;
  setVisible(on);
  if (!on) return;
  Asked now{emu_.machine.form1.micro_step,
            emu_.machine.form1.current_line,
            emu_.history.size(),
            on,
            a_run_is_on(emu_),
            emu_.machine.form1.language,
            emu_.machine.form1.Memo1.lines,
            emu_.machine.form1.fields};
  // Only a change in the step, line, history, run state, language, program text or register fields
  // reworks the questions; otherwise the kept ones stand.
  if (!(now == asked_)) {
    asked_ = std::move(now);
    transfer_ = transfer_question(emu_);
    value_question_item_ = value_question(emu_);
  }
  // The texts are rebuilt from the kept questions on every refresh.
  const PredictTexts texts = predict_texts(emu_, transfer_, value_question_item_);
  question_->setText(text_of(texts.question));
  for (std::size_t k = 0; k < texts.choices.size(); ++k) {
    // The choice buttons show only when there is a transfer question, and the value field only
    // when there is a value question.
    choices_[k]->setVisible(transfer_.has_value());
    choices_[k]->setText(text_of(texts.choices[k]));
  }
  value_question_->setText(text_of(texts.value_question));
  value_->setVisible(value_question_item_.has_value());
  verdict_->setText(text_of(texts.verdict));
  score_->setText(text_of(texts.score));
}

void PredictPanel::answer(int k) {
  // A register edit still being typed reaches the core before the step is taken.
  window_.end_edit_in_progress();
  const std::string name = answer_command(k);
  window_.call([&] { do_command(emu_, name); });
}

void PredictPanel::answer_value() {
  // Read before the call, whose refresh may change the panel.
  const std::string text = value_->text().toStdString();
  window_.call([&] { answer_typed_value(emu_, text); });
  // A value that was no hex number stays to be mended.
  if (!emu_.prediction.typed_not_hex) value_->clear();
}

}  // namespace emu::gui

#include "gui/predict_panel.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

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
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) return !line->isReadOnly();
  if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) return !text->isReadOnly();
  return false;
}

bool is_hex_answer(const QString& text) {
  if (text.isEmpty() || text.size() > 4) return false;
  for (QChar c : text)
    if (!c.isDigit() && !QStringLiteral("ABCDEFabcdef").contains(c)) return false;
  return true;
}

}  // namespace

PredictPanel::PredictPanel(MainWindow& window, Emulator& emu, QWidget* parent)
    : QWidget(parent), window_(window), emu_(emu) {
  setObjectName(QStringLiteral("predict_panel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("prediction_question"));
  layout->addWidget(question_);
  auto* grid = new QGridLayout;
  for (int k = 0; k < kPredictChoices; ++k) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("prediction_choice_%1").arg(k + 1));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, k] { answer(k); });
    grid->addWidget(button, k / 2, k % 2);
    choices_[static_cast<std::size_t>(k)] = button;
    auto* key = new QShortcut(QKeySequence(Qt::Key_1 + k), &window);
    connect(key, &QShortcut::activated, this, [this, k] {
      if (!typing_somewhere()) answer(k);
    });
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
  layout->addLayout(value_row);
  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("prediction_verdict"));
  verdict_->setWordWrap(true);
  score_ = new QLabel(this);
  score_->setObjectName(QStringLiteral("prediction_score"));
  layout->addWidget(verdict_);
  layout->addWidget(score_);

  predict_ = new QAction(this);
  set_translated_text(predict_, "PredictPanel", QT_TRANSLATE_NOOP("PredictPanel", "Πρόβλεψη"));
  predict_->setObjectName(QStringLiteral("Predict1"));
  predict_->setCheckable(true);
  bind_command(predict_, "predict");
  predict_->setShortcutContext(Qt::ApplicationShortcut);
  connect(predict_, &QAction::toggled, this, [this](bool on) {
    set_predict(emu_, on);
    verdict_->clear();
    refresh();
  });
  if (window.run_controls() != nullptr)
    window.run_controls()->menu()->addAction(predict_);
  else
    window.addAction(predict_);
  follow_language(this, [this] {
    asked_ = {};
    refresh();
  });
  hide();
}

void PredictPanel::refresh() {
  const bool on = emu_.prediction.on;
  if (predict_->isChecked() != on) predict_->setChecked(on);
  setVisible(on);
  for (QShortcut* key : keys_) key->setEnabled(on);
  if (!on) return;
  const Language language = emu_.machine.form1.language;
  Asked now{emu_.machine.form1.micro_step,
            emu_.machine.form1.current_line,
            emu_.history.size(),
            on,
            a_run_is_on(emu_),
            language,
            emu_.machine.form1.Memo1.lines,
            emu_.machine.form1.fields};
  if (!(now == asked_)) {
    asked_ = std::move(now);
    transfer_ = transfer_question(emu_);
    value_question_item_ = value_question(emu_);
  }
  question_->setText(
      transfer_ ? text_of(std::string(message_text(MessageKey::prediction_question, language)))
                : QString());
  for (int k = 0; k < kPredictChoices; ++k) {
    QPushButton* button = choices_[static_cast<std::size_t>(k)];
    button->setVisible(transfer_.has_value());
    if (transfer_)
      button->setText(QStringLiteral("%1  %2").arg(k + 1).arg(
          text_of(transfer_->choices[static_cast<std::size_t>(k)])));
  }
  value_question_->setText(value_question_item_
                               ? text_of(format_message(MessageKey::prediction_value_question,
                                                        language, {value_question_item_->name})) +
                                     QStringLiteral(" (F8)")
                               : QString());
  value_->setVisible(value_question_item_.has_value());
  score_->setText(text_of(format_message(
      MessageKey::score, language,
      {std::to_string(emu_.prediction.right), std::to_string(emu_.prediction.asked)})));
}

void PredictPanel::show_verdict(const std::optional<PredictAnswer>& answer) {
  if (!answer) return;
  const Language language = emu_.machine.form1.language;
  verdict_->setText(text_of(
      answer->right ? std::string(message_text(MessageKey::prediction_right, language))
                    : format_message(MessageKey::prediction_wrong, language, {answer->correct})));
}

void PredictPanel::answer(int k) {
  window_.end_edit_in_progress();
  std::optional<PredictAnswer> result;
  window_.call([&] { result = answer_transfer(emu_, k); });
  show_verdict(result);
  refresh();
}

void PredictPanel::answer_value() {
  const QString text = value_->text().trimmed();
  if (!is_hex_answer(text)) {
    verdict_->setText(
        text_of(std::string(message_text(MessageKey::wrong_hex_alert, emu_.machine.form1.language))));
    return;
  }
  std::optional<PredictAnswer> result;
  window_.call([&] { result = emu::answer_value(emu_, text.toUInt(nullptr, 16)); });
  value_->clear();
  show_verdict(result);
  refresh();
}

}  // namespace emu::gui

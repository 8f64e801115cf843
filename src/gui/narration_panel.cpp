#include "gui/narration_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "engine/narrate.h"
#include "gui/accessible_names.h"
#include "gui/look.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// The steps of the last call: the amber of a lit path, light enough to read on.
QColor current_fill() { return look::kLit.lighter(160); }

}  // namespace

NarrationPanel::NarrationPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("narration_panel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  instruction_ = new QLabel(this);
  instruction_->setObjectName(QStringLiteral("narration_instruction"));
  instruction_->setWordWrap(true);
  instruction_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(instruction_);
  // What a screen reader announces after each call; the list shows it to the eye.
  announced_ = new QLabel(this);
  announced_->setObjectName(QStringLiteral("narration_announcement"));
  announced_->setFixedHeight(0);
  layout->addWidget(announced_);

  steps_ = new QTreeWidget(this);
  steps_->setObjectName(QStringLiteral("narration_steps"));
  steps_->setColumnCount(4);
  set_translated_headers(
      steps_, "NarrationPanel",
      {QT_TRANSLATE_NOOP("NarrationPanel", "Βήμα"), QT_TRANSLATE_NOOP("NarrationPanel", "Φάση"),
       QT_TRANSLATE_NOOP("NarrationPanel", "Μεταφορά"),
       QT_TRANSLATE_NOOP("NarrationPanel", "Τι έγινε")});
  steps_->setRootIsDecorated(false);
  steps_->setWordWrap(true);
  steps_->setUniformRowHeights(false);
  steps_->setSelectionMode(QAbstractItemView::NoSelection);
  steps_->setFocusPolicy(Qt::NoFocus);
  steps_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = steps_->header();
  header->setStretchLastSection(true);
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  layout->addWidget(steps_, 1);
  // Long sentences wrap and the list scrolls: the panel never asks for more room.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

int NarrationPanel::pixels(int units) const {
  return std::max(1, int(std::lround(units * scale_)));
}

void NarrationPanel::set_text_scale(qreal scale) {
  if (qFuzzyCompare(scale, scale_)) return;
  scale_ = scale;
  steps_->header()->setFont(look::sans(pixels(13), true));
  // Shown again in the new size.
  first_ = true;
  show_narration(shown_, shown_language_);
}

void NarrationPanel::show_narration(const NarrationLog& log, Language language) {
  if (!first_ && log == shown_ && language == shown_language_) return;
  first_ = false;
  shown_ = log;
  shown_language_ = language;

  const QString instruction =
      log.steps.empty()
          ? QString()
          : text_of(describe_instruction(log.instruction_row, log.instruction_text, language));
  // Fonts of their own once there is something to show: an empty panel at start-up sets
  // up none (the list's header keeps the window's font).
  if (!instruction.isEmpty()) instruction_->setFont(look::sans(pixels(14), true));
  instruction_->setText(instruction);
  steps_->clear();
  const QFont font = look::sans(pixels(13));
  QFont bold = font;
  bold.setBold(true);
  const std::size_t first_of_call = log.steps.size() - log.call_steps;
  bool any_current = false;
  for (std::size_t i = 0; i < log.steps.size(); ++i) {
    const NarratedStep& s = log.steps[i];
    auto* item =
        new QTreeWidgetItem(steps_, {QString::number(s.number), text_of(step_phase(s, language)),
                                     text_of(step_transfer(s)), text_of(step_text(s, language))});
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignTop);
    const bool current = i >= first_of_call;
    for (int c = 0; c < 4; ++c) {
      item->setFont(c, current ? bold : font);
      if (!current) continue;
      item->setBackground(c, current_fill());
      item->setForeground(c, look::kText);  // dark on the light fill in every theme
    }
    any_current = any_current || current;
  }
  if (any_current) steps_->scrollToBottom();
  // The sentence of the call's last step, for a screen reader to read out.
  const QString sentence =
      log.steps.empty() ? QString() : text_of(step_text(log.steps.back(), language));
  if (sentence != announced_->text()) {
    announced_->setText(sentence);
    announced_->setAccessibleName(sentence);
    announce(announced_);
  }
}

}  // namespace emu::gui

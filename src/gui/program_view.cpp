#include "gui/program_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScrollBar>
#include <cmath>

#include "gui/code_column.h"
#include "gui/look.h"
#include "gui/program_editor.h"

namespace emu::gui {

namespace {

constexpr int kDocumentMargin = 2;
// The widest texts of the two narrow columns: an address, and the six bytes of the
// longest form (opcode, addressing byte, displacement, immediate word).
const QString kWidestAddress = QStringLiteral("0000");
const QString kWidestCode = QStringLiteral("00 00 00 00 00 00");
constexpr int kTextCharacters = 21;

int column_width(const QFont& font, const QString& widest) {
  return int(std::ceil(QFontMetricsF(font).horizontalAdvance(widest))) + 2 * kDocumentMargin + 6;
}

// Room for the breakpoint dots, which are as tall as the addresses' letters.
int dot_margin(const QFont& addresses) {
  return std::max(ProgramView::kDotMargin, QFontMetrics(addresses).ascent() + 4);
}

}  // namespace

ProgramView::ProgramView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("program_view"));
  addresses_ = new QPlainTextEdit(this);
  addresses_->setObjectName(QStringLiteral("Memo2"));
  addresses_->setReadOnly(true);
  addresses_->setLineWrapMode(QPlainTextEdit::NoWrap);
  addresses_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  addresses_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  addresses_->document()->setDocumentMargin(kDocumentMargin);
  addresses_->setFocusPolicy(Qt::NoFocus);
  addresses_->setFrameShape(QFrame::NoFrame);

  code_ = new CodeColumn(this);

  editor_ = new ProgramEditor(this);
  editor_->setObjectName(QStringLiteral("Memo1"));
  // The editor keeps its text as far from its edge as the columns do, in the margin where
  // it draws its focus outline.
  static_assert(ProgramEditor::kFocusOutline == kDocumentMargin);
  editor_->setFrameShape(QFrame::NoFrame);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(kDotMargin, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(addresses_);
  layout->addWidget(code_);
  layout->addWidget(editor_, 1);
  // The columns scroll with the program, so each address and its bytes stay beside
  // their line.
  for (QPlainTextEdit* column : {addresses_, static_cast<QPlainTextEdit*>(code_)})
    connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, column->verticalScrollBar(),
            &QScrollBar::setValue);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  set_text_pixels(13);
}

void ProgramView::set_text_pixels(int pixels) {
  if (pixels == pixels_) return;
  pixels_ = pixels;
  const QFont text = look::mono(pixels);
  const QFont bold = look::mono(pixels, true);
  editor_->setFont(text);
  addresses_->setFont(bold);
  code_->setFont(text);
  addresses_->setFixedWidth(column_width(bold, kWidestAddress));
  layout()->setContentsMargins(dot_margin(bold), 0, 0, 0);
  code_->setFixedWidth(column_width(text, kWidestCode));
}

void ProgramView::set_code_shown(bool shown) { code_->setVisible(shown); }

bool ProgramView::code_shown() const { return !code_->isHidden(); }

int ProgramView::natural_width(int pixels) {
  const QFont text = look::mono(pixels);
  return dot_margin(look::mono(pixels, true)) +
         column_width(look::mono(pixels, true), kWidestAddress) + column_width(text, kWidestCode) +
         int(std::ceil(
             QFontMetricsF(text).horizontalAdvance(QString(kTextCharacters, QLatin1Char('0'))))) +
         2 * kDocumentMargin + 4;
}

}  // namespace emu::gui

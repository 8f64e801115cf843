/*
 * Shows a read-only, unwrapped text column that lists the bytes of each program line's
 * instruction, line for line with the program, and explains them in a tooltip. show_program
 * rebuilds the text and the tooltip list together from the form, so entry i of tips_ always
 * belongs to text line i. viewportEvent maps the mouse position to a text block and looks up that
 * entry. A language change only sets first_, so the next show_program call rebuilds even if
 * nothing else changed.
 */
#include "gui/code_column.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "gui/look.h"
#include "gui/translated.h"

namespace emu::gui {

CodeColumn::CodeColumn(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("code_column"));
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  document()->setDocumentMargin(2);
  // The bytes' tooltips are written in the language of the moment: write them again.
  follow_language(this, [this] { first_ = true; });
}

void CodeColumn::show_program(const TForm1& form) {
  // The rebuild is skipped while the lines, addresses and instruction rows equal the copies kept
  // from the last call; first_ forces one after construction or a language change.
  if (!first_ && form.Memo1.lines == shown_text_ && form.Memo2.lines == shown_addresses_ &&
      form.instr_table == shown_rows_)
    return;
  first_ = false;
  shown_text_ = form.Memo1.lines;
  shown_addresses_ = form.Memo2.lines;
  shown_rows_ = form.instr_table;
  QStringList lines;
  tips_.clear();
  for (int line = 0; line < form.Memo1.line_count(); ++line) {
    const std::vector<CodeByte> code = line_code(form, line);
    lines << QString::fromStdString(code_text(code));
    // A line without code gets an empty tip, which makes viewportEvent hide any tooltip there.
    tips_.push_back(code.empty() ? QString()
                                   : QString::fromStdString(explain_code(code, form.language)));
  }
  const QString text = lines.join(QLatin1Char('\n'));
  // The text is replaced only when it differs, and the scroll position is put back afterwards,
  // because setPlainText would otherwise leave it at the top.
  if (toPlainText() != text) {
    const int scrolled = verticalScrollBar()->value();
    setPlainText(text);
    verticalScrollBar()->setValue(scrolled);
  }
}

QStringList CodeColumn::byte_lines() const { return toPlainText().split(QLatin1Char('\n')); }

QString CodeColumn::tooltip_of_line(int line) const {
  // Any out-of-range line, -1 included, gives an empty string.
  return line >= 0 && std::size_t(line) < tips_.size() ? tips_[std::size_t(line)] : QString();
}

bool CodeColumn::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // The block number under the mouse is the text line, which is the index into tips_.
    const QString tip = tooltip_of_line(cursorForPosition(help->pos()).blockNumber());
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, viewport());
    // The tooltip event counts as handled, so the base class shows nothing of its own.
    return true;
  }
  return QPlainTextEdit::viewportEvent(event);
}

}  // namespace emu::gui

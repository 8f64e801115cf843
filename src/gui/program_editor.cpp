/*
 * Shows the core's program lines and hands typing, undo, redo and paste to callbacks its owner
 * installs, so the editor never changes the program on its own. The core pushes text and caret in
 * through show_lines and its marks through mark_lines; the owner reads back through lines() and
 * caret_line(). The focus outline is painted after the base class has painted, in the margin the
 * constructor reserves around the viewport.
 */
#include "gui/program_editor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

#include "gui/drawings.h"

namespace emu::gui {

ProgramEditor::ProgramEditor(QWidget* parent) : QPlainTextEdit(parent) {
  // One block per line, never wrapped, so block numbers are the core's line numbers; Tab moves the
  // focus instead of typing a tab.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(true);
  // The outline is drawn in the margin around the text, never over it: the text scrolls
  // without dragging the outline along.
  document()->setDocumentMargin(0);
  // The viewport is inset by kFocusOutline on every side, leaving a strip of the widget itself for
  // event() to paint the outline in.
  setViewportMargins(kFocusOutline, kFocusOutline, kFocusOutline, kFocusOutline);
}

// The base class paints first, and the outline is then drawn on the widget, not the viewport. The
// pen is centred on the path, so the rectangle is inset by half its width: with kFocusOutline 2
// the rect moves in by 1 and the 2-pixel stroke covers exactly pixels 0 to 2 of each edge.
bool ProgramEditor::event(QEvent* event) {
  const bool handled = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint && hasFocus()) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusOutline));
    const qreal half = kFocusOutline / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
  return handled;
}

// Repaints the whole widget so event() adds the outline as soon as the editor takes the keyboard.
void ProgramEditor::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  update();
}

// Repaints so the outline goes as soon as the keyboard leaves.
void ProgramEditor::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  update();
}

// An empty text gives no lines. Any other text is split on '\n', so "MOV" gives one line and
// "MOV\n" gives two, the second empty.
std::vector<std::string> ProgramEditor::lines() const {
  const QString text = toPlainText();
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  for (const QString& line : text.split(QLatin1Char('\n'))) out.push_back(line.toStdString());
  return out;
}

int ProgramEditor::caret_line() const { return textCursor().blockNumber(); }

// The inverse of lines(): {} gives "" and {"A", ""} gives "A\n".
QString join_lines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list.join(QLatin1Char('\n'));
}

void ProgramEditor::show_lines(const std::vector<std::string>& lines, int caret_line) {
  const QString text = join_lines(lines);
  // setPlainText replaces the whole document and moves the caret, so it is skipped when the text
  // already matches.
  if (toPlainText() != text) setPlainText(text);
  // A caret already on the wanted line keeps its column; otherwise it goes to the end of that
  // line, and a line number past the text leaves it where it is.
  if (textCursor().blockNumber() == caret_line) return;
  const QTextBlock block = document()->findBlockByNumber(caret_line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  setTextCursor(cursor);
}

QTextEdit::ExtraSelection running_line_band(const QTextBlock& block, const scene::Theme& theme) {
  QTextEdit::ExtraSelection band;
  band.cursor = QTextCursor(block);
  band.format.setBackground(to_qcolor(scene::running_line_band(theme)));
  band.format.setForeground(to_qcolor(theme.field_text));
  // Spans the full width of the line, not only its text.
  band.format.setProperty(QTextFormat::FullWidthSelection, true);
  return band;
}

// setExtraSelections replaces every earlier mark, so all marks are gathered into one list; with no
// refused lines and no running line, the old marks are cleared. Line numbers past the text are
// skipped.
void ProgramEditor::mark_lines(const std::vector<int>& refused, std::optional<int> running,
                                const scene::Theme& theme) {
  QList<QTextEdit::ExtraSelection> marks;
  if (running) {
    const QTextBlock block = document()->findBlockByNumber(*running);
    if (block.isValid()) marks << running_line_band(block, theme);
  }
  for (int line : refused) {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.format.setBackground(QColor(0xFF, 0xD4, 0xD4));
    mark.format.setForeground(QColor(0xB0, 0x00, 0x00));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks << mark;
  }
  setExtraSelections(marks);
}

void ProgramEditor::insertFromMimeData(const QMimeData* source) {
  // Read-only editors and drops without text take nothing. With no paste callback the text is
  // inserted as usual; otherwise it all goes to the callback and the editor inserts none of it.
  if (isReadOnly() || !source->hasText()) return;
  if (!paste_) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  paste_(source->text().toStdString());
}

void ProgramEditor::keyPressEvent(QKeyEvent* event) {
  // The editor's own undo keys are swallowed too: its history is the core's.
  const QKeySequence pressed(event->keyCombination());
  const bool redo = redo_keys_.contains(pressed);
  // Standard Undo and Redo keys that are not in the command table's lists are swallowed without
  // any call.
  if (redo || undo_keys_.contains(pressed) || event->matches(QKeySequence::Undo) ||
      event->matches(QKeySequence::Redo)) {
    if (redo && redo_) redo_();
    if (undo_keys_.contains(pressed) && undo_) undo_();
    return;
  }
  // Return and Enter reach the filter as '\r', and other keys with text and no Ctrl as their first
  // code point. Keys without text, such as the arrows, and Ctrl combinations give 0 and skip the
  // filter.
  char32_t key = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    key = U'\r';
  } else if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
    key = event->text().toUcs4().value(0);
  }
  if (key != 0 && filter_ && filter_(key)) return;
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace emu::gui

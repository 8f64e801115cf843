#include "gui/code_column.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "gui/look.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

class Texts {
  Q_DECLARE_TR_FUNCTIONS(CodePanel)
};

QString bits(unsigned value, int width) {
  return QString::number(value, 2).rightJustified(width, QLatin1Char('0'));
}

QString two_digits(const std::string& bus) {
  return QString::fromStdString(bus).rightJustified(2, QLatin1Char('0'));
}

QString addressing_byte(const std::string& bus) {
  const unsigned b = QString::fromStdString(bus).toUInt(nullptr, 16);
  const unsigned mod = b >> 6, reg = (b >> 3) & 7, rm = b & 7;
  QString meaning;
  if (mod == 3)
    meaning = Texts::tr("r/m είναι καταχωρητής");
  else if (mod == 0 && rm == 6)
    meaning = Texts::tr("άμεση διεύθυνση 16 bit");
  else if (mod == 2)
    meaning = Texts::tr("βάση συν μετατόπιση 16 bit");
  else
    meaning = Texts::tr("βάση χωρίς μετατόπιση");
  return Texts::tr("Byte διευθυνσιοδότησης: %1 = mod %2, reg %3, r/m %4 (%5)")
      .arg(two_digits(bus), bits(mod, 2), bits(reg, 3), bits(rm, 3), meaning);
}

}  // namespace

QString explain_code(const std::vector<CodeByte>& bytes) {
  QStringList lines;
  for (std::size_t i = 0; i < bytes.size();) {
    const ByteRole role = bytes[i].role;
    std::size_t end = i;
    QStringList group;  // the bytes of one part, low byte first as in memory
    while (end < bytes.size() && bytes[end].role == role) group << two_digits(bytes[end++].bus);
    QStringList value = group;  // the part's value reads high byte first
    std::reverse(value.begin(), value.end());
    const QString both = group.size() > 1
                             ? QStringLiteral("%1 (%2)").arg(group.join(' '), value.join(QString()))
                             : group.join(' ');
    switch (role) {
      case ByteRole::opcode:
        lines << Texts::tr("Κωδικός λειτουργίας: %1").arg(both);
        break;
      case ByteRole::addressing:
        lines << addressing_byte(bytes[i].bus);
        break;
      case ByteRole::displacement:
        lines << Texts::tr("Μετατόπιση: %1").arg(both);
        break;
      case ByteRole::immediate:
        lines << Texts::tr("Άμεση τιμή: %1").arg(both);
        break;
    }
    i = end;
  }
  return lines.join(QLatin1Char('\n'));
}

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
    tips_.push_back(code.empty() ? QString() : explain_code(code));
  }
  const QString text = lines.join(QLatin1Char('\n'));
  if (toPlainText() != text) {
    const int scrolled = verticalScrollBar()->value();
    setPlainText(text);
    verticalScrollBar()->setValue(scrolled);
  }
}

QStringList CodeColumn::byte_lines() const { return toPlainText().split(QLatin1Char('\n')); }

QString CodeColumn::tooltip_of_line(int line) const {
  return line >= 0 && std::size_t(line) < tips_.size() ? tips_[std::size_t(line)] : QString();
}

bool CodeColumn::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = tooltip_of_line(cursorForPosition(help->pos()).blockNumber());
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
  }
  return QPlainTextEdit::viewportEvent(event);
}

}  // namespace emu::gui

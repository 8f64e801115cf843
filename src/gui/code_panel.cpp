/*
 * Shows a three-column tree of the program's lines (address, instruction bytes, source text), with
 * a tooltip on the bytes and a highlight on the running line. show_program compares the form with
 * copies kept from its last call and splits the work. Rows are rebuilt only when the program, its
 * addresses or its rows changed; only the highlight is repainted when just the running line moved.
 * A language change sets first_, so the next call rewrites the tooltips.
 */
#include "gui/code_panel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/look.h"
#include "gui/translated.h"

namespace emu::gui {

CodePanel::CodePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("code_panel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  lines_ = new QTreeWidget(this);
  lines_->setObjectName(QStringLiteral("code_lines"));
  lines_->setColumnCount(3);
  set_translated_headers(lines_, "CodePanel",
                         {QT_TRANSLATE_NOOP("CodePanel", "Διεύθυνση"),
                          QT_TRANSLATE_NOOP("CodePanel", "Κώδικας μηχανής"),
                          QT_TRANSLATE_NOOP("CodePanel", "Εντολή")});
  lines_->setRootIsDecorated(false);
  lines_->setUniformRowHeights(true);
  lines_->setSelectionMode(QAbstractItemView::NoSelection);
  lines_->setFocusPolicy(Qt::NoFocus);
  lines_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lines_->header()->setStretchLastSection(true);
  layout->addWidget(lines_);
  // Ignored in both directions lets the enclosing layout size the panel whatever the tree asks
  // for.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The bytes' tooltips are written in the language of the moment: write them again.
  follow_language(this, [this] { first_ = true; });
}

void CodePanel::show_program(const TForm1& form) {
  // At micro_step zero no line counts as running and -1 lights no row; with micro_step 3 and
  // current_line 5, row 5 is lit.
  const int current = form.micro_step != 0 ? form.current_line : -1;
  if (!first_ && form.Memo1.lines == shown_text_ && form.Memo2.lines == shown_addresses_ &&
      form.instr_table == shown_rows_ && current == shown_current_)
    return;
  // Computed apart from the early return, so that a change of the running line alone keeps the
  // existing rows.
  const bool program_changed = first_ || form.Memo1.lines != shown_text_ ||
                               form.Memo2.lines != shown_addresses_ ||
                               form.instr_table != shown_rows_;
  first_ = false;
  if (program_changed) {
    shown_text_ = form.Memo1.lines;
    shown_addresses_ = form.Memo2.lines;
    shown_rows_ = form.instr_table;
    lines_->clear();
    const QFont mono = look::mono(13);
    for (int line = 0; line < form.Memo1.line_count(); ++line) {
      const auto l = static_cast<std::size_t>(line);
      const std::vector<CodeByte> code = line_code(form, line);
      // A line beyond the address list gets an empty address rather than reading past its end.
      const QString address =
          l < form.Memo2.lines.size() ? QString::fromStdString(form.Memo2.lines[l]) : QString();
      auto* item = new QTreeWidgetItem(lines_, {address, QString::fromStdString(code_text(code)),
                                                QString::fromStdString(form.Memo1.lines[l])});
      // The rows in the monospaced face, the header in the window's: an empty list at
      // start-up sets up no font of its own.
      for (int c = 0; c < 3; ++c) item->setFont(c, mono);
      if (!code.empty())
        item->setToolTip(1, QString::fromStdString(explain_code(code, form.language)));
    }
  }
  shown_current_ = current;
  // Every row is set each time, so the row lit by the previous call loses its fill and ink.
  const QColor lit = look::kLit.lighter(160);
  for (int i = 0; i < lines_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lines_->topLevelItem(i);
    for (int c = 0; c < 3; ++c) {
      item->setBackground(c, i == current ? QBrush(lit) : QBrush());
      // Dark on the light fill in every theme; the theme's own text elsewhere.
      item->setForeground(c, i == current ? QBrush(look::kText) : QBrush());
    }
  }
  // Only an existing row is scrolled to; with -1 the view stays where it is.
  if (current >= 0 && current < lines_->topLevelItemCount())
    lines_->scrollToItem(lines_->topLevelItem(current));
}

}  // namespace emu::gui

#include "gui/explanations.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "assembler/instruction_help.h"
#include "assembler/line_classifier.h"
#include "engine/machine_code.h"
#include "gui/code_panel.h"
#include "gui/narration_panel.h"

namespace emu::gui {

namespace {

QDockWidget* dock(QMainWindow& window, const QString& title, const char* name, QWidget* content,
                  QSize size, Qt::DockWidgetArea area) {
  auto* d = new QDockWidget(title, &window);
  d->setObjectName(QString::fromLatin1(name));
  d->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  d->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  content->setMinimumSize(size);
  d->setWidget(content);
  window.addDockWidget(area, d);
  return d;
}

QString escaped(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
}

// A window of fixed size follows its docks as they are shown or hidden.
void fit_window(QMainWindow& window) {
  const QSize wanted = window.sizeHint();
  if (window.minimumSize() == window.maximumSize() && !window.isFullScreen() && wanted.isValid())
    window.setFixedSize(wanted);
}

}  // namespace

QString instruction_help_html() {
  QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                     .arg(QObject::tr("Εντολές που δέχεται ο προσομοιωτής"),
                          QObject::tr("r8: AL, BL, CL, DL, AH, BH, CH, DH &nbsp; r16: AX, BX, CX, "
                                      "DX, SP, BP, SI, DI &nbsp; [a]: [0010] ή [0010+b] με b "
                                      "ένας από BX, BP, SI, DI &nbsp; imm8, imm16: δεκαεξαδική "
                                      "τιμή &nbsp; a: διεύθυνση γραμμής του προγράμματος"));
  html += QStringLiteral(
              "<table border='1' cellspacing='0' cellpadding='4'><tr><th>%1</th>"
              "<th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>")
              .arg(QObject::tr("Εντολή"), QObject::tr("Μορφή"), QObject::tr("Παράδειγμα"),
                   QObject::tr("Κώδικας μηχανής στο 0100"), QObject::tr("Σημαίες που αλλάζει"));
  for (const HelpEntry& entry : instruction_help()) {
    bool first = true;
    for (const HelpForm& form : entry.forms) {
      html += QStringLiteral("<tr>");
      if (first)
        html += QStringLiteral("<td rowspan='%1'><b>%2</b></td>")
                    .arg(entry.forms.size())
                    .arg(escaped(entry.mnemonic));
      const std::string code =
          code_text(machine_code(classify_line(form.example, 0x100).row, 0x100));
      html += QStringLiteral("<td><tt>%1</tt></td><td><tt>%2</tt></td><td><tt>%3</tt></td>")
                  .arg(escaped(form.operands), escaped(form.example), escaped(code));
      if (first)
        html += QStringLiteral("<td rowspan='%1'>%2</td>")
                    .arg(entry.forms.size())
                    .arg(entry.flags.empty() ? QObject::tr("καμία") : escaped(entry.flags));
      html += QStringLiteral("</tr>");
      first = false;
    }
  }
  return html + QStringLiteral("</table>");
}

Explanations::Explanations(QMainWindow& window, const Emulator& emu)
    : QObject(&window), window_(window), emu_(emu) {
  code_ = new CodePanel;
  narration_ = new NarrationPanel;
  // The code column beside the datapath, the sentences below it where they have the width.
  code_dock_ = dock(window, tr("Κώδικας μηχανής"), "code_dock", code_, QSize(330, 250),
                    Qt::RightDockWidgetArea);
  narration_dock_ = dock(window, tr("Τι έγινε"), "narration_dock", narration_, QSize(600, 220),
                         Qt::BottomDockWidgetArea);

  QMenu* view = window.menuBar()->findChild<QMenu*>(QStringLiteral("N2"));
  if (view == nullptr) view = window.menuBar()->addMenu(tr("Εμφάνιση"));
  view->addSeparator();
  QAction* show_code = code_dock_->toggleViewAction();
  show_code->setText(tr("Κώδικας μηχανής"));
  show_code->setObjectName(QStringLiteral("show_code"));
  QAction* show_narration = narration_dock_->toggleViewAction();
  show_narration->setText(tr("Τι έγινε (αφήγηση)"));
  show_narration->setObjectName(QStringLiteral("show_narration"));
  view->addAction(show_code);
  view->addAction(show_narration);
  for (QDockWidget* d : {code_dock_, narration_dock_})
    connect(d, &QDockWidget::visibilityChanged, this, [this] {
      refresh();
      fit_window(window_);
    });

  QMenu* help = window.menuBar()->addMenu(tr("Βοήθεια"));
  help->setObjectName(QStringLiteral("help_menu"));
  help_ = help->addAction(tr("Εντολές"), this, &Explanations::show_help);
  help_->setObjectName(QStringLiteral("instruction_help"));
  help_->setShortcut(QKeySequence::HelpContents);
  help_->setShortcutContext(Qt::ApplicationShortcut);
  about_ = help->addAction(tr("Σχετικά"), this, &Explanations::show_about);
  about_->setObjectName(QStringLiteral("about"));
  refresh();
}

void Explanations::refresh() {
  // A hidden panel catches up when it is shown again.
  if (!code_dock_->isHidden()) code_->show_program(emu_.form1);
  if (!narration_dock_->isHidden()) narration_->show_narration(emu_.narration, emu_.form1.language);
}

void Explanations::show_help() {
  QDialog dialog(&window_);
  dialog.setObjectName(QStringLiteral("instruction_help_dialog"));
  dialog.setWindowTitle(tr("Εντολές"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QTextBrowser(&dialog);
  text->setHtml(instruction_help_html());
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(720, 640);
  dialog.exec();
}

void Explanations::show_about() {
  QMessageBox::about(
      &window_, tr("Σχετικά"),
      tr("<h3>Emulator 8088</h3><p>Έκδοση %1</p><p>Προσομοιωτής του Intel 8088 για τη "
         "διδασκαλία: κάθε εντολή εκτελείται βήμα προς βήμα πάνω σε ένα απλοποιημένο "
         "διάγραμμα του επεξεργαστή.</p>")
          .arg(QStringLiteral(EMU8088_VERSION)));
}

}  // namespace emu::gui

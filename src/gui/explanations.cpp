#include "gui/explanations.h"

#include <QCoreApplication>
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
#include "gui/command_binding.h"
#include "gui/narration_panel.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

// The help's texts, in the language chosen at the moment they are shown.
class Texts {
  Q_DECLARE_TR_FUNCTIONS(Explanations)
};

QDockWidget* dock(QMainWindow& window, const char* name, QWidget* content, QSize size,
                  Qt::DockWidgetArea area) {
  auto* d = new QDockWidget(&window);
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
                     .arg(Texts::tr("Εντολές που δέχεται ο προσομοιωτής"),
                          Texts::tr("r8: AL, BL, CL, DL, AH, BH, CH, DH &nbsp; r16: AX, BX, CX, "
                                    "DX, SP, BP, SI, DI &nbsp; [a]: [0010] ή [0010+b] με b "
                                    "ένας από BX, BP, SI, DI &nbsp; imm8, imm16: δεκαεξαδική "
                                    "τιμή &nbsp; a: διεύθυνση γραμμής του προγράμματος"));
  html += QStringLiteral(
              "<table border='1' cellspacing='0' cellpadding='4'><tr><th>%1</th>"
              "<th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>")
              .arg(Texts::tr("Εντολή"), Texts::tr("Μορφή"), Texts::tr("Παράδειγμα"),
                   Texts::tr("Κώδικας μηχανής στο 0100"), Texts::tr("Σημαίες που αλλάζει"));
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
                    .arg(entry.flags.empty() ? Texts::tr("καμία") : escaped(entry.flags));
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
  code_dock_ = dock(window, "code_dock", code_, QSize(260, 150), Qt::RightDockWidgetArea);
  narration_dock_ =
      dock(window, "narration_dock", narration_, QSize(400, 120), Qt::BottomDockWidgetArea);

  QMenu* view = window.menuBar()->findChild<QMenu*>(QStringLiteral("N2"));
  if (view == nullptr) {
    view = window.menuBar()->addMenu(QString());
    set_translated_title(view, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Εμφάνιση"));
  }
  view->addSeparator();
  QAction* show_code = code_dock_->toggleViewAction();
  show_code->setObjectName(QStringLiteral("show_code"));
  bind_command(show_code, "toggle-code");
  QAction* show_narration = narration_dock_->toggleViewAction();
  show_narration->setObjectName(QStringLiteral("show_narration"));
  bind_command(show_narration, "toggle-narration");
  // A dock names its toggle after its title, so the toggles are named after the docks.
  follow_language(this, [this, show_code, show_narration] {
    code_dock_->setWindowTitle(QCoreApplication::translate("Explanations", "Κώδικας μηχανής"));
    narration_dock_->setWindowTitle(QCoreApplication::translate("Explanations", "Τι έγινε"));
    show_code->setText(QCoreApplication::translate("Explanations", "Κώδικας μηχανής"));
    show_narration->setText(QCoreApplication::translate("Explanations", "Τι έγινε (αφήγηση)"));
  });
  view->addAction(show_code);
  view->addAction(show_narration);
  for (QDockWidget* d : {code_dock_, narration_dock_})
    connect(d, &QDockWidget::visibilityChanged, this, [this] {
      refresh();
      fit_window(window_);
    });

  QMenu* help = window.menuBar()->addMenu(QString());
  set_translated_title(help, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Βοήθεια"));
  help->setObjectName(QStringLiteral("help_menu"));
  help_ = help->addAction(QString(), this, &Explanations::show_help);
  set_translated_text(help_, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Εντολές"));
  help_->setObjectName(QStringLiteral("instruction_help"));
  bind_command(help_, "help");
  help_->setShortcutContext(Qt::ApplicationShortcut);
  about_ = help->addAction(QString(), this, &Explanations::show_about);
  set_translated_text(about_, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Σχετικά"));
  about_->setObjectName(QStringLiteral("about"));
  bind_command(about_, "about");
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
  dialog.setWindowTitle(QCoreApplication::translate("Explanations", "Εντολές"));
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
      &window_, QCoreApplication::translate("Explanations", "Σχετικά"),
      QCoreApplication::translate(
          "Explanations",
          "<h3>Emulator 8088</h3><p>Έκδοση %1</p><p>Προσομοιωτής του Intel 8088 για τη "
          "διδασκαλία: κάθε εντολή εκτελείται βήμα προς βήμα πάνω σε ένα απλοποιημένο "
          "διάγραμμα του επεξεργαστή.</p>")
          .arg(QStringLiteral(EMU8088_VERSION)));
}

}  // namespace emu::gui

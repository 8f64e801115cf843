/*
 * Generates the help pages as HTML and wires the explanation panels into the main window. The
 * instruction table comes from the assembler's help entries, with each example assembled at 0100
 * to show its bytes; the syntax page comes from the core's message texts in the current language.
 * The Explanations object installs the narration panel, adds two checked View toggles for the
 * machine-code column and the narration, and adds the Help menu. refresh() pushes the emulator's
 * program and narration into whichever panels are toggled on.
 */
#include "gui/explanations.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "assembler/instruction_help.h"
#include "assembler/line_classifier.h"
#include "engine/machine_code.h"
#include "gui/code_column.h"
#include "gui/command_binding.h"
#include "gui/main_window.h"
#include "gui/narration_panel.h"
#include "gui/program_view.h"
#include "gui/scene_area.h"
#include "gui/screen_fit.h"
#include "gui/translated.h"
#include "gui/workspace.h"

namespace emu::gui {

namespace {

// The help's texts, in the language chosen at the moment they are shown.
class Texts {
  // Gives tr() the Explanations context, so the table's texts are looked up in the same
  // translation context as the rest of this file.
  Q_DECLARE_TR_FUNCTIONS(Explanations)
};

// Reads the view as UTF-8 by its explicit size, so it needs no terminating null, then HTML-escapes
// it.
QString escaped(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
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
    // The first row of each entry also carries the mnemonic and flags cells spanning all its
    // forms: an entry with 3 forms gets rows of 5, 3 and 3 cells.
    bool first = true;
    for (const HelpForm& form : entry.forms) {
      html += QStringLiteral("<tr>");
      if (first)
        html += QStringLiteral("<td rowspan='%1'><b>%2</b></td>")
                    .arg(entry.forms.size())
                    .arg(escaped(entry.mnemonic));
      // The example is classified as the line at 0x100 and assembled there, matching the 0100 in
      // the column heading.
      const std::string code =
          code_text(machine_code(classify_line(form.example, 0x100).row, 0x100));
      html += QStringLiteral("<td><tt>%1</tt></td><td><tt>%2</tt></td><td><tt>%3</tt></td>")
                  .arg(escaped(form.operands), escaped(form.example), escaped(code));
      // An entry with no flags shows the translated word for none instead of an empty cell.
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

QString syntax_help_html(Language language) {
  // Each text is escaped before it goes into the HTML, because the core's messages are plain text.
  const auto says = [&](MessageKey key) { return escaped(message_text(key, language)); };
  QString html = QStringLiteral("<h2>%1</h2>").arg(says(MessageKey::help_syntax_title));
  for (MessageKey key : syntax_help()) html += QStringLiteral("<p>%1</p>").arg(says(key));
  html += QStringLiteral("<h3>%1</h3><pre>").arg(says(MessageKey::help_example_title));
  // Each example line ends with a newline inside pre, which keeps its layout.
  for (std::string_view line : example_program()) html += escaped(line) + QLatin1Char('\n');
  return html + QStringLiteral("</pre>");
}

Explanations::Explanations(MainWindow& window, const Emulator& emu)
    : QObject(&window), window_(window), emu_(emu) {
  narration_ = new NarrationPanel;
  window.workspace()->set_narration(narration_);

  // Reuses the menu with object name N2 when there is one, otherwise appends a new translated View
  // menu.
  QMenu* view = window.menuBar()->findChild<QMenu*>(QStringLiteral("N2"));
  if (view == nullptr) {
    view = window.menuBar()->addMenu(QString());
    set_translated_title(view, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Εμφάνιση"));
  }
  view->addSeparator();
  // Both toggles start checked, so the refresh at the end of the constructor fills both panels.
  const auto toggle = [&](const char* name, const char* caption) {
    QAction* action = view->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    set_translated_text(action, "Explanations", caption);
    action->setCheckable(true);
    action->setChecked(true);
    return action;
  };
  show_code_ = toggle("show_code", QT_TRANSLATE_NOOP("Explanations", "Κώδικας μηχανής"));
  show_narration_ =
      toggle("show_narration", QT_TRANSLATE_NOOP("Explanations", "Τι έγινε (αφήγηση)"));
  bind_command(show_code_, "toggle-code");
  bind_command(show_narration_, "toggle-narration");
  connect(show_code_, &QAction::toggled, this, [this](bool shown) {
    window_.program_view()->set_code_shown(shown);
    refresh();
  });
  // After the workspace shows or hides the narration, the scene area is sized again, then the
  // panels are refreshed.
  connect(show_narration_, &QAction::toggled, this, [this](bool shown) {
    window_.workspace()->set_narration_shown(shown);
    window_.scene_area()->size_view();
    refresh();
  });

  QMenu* help = window.menuBar()->addMenu(QString());
  set_translated_title(help, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Βοήθεια"));
  help->setObjectName(QStringLiteral("help_menu"));
  help_ = help->addAction(QString(), this, &Explanations::show_help);
  set_translated_text(help_, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Εντολές"));
  help_->setObjectName(QStringLiteral("instruction_help"));
  bind_command(help_, "help");
  // The application-wide context lets the help shortcut work from any window of the program.
  help_->setShortcutContext(Qt::ApplicationShortcut);
  about_ = help->addAction(QString(), this, &Explanations::show_about);
  set_translated_text(about_, "Explanations", QT_TRANSLATE_NOOP("Explanations", "Σχετικά"));
  about_->setObjectName(QStringLiteral("about"));
  bind_command(about_, "about");
  refresh();
}

// Called at the end of the constructor and by both toggles' handlers.
void Explanations::refresh() {
  // A hidden panel catches up when it is shown again.
  if (show_code_->isChecked()) code()->show_program(emu_.machine.form1);
  if (show_narration_->isChecked()) narration_->show_narration(emu_.narration(), emu_.machine.form1.language);
}

CodeColumn* Explanations::code() const { return window_.program_view()->code(); }

void Explanations::show_help() {
  // A modal dialog on the stack: exec blocks until Close rejects it, and its child widgets are
  // deleted with it on return.
  QDialog dialog(&window_);
  dialog.setObjectName(QStringLiteral("instruction_help_dialog"));
  dialog.setWindowTitle(QCoreApplication::translate("Explanations", "Εντολές"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QTextBrowser(&dialog);
  // The table's labels follow the installed translator, while the syntax page follows the core's
  // language setting.
  text->setHtml(instruction_help_html() + syntax_help_html(emu_.machine.form1.language));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  fit_on_screen(dialog, QSize(720, 640));
  dialog.exec();
}

void Explanations::show_about() {
  // The version comes from the EMU8088_VERSION macro fixed at build time and fills the %1 of the
  // translated About text.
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

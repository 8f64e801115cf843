/*
 * Answers the core's requests for a person with Qt dialogs, each made modal over parent(): the
 * active modal widget, or else the main window. The open and save questions first use up any path
 * preset through answer_next_dialog_with or answer_next_open_with; std::exchange empties each
 * preset, so a preset answers one dialog only. A path chosen for a program file is kept in
 * chosen_file_ until take_chosen_file collects it or show_message drops it. The memory window is
 * created on first use and reused.
 */
#include "gui/qt_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>

#include "emulator/emulator.h"
#include "gui/alert_dialog.h"
#include "gui/memory_dialog.h"
#include "gui/screen_fit.h"
#include "gui/unsaved_changes.h"

namespace emu::gui {

namespace {

QString file_filter() {
  return QCoreApplication::translate("QtHost", "Αρχεία κειμένου (*.txt *.TXT)");
}
const QString kTitle = QStringLiteral("Emulator 8088");

// A file dialog no larger than the screen, its buttons in reach.
int open_dialog(QFileDialog& dialog) {
  // At least 640 by 420, larger if the dialog asks for more, and fitted to the screen.
  fit_on_screen(dialog, dialog.sizeHint().expandedTo(QSize(640, 420)));
  return dialog.exec();
}

}  // namespace

QWidget* QtHost::parent() const {
  // A box raised from inside the memory window stacks over that window, not behind it.
  // main_window_ is a QPointer, so once the window is gone the boxes have no parent.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return main_window_;
}

void QtHost::show_alert(AlertKind kind) {
  // A syntax alert follows a refused line: it says why.
  const TForm1& f = emu_.machine.form1;
  // Only a syntax alert with a refusal recorded gets a reason; every other alert gets an empty
  // one.
  const QString reason = kind == AlertKind::syntax && f.refusal
                             ? QString::fromUtf8(message_text(*f.refusal, f.language).data(),
                                                 static_cast<qsizetype>(
                                                     message_text(*f.refusal, f.language).size()))
                             : QString();
  AlertDialog alert(kind, f.language, parent(), reason);
  alert.exec();
}

void QtHost::show_error(const std::string& text) {
  // show_error leaves chosen_file_ as it is; only show_message drops it.
  if (before_box_) before_box_();
  QMessageBox::critical(parent(), kTitle, QString::fromStdString(text));
}

void QtHost::show_message(const std::string& text) {
  chosen_file_.reset();
  if (before_box_) before_box_();
  QMessageBox::information(parent(), kTitle, QString::fromStdString(text));
}

std::optional<std::string> QtHost::choose_open_file() {
  // The open-only preset goes first and is untouched by save dialogs. With
  // answer_next_open_with("b.txt") pending, a Save asked for first shows its dialog, and the open
  // that follows answers "b.txt".
  if (open_preset_) return chosen_file_ = std::exchange(open_preset_, {});
  if (preset_) return chosen_file_ = std::exchange(preset_, {});
  QFileDialog dialog(parent(), QString(), QString(), file_filter());
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (open_dialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return chosen_file_ = dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtHost::choose_save_file() {
  if (preset_) return chosen_file_ = std::exchange(preset_, {});
  QFileDialog dialog(parent(), QString(), QString(), file_filter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Appended when the typed name has no suffix.
  dialog.setDefaultSuffix(QStringLiteral("TXT"));
  if (open_dialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return chosen_file_ = dialog.selectedFiles().first().toStdString();
}

SaveAnswer QtHost::ask_to_save_changes() { return gui::ask_to_save_changes(parent()); }

std::optional<std::string> QtHost::choose_trace_file() {
  // Neither the trace file nor the exercise file is recorded in chosen_file_, so take_chosen_file
  // reports only program files.
  if (preset_) return std::exchange(preset_, {});
  QFileDialog dialog(parent(), QString(), QString(),
                     QCoreApplication::translate("QtHost", "Αρχεία CSV (*.csv *.CSV)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (open_dialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtHost::choose_exercise_file() {
  if (preset_) return std::exchange(preset_, {});
  QFileDialog dialog(parent(), QString(), QString(),
                     QCoreApplication::translate("QtHost", "Ασκήσεις (*.emx *.EMX)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void QtHost::show_memory_window() {
  if (!memory_window_) memory_window_ = new MemoryDialog(emu_, main_window_);
  // Never smaller than its natural size, and never past what a projector shows.
  memory_window_->set_scale(
      std::min(std::clamp(figure_scale_, qreal(1), qreal(2.5)), memory_window_->scale_to_fit()));
  fit_on_screen(*memory_window_, memory_window_->size());
  memory_window_->load();
  memory_window_->edit1()->setFocus();
  // Blocks until the window closes; only then is the core told and after_memory_ run.
  memory_window_->exec();
  close_memory_window(emu_.machine.form3);
  if (after_memory_) after_memory_();
}

void QtHost::close_main_window() {
  if (main_window_) main_window_->close();
}

}  // namespace emu::gui

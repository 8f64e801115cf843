#include "gui/qt_host.h"

#include <algorithm>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "emulator/emulator.h"
#include "gui/alert_dialog.h"
#include "gui/memory_dialog.h"

namespace emu::gui {

namespace {

QString file_filter() {
  return QCoreApplication::translate("QtHost", "Αρχεία κειμένου (*.txt *.TXT)");
}
const QString kTitle = QStringLiteral("Emulator 8088");

}  // namespace

QWidget* QtHost::parent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return main_window_;
}

void QtHost::show_alert(AlertKind kind) {
  AlertDialog alert(kind, emu_.form1.language, parent());
  alert.exec();
}

void QtHost::show_error(const std::string& text) {
  if (before_box_) before_box_();
  QMessageBox::critical(parent(), kTitle, QString::fromStdString(text));
}

void QtHost::show_message(const std::string& text) {
  chosen_file_.reset();
  if (before_box_) before_box_();
  QMessageBox::information(parent(), kTitle, QString::fromStdString(text));
}

std::optional<std::string> QtHost::choose_open_file() {
  if (preset_) return chosen_file_ = std::exchange(preset_, {});
  const QString path = QFileDialog::getOpenFileName(parent(), QString(), QString(), file_filter());
  if (path.isEmpty()) return std::nullopt;
  return chosen_file_ = path.toStdString();
}

std::optional<std::string> QtHost::choose_save_file() {
  if (preset_) return chosen_file_ = std::exchange(preset_, {});
  QFileDialog dialog(parent(), QString(), QString(), file_filter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("TXT"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return chosen_file_ = dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtHost::choose_trace_file() {
  if (preset_) return std::exchange(preset_, {});
  QFileDialog dialog(parent(), QString(), QString(),
                     QCoreApplication::translate("QtHost", "Αρχεία CSV (*.csv *.CSV)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void QtHost::show_memory_window() {
  if (!memory_window_) memory_window_ = new MemoryDialog(emu_, main_window_);
  // Never smaller than its natural size, and never past what a projector shows.
  memory_window_->set_scale(std::clamp(figure_scale_, qreal(1), qreal(2.5)));
  memory_window_->load();
  memory_window_->edit1()->setFocus();
  memory_window_->exec();
  close_memory_window(emu_.form3);
  if (after_memory_) after_memory_();
}

void QtHost::close_main_window() {
  if (main_window_) main_window_->close();
}

}  // namespace emu::gui

#include "gui/safekeeping.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include "emulator/command_table.h"
#include "emulator/emulator.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/recovery.h"
#include "gui/settings.h"
#include "gui/translated.h"
#include "gui/unsaved_changes.h"

namespace emu::gui {

namespace {

const QString kAppTitle = QStringLiteral("Emulator 8088");

// The one local file a drag carries, or nothing.
QString dragged_file(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

Safekeeping::Safekeeping(Emulator& emu, QtHost& host, MainWindow& window,
                         const QString& recovery_folder)
    : emu_(emu),
      host_(host),
      window_(window),
      recovery_(std::make_unique<Recovery>(recovery_folder)) {
  window_.setAcceptDrops(true);
  window_.installEventFilter(this);
  if (auto* file = window_.findChild<QMenu*>(QStringLiteral("File1"))) {
    recent_menu_ = new QMenu(file);
    recent_menu_->setObjectName(QStringLiteral("recent_files"));
    set_translated_title(recent_menu_, "Safekeeping",
                         QT_TRANSLATE_NOOP("Safekeeping", "Πρόσφατα αρχεία"));
    QAction* before = window_.findChild<QAction*>(QStringLiteral("N7"));
    file->insertMenu(before, recent_menu_);
    show_recent();
  }
  window_.set_safekeeping(this);
  show_title();
}

Safekeeping::~Safekeeping() { window_.set_safekeeping(nullptr); }

bool Safekeeping::may_discard_program() {
  if (!emu_.form1.modified) return true;
  switch (ask_to_save_changes(&window_)) {
    case SaveAnswer::save:
      // The program's own file, or a name asked for: never a file about to be opened.
      window_.file_command_unasked(FileCommand::save);
      return !emu_.form1.modified;
    case SaveAnswer::discard:
      return true;
    case SaveAnswer::cancel:
      return false;
  }
  return false;
}

void Safekeeping::file_command_done(FileCommand command) {
  const std::optional<std::string> chosen = host_.take_chosen_file();
  // A restored recovery copy is no file of the user's.
  if (command != FileCommand::new_program && command != FileCommand::reload && chosen &&
      QString::fromStdString(*chosen) != recovery_->path())
    add_recent(QString::fromStdString(*chosen));
  refreshed();
}

void Safekeeping::refreshed() {
  if (emu_.form1.modified)
    recovery_->keep(emu_.form1.Memo1.lines);
  else
    recovery_->remove();
  show_title();
}

void Safekeeping::open_file(const QString& path) {
  if (!command_enabled(emu_, "open") || !may_discard_program()) return;
  host_.answer_next_dialog_with(path.toStdString());
  window_.file_command_unasked(FileCommand::open);
  host_.answer_next_dialog_with(std::nullopt);
}

void Safekeeping::offer_recovery() {
  const std::optional<QString> left = recovery_->left_by_crash();
  if (!left) return;
  QMessageBox box(QMessageBox::Question, kAppTitle,
                  QCoreApplication::translate(
                      "Safekeeping",
                      "Το emu8088 έκλεισε απρόσμενα ενώ ένα πρόγραμμα είχε αλλαγές που δεν "
                      "αποθηκεύτηκαν. Να ανακτηθεί το πρόγραμμα;"),
                  QMessageBox::NoButton, &window_);
  box.setObjectName(QStringLiteral("recover"));
  QPushButton* restore = box.addButton(QCoreApplication::translate("Safekeeping", "Ανάκτηση"),
                                       QMessageBox::AcceptRole);
  box.addButton(QCoreApplication::translate("Safekeeping", "Απόρριψη"), QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  box.exec();
  if (box.clickedButton() != restore) {
    recovery_->remove_left_copy();
    return;
  }
  host_.answer_next_dialog_with(left->toStdString());
  window_.file_command_unasked(FileCommand::open);
  host_.answer_next_dialog_with(std::nullopt);
  // The restored program is saved nowhere yet.
  emu_.program_file.clear();
  emu_.form1.modified = true;
  window_.refresh();
}

bool Safekeeping::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::Close:
      if (!may_discard_program()) {
        event->ignore();
        return true;
      }
      recovery_->remove();
      return false;
    case QEvent::DragEnter: {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      if (dragged_file(drag->mimeData()).isEmpty()) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = dragged_file(drop->mimeData());
      if (path.isEmpty()) return false;
      drop->acceptProposedAction();
      open_file(path);
      return true;
    }
    default:
      return false;
  }
}

void Safekeeping::add_recent(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  Settings settings;
  QStringList recent = settings.recent_files();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentFiles) recent.removeLast();
  settings.set_recent_files(recent);
  show_recent();
}

void Safekeeping::show_recent() {
  if (!recent_menu_) return;
  recent_menu_->clear();
  const QStringList recent = Settings().recent_files();
  for (int i = 0; i < recent.size() && i < kRecentFiles; ++i) {
    const QString path = recent[i];
    QAction* action = recent_menu_->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    action->setObjectName(QStringLiteral("recent_%1").arg(i + 1));
    connect(action, &QAction::triggered, this, [this, path] { open_file(path); });
  }
  recent_menu_->setEnabled(!recent.isEmpty());
}

void Safekeeping::show_title() {
  const bool modified = emu_.form1.modified;
  const QString file = QString::fromStdString(emu_.program_file);
  QString name = file.isEmpty() ? QString() : QFileInfo(file).fileName();
  if (name.isEmpty() && modified) name = QCoreApplication::translate("Safekeeping", "Χωρίς όνομα");
  const QString title = name.isEmpty() ? kAppTitle
                                       : (modified ? QStringLiteral("*") : QString()) + name +
                                             QStringLiteral(" — ") + kAppTitle;
  if (window_.windowTitle() != title) window_.setWindowTitle(title);
}

}  // namespace emu::gui

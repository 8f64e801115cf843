#include "gui/safekeeping.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include "emulator/command_table.h"
#include "emulator/emulator.h"
#include "emulator/program_files.h"
#include "emulator/recovery_copy.h"
#include "emulator/window_title.h"
#include "gui/exercise_panel.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/recovery.h"
#include "gui/settings.h"
#include "gui/translated.h"
#include "gui/unsaved_changes.h"

namespace emu::gui {

namespace {

// The one local file a drag carries, or nothing.
QString dragged_file(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

QByteArray file_bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(static_cast<qint64>(kMaxProgramFileBytes) * 8);
}

}  // namespace

std::string_view core_command(FileCommand command) {
  switch (command) {
    case FileCommand::new_program:
      return "new";
    case FileCommand::open:
      return "open";
    case FileCommand::save:
      return "save-current";
    case FileCommand::save_as:
      return "save";
    case FileCommand::reload:
      return "reload";
  }
  return {};
}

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
}

Safekeeping::~Safekeeping() { window_.set_safekeeping(nullptr); }

void Safekeeping::file_command_done(FileCommand command) {
  // The file opened or saved (by the command, or by Save in the question before it).
  const std::optional<std::string> chosen = host_.take_chosen_file();
  if (command != FileCommand::reload && chosen) add_recent(QString::fromStdString(*chosen));
  refreshed();
}

void Safekeeping::refreshed() {
  if (emu_.machine.form1.modified)
    recovery_->keep(recovery_text(emu_.machine.form1, emu_.program_file));
  else
    recovery_->remove();
}

void Safekeeping::open_file(const QString& path) {
  if (!command_enabled(emu_, "open")) return;
  // An exercise keeps the student's program: it opens beside it, not in its place.
  if (is_exercise_file(path) && window_.exercise_panel() != nullptr) {
    window_.exercise_panel()->open_exercise(path);
    return;
  }
  // Open asks about unsaved edits first; only its own dialog answers `path`.
  host_.answer_next_open_with(path.toStdString());
  window_.file_command(FileCommand::open);
  host_.answer_next_open_with(std::nullopt);
}

void Safekeeping::offer_recovery() {
  for (const QString& copy : recovery_->left_by_crash()) offer_copy(copy);
}

void Safekeeping::offer_copy(const QString& path) {
  const QByteArray bytes = file_bytes(path);
  const std::optional<ProgramCopy> copy = read_recovery_text(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  const QString file = copy ? QString::fromStdString(copy->file) : QString();
  const QString name = QString::fromStdString(
      program_name(copy ? copy->file : std::string(), emu_.machine.form1.language));
  switch (ask_to_recover(&window_, name)) {
    case RecoveryAnswer::later:
      return;
    case RecoveryAnswer::discard:
      recovery_->remove_left_copy(path);
      return;
    case RecoveryAnswer::restore:
      break;
  }
  // Restoring replaces the program on screen, as Open does, and asks as it does.
  bool may_go = false;
  window_.call([&] { may_go = may_discard_program(emu_); });
  if (!may_go) return;
  bool restored = true;
  if (copy) {
    window_.call([&] { restore_program(emu_, *copy); });
  } else {
    // A copy of an older version holds only the lines: they come back as a typed program.
    host_.answer_next_open_with(path.toStdString());
    window_.call([&] {
      open_program(emu_);
      // A copy Open could not read changed nothing (its message forgot the file).
      restored = host_.take_chosen_file().has_value();
      if (!restored) return;
      do_command(emu_, "edit-program");
      emu_.machine.form1.modified = true;
    });
    host_.answer_next_open_with(std::nullopt);
  }
  if (!restored) return;
  // The copy names the program's file; Save writes there again.
  emu_.program_file = file.toStdString();
  window_.refresh();
  // The program lives in this instance's copy now; the left one goes once that holds it.
  if (recovery_->keep(recovery_text(emu_.machine.form1, emu_.program_file)))
    recovery_->remove_left_copy(path);
}

bool Safekeeping::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::Close:
      if (!may_discard_program(emu_)) {
        event->ignore();
        return true;
      }
      // The edits are saved or thrown away now: the close events that follow for the same
      // close (Qt closes every window again as the program quits) ask nothing.
      emu_.machine.form1.modified = false;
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

}  // namespace emu::gui

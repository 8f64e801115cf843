#pragma once
// What keeps a student's program safe in the desktop program: the question before closing
// the window throws unsaved edits away (the core asks it before New and Open), the recovery copy,
// the recent files, and opening a dropped file or one named on the command line.

#include <QObject>
#include <QString>
#include <memory>
#include <string_view>

class QMenu;

namespace emu {
struct Emulator;
}

namespace emu::gui {

class MainWindow;
class QtHost;
class Recovery;

enum class FileCommand { new_program, open, save, save_as, reload };

// The core command a File entry gives ("new", "open", "save-current", "save", "reload").
std::string_view core_command(FileCommand command);

class Safekeeping : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRecentFiles = 5;

  // Keeps the recovery copy in `recovery_folder` (the user's data folder in the program).
  Safekeeping(Emulator& emu, QtHost& host, MainWindow& window, const QString& recovery_folder);
  ~Safekeeping() override;

  // After a file command ran: notes the file opened or saved.
  void file_command_done(FileCommand command);
  // After each refresh of the window: the recovery copy.
  void refreshed();
  // Opens `path` as File > Open would with it chosen in the dialog; an unsaved program
  // is asked about first, before anything is chosen.
  void open_file(const QString& path);
  // At start: every copy left by a crash is offered back, one question each.
  void offer_recovery();

  QMenu* recent_menu() const { return recent_menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void offer_copy(const QString& path);
  void add_recent(const QString& path);
  void show_recent();

  Emulator& emu_;
  QtHost& host_;
  MainWindow& window_;
  std::unique_ptr<Recovery> recovery_;
  QMenu* recent_menu_ = nullptr;
  int messages_before_ = 0;
};

}  // namespace emu::gui

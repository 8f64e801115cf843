#pragma once
// Exercises on the main window: File > "Άνοιγμα άσκησης", a dock with the exercise's title,
// statement and each case's result, and Execute > "Έλεγχος" (F6), which runs the cases on
// sessions of their own and never touches what the student sees.

#include <QObject>
#include <QString>

#include "emulator/emulator.h"

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;

namespace emu::gui {

class MainWindow;
class QtHost;

class ExercisePanel : public QObject {
  Q_OBJECT
 public:
  ExercisePanel(MainWindow& window, Emulator& emu, QtHost& host);

  // Opens the exercise at `path`: its title and text in the dock, its first case's presets
  // applied. A bad exercise is a message box naming its line.
  void open_exercise(const QString& path);
  // Runs every case against the program in the editor and lists the results.
  void check();

  QDockWidget* dock() const { return dock_; }
  QLabel* title() const { return title_; }
  QLabel* statement() const { return text_; }
  QListWidget* results() const { return results_; }
  QAction* open_action() const { return open_; }
  QAction* check_action() const { return check_; }

 private:
  void show_exercise();

  MainWindow& window_;
  Emulator& emu_;
  QtHost& host_;
  QDockWidget* dock_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* text_ = nullptr;
  QListWidget* results_ = nullptr;
  QAction* open_ = nullptr;
  QAction* check_ = nullptr;
};

// True for a file name that names an exercise (".emx").
bool is_exercise_file(const QString& path);

}  // namespace emu::gui

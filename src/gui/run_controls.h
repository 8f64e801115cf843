#pragma once
// The run control as the window offers it: the "Εκτέλεση" menu with its keys, the buttons
// beside the step and run pictures, breakpoints on the address column, the status line,
// and the fast run's slices on the event loop. What a run does is decided by the core's
// run control; this only calls it and shows its state.

#include <QObject>
#include <QTimer>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace emu {
struct Emulator;
}

namespace emu::gui {

class MainWindow;
class BreakpointMarks;
class PauseLook;

class RunControls : public QObject {
  Q_OBJECT
 public:
  RunControls(MainWindow& window, Emulator& emu);

  // Brings the menu entries, buttons, marks and status line in step with the core.
  void update();
  // Places the buttons and marks over the figure at its current scale.
  void lay_out();

  QMenu* menu() const { return menu_; }
  QLabel* status_label() const { return status_; }
  QToolButton* instruction_step_button() const { return instruction_step_; }
  QToolButton* stop_button() const { return stop_; }
  QToolButton* back_button() const { return back_; }
  QToolButton* back_instruction_button() const { return back_instruction_; }

 private:
  // An entry of the menu bound to the core command `command_name`.
  // Giving it runs the command: the core's table says what it does.
  QAction* add_action(const char* name, const char* caption, const char* command_name);
  QToolButton* add_button(const char* name, const char* text, QAction* action);
  void fast_slice();
  void escape();
  bool eventFilter(QObject* watched, QEvent* event) override;

  MainWindow& window_;
  Emulator& emu_;
  QMenu* menu_ = nullptr;
  QAction* stop_action_ = nullptr;
  QAction* back_action_ = nullptr;
  QAction* back_instruction_action_ = nullptr;
  QLabel* status_ = nullptr;
  QToolButton* instruction_step_ = nullptr;
  QToolButton* stop_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* back_instruction_ = nullptr;
  BreakpointMarks* marks_ = nullptr;
  PauseLook* pause_ = nullptr;
  QTimer fast_timer_;
};

}  // namespace emu::gui

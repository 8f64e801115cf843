#pragma once
// What just happened, on the main window: the narration panel and the machine-code column
// as docks with their View menu toggles, and the Help menu with the instruction help (F1)
// and the About box.

#include <QObject>

#include "emulator/emulator.h"

class QAction;
class QDockWidget;
class QMainWindow;

namespace emu::gui {

class CodePanel;
class NarrationPanel;

class Explanations : public QObject {
  Q_OBJECT
 public:
  Explanations(QMainWindow& window, const Emulator& emu);

  // Shows the core's narration and program; cheap when nothing changed.
  void refresh();

  NarrationPanel* narration() const { return narration_; }
  CodePanel* code() const { return code_; }
  QDockWidget* narration_dock() const { return narration_dock_; }
  QDockWidget* code_dock() const { return code_dock_; }
  QAction* help_action() const { return help_; }
  QAction* about_action() const { return about_; }

  void show_help();
  void show_about();

 private:
  QMainWindow& window_;
  const Emulator& emu_;
  NarrationPanel* narration_ = nullptr;
  CodePanel* code_ = nullptr;
  QDockWidget* narration_dock_ = nullptr;
  QDockWidget* code_dock_ = nullptr;
  QAction* help_ = nullptr;
  QAction* about_ = nullptr;
};

// The instruction help as HTML, generated from the accepted forms.
QString instruction_help_html();
// Labels, comments and directives, with an example program, from the core's texts.
QString syntax_help_html(Language language);

}  // namespace emu::gui

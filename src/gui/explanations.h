#pragma once
// What just happened, on the main window: the narration panel and the program view's
// machine-code column with their View menu toggles, and the Help menu with the
// instruction help (F1) and the About box.

#include <QObject>

#include "emulator/emulator.h"

class QAction;

namespace emu::gui {

class CodeColumn;
class MainWindow;
class NarrationPanel;

class Explanations : public QObject {
  Q_OBJECT
 public:
  Explanations(MainWindow& window, const Emulator& emu);

  // Shows the core's narration and program; cheap when nothing changed.
  void refresh();

  NarrationPanel* narration() const { return narration_; }
  CodeColumn* code() const;
  QAction* show_code_action() const { return show_code_; }
  QAction* show_narration_action() const { return show_narration_; }
  QAction* help_action() const { return help_; }
  QAction* about_action() const { return about_; }

  void show_help();
  void show_about();

 private:
  MainWindow& window_;
  const Emulator& emu_;
  NarrationPanel* narration_ = nullptr;
  QAction* show_code_ = nullptr;
  QAction* show_narration_ = nullptr;
  QAction* help_ = nullptr;
  QAction* about_ = nullptr;
};

// The instruction help as HTML, generated from the accepted forms.
QString instruction_help_html();
// Labels, comments and directives, with an example program, from the core's texts.
QString syntax_help_html(Language language);

}  // namespace emu::gui

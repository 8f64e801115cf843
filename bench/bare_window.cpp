// A bare Qt window of the desktop program's size: the baseline of the start-up benchmark.
// `emu8088_bare_window text` adds one label.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "gui/first_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(897, 692);  // the main window with its menu bar
  // With "text", one label: what any window pays to start the font system.
  if (argc > 1 && QString(argv[1]) == QStringLiteral("text"))
    (new QLabel(QStringLiteral("Emulator 8088"), &window))->move(20, 20);
  emu::gui::ExitAfterFirstFrame::install_if_asked(window);
  window.show();
  return app.exec();
}

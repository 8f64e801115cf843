#pragma once
// Ends the program once its window has painted its first frame, when the variable
// EMU8088_EXIT_AFTER_FIRST_FRAME is set: the start-up benchmark times programs this way.
// Set to "size", it first prints the window's size as WIDTHxHEIGHT on standard output.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace emu::gui {

class ExitAfterFirstFrame : public QObject {
 public:
  static void install_if_asked(QWidget& window) {
    if (qEnvironmentVariableIsSet("EMU8088_EXIT_AFTER_FIRST_FRAME"))
      window.installEventFilter(new ExitAfterFirstFrame(&window));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (qgetenv("EMU8088_EXIT_AFTER_FIRST_FRAME") == "size") {
      const QSize size = static_cast<QWidget*>(watched)->size();
      std::printf("%dx%d\n", size.width(), size.height());
      std::fflush(stdout);
    }
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    return false;
  }

 private:
  using QObject::QObject;
};

}  // namespace emu::gui

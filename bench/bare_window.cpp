// A bare Qt window: the baseline of the start-up benchmark.
// `emu8088_bare_window [text] [WIDTHxHEIGHT]`: "text" adds one label (what any window pays
// to start the font system); the size is the desktop program's own (897x692 without one).

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include "gui/first_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  QSize size(897, 692);
  bool text = false;
  for (const QString& arg : QApplication::arguments().mid(1)) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arg);
    if (m.hasMatch())
      size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    else if (arg == QStringLiteral("text"))
      text = true;
  }
  window.setFixedSize(size);
  if (text) (new QLabel(QStringLiteral("Emulator 8088"), &window))->move(20, 20);
  emu::gui::ExitAfterFirstFrame::install_if_asked(window);
  window.show();
  return app.exec();
}

#pragma once
// The desktop program as the window tests drive it, and an alert watcher that closes
// each alert with a click on its hand, as the user does.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "gui/clickable_picture.h"
#include "gui/field_edit.h"
#include "gui/main_window.h"
#include "gui/program_editor.h"
#include "gui/qt_host.h"

namespace emu::gui::testing {

struct Program {
  Emulator emu;
  QtHost host{emu};
  std::unique_ptr<MainWindow> window;

  Program() {
    start_up(emu, host);
    window = std::make_unique<MainWindow>(emu, host);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
};

// File > New, then the lines typed into the editor, each ended with Enter.
inline void type_program(Program& program, const QStringList& lines) {
  program.window->findChild<QAction*>(QStringLiteral("New1"))->trigger();
  ProgramEditor* memo1 = program.window->memo1();
  memo1->setFocus();
  for (const QString& line : lines) {
    QTest::keyClicks(memo1, line);
    QTest::keyClick(memo1, Qt::Key_Return);
  }
}

// Answers the unsaved-changes question with Discard whenever it is asked.
class DiscardAnswerer {
 public:
  DiscardAnswerer() {
    QObject::connect(&poll_, &QTimer::timeout, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || box->objectName() != QLatin1String("save_changes")) return;
      if (auto* discard = box->findChild<QPushButton*>(QStringLiteral("discard")))
        QTest::mouseClick(discard, Qt::LeftButton);
    });
    poll_.start(5);
  }

 private:
  QTimer poll_;
};

// Clicks the hand of every alert that opens while it lives, and notes which ones.
class AlertCloser {
 public:
  AlertCloser() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { close_alert(); });
    poll_.start(5);
  }
  const QStringList& seen() const { return seen_; }

 private:
  void close_alert() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->objectName().startsWith(QLatin1String("TForm")) ||
        dialog->objectName() == QLatin1String("TForm3"))
      return;
    auto* hand = dialog->findChild<ClickablePicture*>(QStringLiteral("Image2"));
    if (!hand) return;
    seen_ << dialog->objectName();
    QTest::mouseClick(hand, Qt::LeftButton);
  }

  QTimer poll_;
  QStringList seen_;
};

// Runs `action` once the next modal window is open (the memory window), then closes it.
template <class Action>
void when_modal_opens(Action action) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != QLatin1String("TForm3")) return;
    timer->stop();
    timer->deleteLater();
    action(dialog);
    dialog->reject();
  });
  timer->start(5);
}

}  // namespace emu::gui::testing

// Window tests: the fields always show the core's text, locked fields look locked, and
// alerts close from the keyboard.

#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "gui/look.h"
#include "gui/program_editor.h"
#include "gui/run_controls.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class FieldsAndAlertsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every refused entry is replaced by the core's text, the second and third as the first.
  void a_flag_box_never_shows_a_refused_value() {
    Program program;
    FieldEdit* carry = program.window->field(FieldId::carry);
    carry->setFocus(Qt::MouseFocusReason);
    carry->selectAll();
    for (const char* key : {"2", "2"}) {
      QTest::keyClicks(carry, QString::fromLatin1(key));
      QCOMPARE(carry->text(), QStringLiteral("0"));
      QCOMPARE(carry->selectedText(), QStringLiteral("0"));
    }
    QTest::keyClicks(carry, QStringLiteral("1"));
    QCOMPARE(carry->text(), QStringLiteral("1"));
    QCOMPARE(program.emu.machine.form1.text(FieldId::carry), "1");
  }

  void locked_register_fields_look_locked_and_say_how_to_unlock() {
    Program program;
    program.window->findChild<QAction*>(QStringLiteral("New1"))->trigger();
    QTest::keyClicks(program.window->memo1(), QStringLiteral("CLC"));
    QTest::keyClick(program.window->memo1(), Qt::Key_Return);
    FieldEdit* al = program.window->field(FieldId::e_a_l);
    const QColor open = al->palette().color(QPalette::Base);
    QVERIFY(al->toolTip().isEmpty());

    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    QVERIFY(al->isReadOnly());
    QCOMPARE(al->palette().color(QPalette::Base), look::kLocked);
    QVERIFY(al->palette().color(QPalette::Base) != open);
    QVERIFY(al->toolTip().contains(QStringLiteral("Επαναπροσδιορισμός Καταχωρητών")));
    // Typing into it changes nothing and the status line says how to unlock it.
    al->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(al, QStringLiteral("5"));
    QCOMPARE(program.emu.machine.form1.text(FieldId::e_a_l), "00");
    QVERIFY(program.window->run_controls()->status_label()->text().contains(
        QStringLiteral("Επαναπροσδιορισμός Καταχωρητών")));
    // A flag box stays editable and keeps its look.
    QCOMPARE(program.window->field(FieldId::carry)->palette().color(QPalette::Base), open);

    program.window->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    QVERIFY(!al->isReadOnly());
    QCOMPARE(al->palette().color(QPalette::Base), open);
    QVERIFY(al->toolTip().isEmpty());
  }

  void alerts_close_with_enter_esc_and_space_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << true;
    QTest::newRow("a digit") << int(Qt::Key_7) << false << false;
    QTest::newRow("a held Return") << int(Qt::Key_Return) << true << false;
  }
  void alerts_close_with_enter_esc_and_space() {
    QFETCH(int, key);
    QFETCH(bool, repeat);
    QFETCH(bool, closes);
    Program program;
    FieldEdit* al = program.window->field(FieldId::e_a_l);
    al->setFocus(Qt::MouseFocusReason);
    al->selectAll();
    QTest::keyClicks(al, QStringLiteral("zz"));

    bool closed_by_key = false;
    bool done = false;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* alert = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (done || !alert || alert->objectName() != QLatin1String("TForm6")) return;
      // The alert takes the keyboard; the key goes where the keyboard is, as a real one.
      QWindow* target = QGuiApplication::focusWindow();
      if (target != alert->windowHandle() && ++polls < 100) return;
      done = true;
      const QString text = key == Qt::Key_7 ? QStringLiteral("7") : QString();
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
      QCoreApplication::sendEvent(target, &press);
      closed_by_key = !alert->isVisible();
      if (!closed_by_key)
        QTest::mouseClick(alert->findChild<ClickablePicture*>(QStringLiteral("Image2")),
                          Qt::LeftButton);
    });
    poll.start(5);
    QTest::keyClick(al, Qt::Key_Tab);
    QTRY_VERIFY(done);
    QCOMPARE(closed_by_key, closes);
    // The refused field was reset, and nothing typed during the alert reached it.
    QTRY_COMPARE(al->text(), QStringLiteral("00"));
    QCOMPARE(program.emu.machine.form1.text(FieldId::e_a_l), "00");
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::FieldsAndAlertsTest)
#include "fields_and_alerts_test.moc"

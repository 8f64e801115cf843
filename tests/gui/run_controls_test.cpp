// Window tests of the run control: the keys, the "Εκτέλεση" menu, the buttons beside the
// pictures, breakpoints on the address column and the status line.

#include "gui/run_controls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "gui/program_editor.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class RunControlsTest : public QObject {
  Q_OBJECT

 private:
  static void type_program(Program& program, const QStringList& lines) {
    QTest::keyClick(program.window.get(), Qt::Key_N, Qt::ControlModifier);
    ProgramEditor* memo1 = program.window->memo1();
    memo1->setFocus();
    for (const QString& line : lines) {
      QTest::keyClicks(memo1, line);
      QTest::keyClick(memo1, Qt::Key_Return);
    }
  }

  static void key(Program& program, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(program.window.get(), static_cast<Qt::Key>(key), modifiers);
  }

 private slots:
  void the_menu_lists_every_command_with_its_key() {
    Program program;
    QMenu* menu = program.window->run_controls()->menu();
    QCOMPARE(menu->title(), QStringLiteral("Εκτέλεση"));
    const std::pair<QString, QKeySequence> expected[] = {
        {"Βηματική Εκτέλεση", QKeySequence(Qt::Key_F7)},
        {"Εκτέλεση εντολής", QKeySequence(Qt::Key_F8)},
        {"Συνεχής Εκτέλεση", QKeySequence(Qt::Key_F5)},
        {"Γρήγορη εκτέλεση", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"Εκτέλεση έως τον δρομέα", QKeySequence(Qt::Key_F4)},
        {"Διακοπή", QKeySequence(Qt::Key_Escape)},
        {"Σημείο διακοπής", QKeySequence(Qt::Key_F9)},
        {"Πίσω ένα βήμα", QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {"Πίσω μία εντολή", QKeySequence(Qt::CTRL | Qt::Key_F8)},
    };
    QStringList shown;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) shown << action->text();
    for (const auto& [text, keys] : expected) {
      QAction* action = nullptr;
      for (QAction* a : menu->actions())
        if (a->text() == text) action = a;
      QVERIFY2(action != nullptr, qPrintable(text));
      QCOMPARE(action->shortcut(), keys);
    }
    const std::pair<const char*, QKeySequence> file_keys[] = {
        {"New1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Save1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Reload1", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"N3", QKeySequence(Qt::CTRL | Qt::Key_M)},
    };
    for (const auto& [name, keys] : file_keys)
      QCOMPARE(program.window->findChild<QAction*>(QLatin1String(name))->shortcut(), keys);
  }

  void f7_f8_and_the_back_keys_step_and_step_back() {
    Program program;
    type_program(program, {"MOV AL,5", "MOV BL,6"});
    key(program, Qt::Key_F7);
    QCOMPARE(program.emu.form1.micro_step, 1);
    key(program, Qt::Key_F8);
    QCOMPARE(program.emu.form1.micro_step, 0);
    QCOMPARE(program.emu.form1.current_line, 1);
    QCOMPARE(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("05"));
    QVERIFY(program.window->run_controls()->back_button()->isEnabled());
    key(program, Qt::Key_F7, Qt::ControlModifier);
    QVERIFY(program.emu.form1.micro_step != 0);
    key(program, Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(program.emu.form1.micro_step, 0);
    QCOMPARE(program.emu.form1.current_line, 0);
    QCOMPARE(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("00"));
    QVERIFY(!program.window->run_controls()->back_button()->isEnabled());
  }

  void f5_runs_esc_stops_and_the_buttons_follow() {
    Program program;
    type_program(program, {"INC AL", "JMP 0100"});
    RunControls& controls = *program.window->run_controls();
    QVERIFY(!controls.stop_button()->isEnabled());
    key(program, Qt::Key_F5);
    QVERIFY(program.window->timer2().isActive());
    QVERIFY(controls.stop_button()->isEnabled());
    key(program, Qt::Key_Escape);
    QVERIFY(!program.window->timer2().isActive());
    QVERIFY(!continuous_run_on(program.emu));
    QVERIFY(!controls.stop_button()->isEnabled());
  }

  void shift_f5_runs_fast_to_the_end_and_says_so() {
    Program program;
    type_program(program, {"MOV CL,9", "DEC CL", "JNE 0102"});
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QTRY_VERIFY(!fast_run_on(program.emu));
    QCOMPARE(program.window->field(FieldId::e_c_l)->text(), QStringLiteral("00"));
    QCOMPARE(program.window->run_controls()->status_label()->text(),
             QStringLiteral("Τέλος προγράμματος"));
    QVERIFY(!program.window->timer1().isActive());
  }

  void an_endless_loop_stays_responsive_and_stop_ends_it() {
    Program program;
    type_program(program, {"INC AL", "JMP 0100"});
    program.emu.form1.breakpoints = {};
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(fast_run_on(program.emu));
    QVERIFY(!program.window->step_picture()->isEnabled());
    QVERIFY(program.window->run_controls()->stop_button()->isEnabled());
    QTest::qWait(150);  // slices run; the window repaints between them
    QTest::mouseClick(program.window->run_controls()->stop_button(), Qt::LeftButton);
    QVERIFY(!fast_run_on(program.emu));
    QVERIFY(program.window->step_picture()->isEnabled());
  }

  void f9_and_a_click_on_the_address_column_toggle_breakpoints() {
    Program program;
    type_program(program, {"MOV AL,1", "MOV BL,2", "MOV CL,3"});
    program.window->memo1()->setFocus();
    QTextCursor cursor = program.window->memo1()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down);
    program.window->memo1()->setTextCursor(cursor);
    key(program, Qt::Key_F9);
    QVERIFY(has_breakpoint(program.emu, 1));
    QPlainTextEdit* column = program.window->memo2();
    const QRect line2 = column->cursorRect(QTextCursor(column->document()->findBlockByNumber(2)));
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, line2.center());
    QVERIFY(has_breakpoint(program.emu, 2));
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, line2.center());
    QVERIFY(!has_breakpoint(program.emu, 2));
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QTRY_VERIFY(!fast_run_on(program.emu));
    QCOMPARE(program.emu.form1.current_line, 1);
    QCOMPARE(program.window->run_controls()->status_label()->text(),
             QStringLiteral("Σημείο διακοπής: 0102"));
  }

  void f4_runs_to_the_caret_line() {
    Program program;
    type_program(program, {"MOV AL,1", "MOV BL,2", "MOV CL,3"});
    QTextCursor cursor = program.window->memo1()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
    program.window->memo1()->setTextCursor(cursor);
    key(program, Qt::Key_F4);
    QTRY_VERIFY(!fast_run_on(program.emu));
    QCOMPARE(program.emu.form1.current_line, 2);
    QCOMPARE(program.window->field(FieldId::e_b_l)->text(), QStringLiteral("02"));
    QCOMPARE(program.window->field(FieldId::e_c_l)->text(), QStringLiteral("00"));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::RunControlsTest)
#include "run_controls_test.moc"

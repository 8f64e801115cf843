// Window tests of the run control: the keys, the "Εκτέλεση" menu, the buttons beside the
// pictures, breakpoints on the address column and the status line.

#include "gui/run_controls.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <set>

#include "emulator/command_table.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "gui/command_binding.h"
#include "gui/language.h"
#include "gui/program_editor.h"
#include "window_fixture.h"

namespace emu::gui::testing {

// A loop a fast run is still in when the test stops it: a fast run makes rows with a label
// call by call, where INC AL / JMP 0100 reaches the instruction limit in a fraction of a
// second, and the limit's message box would wait for a click.
const QStringList kEndlessLoop = {"AGAIN: INC AL", "JMP AGAIN"};

class RunControlsTest : public QObject {
  Q_OBJECT

 private:
  // Ctrl+N on the window starts a new program, then each line is typed and entered with Return one
  // by one, as a student would.
  static void type_program(Program& program, const QStringList& lines) {
    QTest::keyClick(program.window.get(), Qt::Key_N, Qt::ControlModifier);
    ProgramEditor* memo1 = program.window->memo1();
    memo1->setFocus();
    for (const QString& line : lines) {
      QTest::keyClicks(memo1, line);
      QTest::keyClick(memo1, Qt::Key_Return);
    }
  }

  // Sends the key to the window rather than to a child, so the shortcuts of its actions fire; the
  // int parameter lets callers pass Qt::Key values.
  static void key(Program& program, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(program.window.get(), static_cast<Qt::Key>(key), modifiers);
  }

 private slots:
  void the_menu_lists_every_command_with_its_key() {
    Program program;
    QMenu* menu = program.window->run_controls()->menu();
    QCOMPARE(menu->title(), QStringLiteral("Εκτέλεση"));
    // Menu text and shortcut pairs; each must match an action of the Εκτέλεση menu.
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
    // The last action whose text matches is taken; a missing one fails with its text in the
    // message.
    for (const auto& [text, keys] : expected) {
      QAction* action = nullptr;
      for (QAction* a : menu->actions())
        if (a->text() == text) action = a;
      QVERIFY2(action != nullptr, qPrintable(text));
      QCOMPARE(action->shortcut(), keys);
    }
    // File commands are found by object name anywhere in the window, not only in this menu.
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

  // Every command of the core's table that has a menu place is an action of the window,
  // with the table's keys, enabled as the table says.
  void every_menu_command_of_the_core_is_bound() {
    Program program;
    // A LanguageMenu is built over the window with a do-nothing callback before the window's
    // actions are collected.
    LanguageMenu language(program.emu, *program.window, [] {});
    std::set<std::string_view> bound;
    for (QAction* action : program.window->findChildren<QAction*>()) {
      // Actions not tied to a core command give an empty name and are skipped.
      const std::string_view name = bound_command(action);
      if (name.empty()) continue;
      bound.insert(name);
      const CommandDef& command = *find_command(name);
      // command.keys is a string_view and need not end in a null, so its length is passed
      // explicitly.
      const QString keys = QString::fromUtf8(command.keys.data(), qsizetype(command.keys.size()));
      QStringList shown;
      // The shortcuts in PortableText, joined with '|', must equal the table's keys string; an
      // action whose only key is Ctrl+N gives "Ctrl+N".
      for (const QKeySequence& key : action->shortcuts())
        shown << key.toString(QKeySequence::PortableText);
      QCOMPARE(shown.join(QLatin1Char('|')), keys);
      // The enabled state must match what the core reports for the emulator in its current state.
      QCOMPARE(action->isEnabled(), command_enabled(program.emu, name));
    }
    // The reverse check: every table command with a menu place must have been bound to an action
    // above.
    for (const CommandDef& command : command_table())
      if (command.menu != MenuPlace::none)
        QVERIFY2(bound.contains(command.name), command.name.data());
    // During a fast run New is disabled while zoom_in stays enabled; Esc then stops the run.
    type_program(program, kEndlessLoop);
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(!program.window->findChild<QAction*>(QStringLiteral("New1"))->isEnabled());
    QVERIFY(program.window->findChild<QAction*>(QStringLiteral("zoom_in"))->isEnabled());
    key(program, Qt::Key_Escape);
  }

  void f7_f8_and_the_back_keys_step_and_step_back() {
    Program program;
    type_program(program, {"MOV AL,5", "MOV BL,6"});
    key(program, Qt::Key_F7);
    QCOMPARE(program.emu.machine.form1.micro_step, 1);
    key(program, Qt::Key_F8);
    QCOMPARE(program.emu.machine.form1.micro_step, 0);
    QCOMPARE(program.emu.machine.form1.current_line, 1);
    QCOMPARE(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("05"));
    QVERIFY(program.window->run_controls()->back_button()->isEnabled());
    // Ctrl+F7 steps back into the middle of MOV AL,5, and Ctrl+F8 returns to its start with AL at
    // 00; with no history left, the back button is disabled.
    key(program, Qt::Key_F7, Qt::ControlModifier);
    QVERIFY(program.emu.machine.form1.micro_step != 0);
    key(program, Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(program.emu.machine.form1.micro_step, 0);
    QCOMPARE(program.emu.machine.form1.current_line, 0);
    QCOMPARE(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("00"));
    QVERIFY(!program.window->run_controls()->back_button()->isEnabled());
  }

  void f5_runs_esc_stops_and_the_buttons_follow() {
    Program program;
    // INC AL / JMP 0100 loops forever, so only Esc can end the continuous run driven by timer2.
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
    // MOV CL,9 takes two bytes, so DEC CL sits at 0102 and JNE 0102 repeats it until CL reaches 0
    // after nine passes.
    type_program(program, {"MOV CL,9", "DEC CL", "JNE 0102"});
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QTRY_VERIFY(!fast_run_on(program.emu));
    QCOMPARE(program.window->field(FieldId::e_c_l)->text(), QStringLiteral("00"));
    QCOMPARE(program.window->run_controls()->status_label()->text(),
             QStringLiteral("Τέλος προγράμματος"));
    // When the run has ended, timer1 must not be left running.
    QVERIFY(!program.window->timer1().isActive());
  }

  void an_endless_loop_stays_responsive_and_stop_ends_it() {
    Program program;
    type_program(program, kEndlessLoop);
    // Breakpoints are emptied so that nothing but Stop can end the loop.
    program.emu.machine.form1.breakpoints = {};
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(fast_run_on(program.emu));
    QVERIFY(!program.window->step_picture()->isEnabled());
    QVERIFY(program.window->run_controls()->stop_button()->isEnabled());
    // The wait lets several slices run, so the stop is tested in the middle of a run and not
    // before it starts.
    QTest::qWait(150);  // slices run; the window repaints between them
    // The click on Stop acts at once, so the state can be checked right after it with no QTRY.
    QTest::mouseClick(program.window->run_controls()->stop_button(), Qt::LeftButton);
    QVERIFY(!fast_run_on(program.emu));
    QVERIFY(program.window->step_picture()->isEnabled());
  }

  void a_fast_run_shows_the_pause_look_and_its_status() {
    Program program;
    type_program(program, kEndlessLoop);
    auto* pause = program.window->findChild<QWidget*>(QStringLiteral("pause_look"));
    QVERIFY(pause != nullptr);
    // The pause look is hidden when idle, shown only while a fast run is going, and its status
    // text is cleared when the run stops.
    QVERIFY(!pause->isVisible());
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(fast_run_on(program.emu));
    QVERIFY(pause->isVisible());
    QCOMPARE(program.window->run_controls()->status_label()->text(),
             QStringLiteral("Γρήγορη εκτέλεση… (Esc: Διακοπή)"));
    key(program, Qt::Key_Escape);
    QVERIFY(!fast_run_on(program.emu));
    QVERIFY(!pause->isVisible());
    QCOMPARE(program.window->run_controls()->status_label()->text(), QString());
  }

  // A menu opened and closed during a run leaves the menu bar in its keyboard mode, which
  // would take the next Esc for itself.
  void esc_stops_a_run_after_a_menu_was_opened() {
    Program program;
    type_program(program, {"INC AL", "JMP 0100"});
    key(program, Qt::Key_F5);
    QVERIFY(continuous_run_on(program.emu));
    QMenu* menu = program.window->run_controls()->menu();
    QMenuBar* bar = program.window->menuBar();
    // Clicks at the centre of the menu's entry in the menu bar to open the Εκτέλεση menu.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    // The first Esc belonged to the menu, so the run must still be going.
    QVERIFY(continuous_run_on(program.emu));
    // Esc is sent to whatever has focus, or to the bar when nothing has, as a real key press would
    // be.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : bar;
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!continuous_run_on(program.emu));
  }

  // A message box speaks of the state the window behind it shows (here a program too long
  // to open whole; a fast run's 1,000,000-instruction message takes the same path).
  void the_window_behind_a_message_shows_the_current_state() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("long.txt"));
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      // 101 lines of CLC make the program too long to open whole, so Open shows a message box.
      for (int i = 0; i < 101; ++i) out.write("CLC\n");
    }
    Program program;
    QString behind;
    QTimer poll;
    // While the box is modal, the timer notes the editor's first line behind it and accepts the
    // box, so Open can return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      behind = program.window->memo1()->toPlainText().section(QLatin1Char('\n'), 0, 0);
      box->accept();
    });
    poll.start(5);
    // The host answers the next file dialog with the long file; it is reset afterwards so that
    // later dialogs are not answered with it.
    program.host.answer_next_dialog_with(file.toStdString());
    program.window->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    program.host.answer_next_dialog_with(std::nullopt);
    // "CLC" behind the box shows that the editor was already filled when the message appeared.
    QCOMPARE(behind, QStringLiteral("CLC"));
  }

  void f9_and_a_click_on_the_address_column_toggle_breakpoints() {
    Program program;
    type_program(program, {"MOV AL,1", "MOV BL,2", "MOV CL,3"});
    program.window->memo1()->setFocus();
    QTextCursor cursor = program.window->memo1()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down);
    program.window->memo1()->setTextCursor(cursor);
    // The caret is on line index 1, so F9 sets the breakpoint there.
    key(program, Qt::Key_F9);
    QVERIFY(has_breakpoint(program.emu, 1));
    QPlainTextEdit* column = program.window->memo2();
    const QRect line2 = column->cursorRect(QTextCursor(column->document()->findBlockByNumber(2)));
    // A click at the centre of row 2 in the address column toggles its breakpoint: the first click
    // sets it and the second clears it.
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, line2.center());
    QVERIFY(has_breakpoint(program.emu, 2));
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, line2.center());
    QVERIFY(!has_breakpoint(program.emu, 2));
    key(program, Qt::Key_F5, Qt::ShiftModifier);
    QTRY_VERIFY(!fast_run_on(program.emu));
    QCOMPARE(program.emu.machine.form1.current_line, 1);
    QCOMPARE(program.window->run_controls()->status_label()->text(),
             QStringLiteral("Σημείο διακοπής: 0102"));
  }

  void f4_runs_to_the_caret_line() {
    Program program;
    type_program(program, {"MOV AL,1", "MOV BL,2", "MOV CL,3"});
    QTextCursor cursor = program.window->memo1()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // Two lines down from the start puts the caret on MOV CL,3, at index 2.
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
    program.window->memo1()->setTextCursor(cursor);
    key(program, Qt::Key_F4);
    QTRY_VERIFY(!fast_run_on(program.emu));
    QCOMPARE(program.emu.machine.form1.current_line, 2);
    QCOMPARE(program.window->field(FieldId::e_b_l)->text(), QStringLiteral("02"));
    // The run stops before the caret line runs, so BL is already 02 while CL is still 00.
    QCOMPARE(program.window->field(FieldId::e_c_l)->text(), QStringLiteral("00"));
  }
};

}  // namespace emu::gui::testing

// Creates the application and runs every slot in order; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(emu::gui::testing::RunControlsTest)
#include "run_controls_test.moc"

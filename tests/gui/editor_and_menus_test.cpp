// Window tests: the File menu's New and "Επεξεργασία προγράμματος" give the program editor
// the keyboard, and undo and redo in the editor go through the core.

#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "gui/app_style.h"
#include "gui/program_editor.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class EditorAndMenusTest : public QObject {
  Q_OBJECT

 private:
  // Looks up a menu action by object name. The result is null if there is none.
  static QAction* action(Program& program, const char* name) {
    return program.window->findChild<QAction*>(QString::fromLatin1(name));
  }
  static void type_line(ProgramEditor* memo1, const QString& text) {
    QTest::keyClicks(memo1, text);
    QTest::keyClick(memo1, Qt::Key_Return);
  }
  static QString memo1_text(Program& program) { return program.window->memo1()->toPlainText(); }

 private slots:
  void initTestCase() { QApplication::setStyle(make_app_style()); }

  // A student clicks into AH, then chooses New: what they type next is the program.
  void new_gives_the_editor_the_keyboard_data() {
    QTest::addColumn<bool>("with_keys");
    QTest::newRow("menu clicked") << false;
    QTest::newRow("Alt, Down, Enter") << true;
  }
  void new_gives_the_editor_the_keyboard() {
    QFETCH(bool, with_keys);
    Program program;
    FieldEdit* ah = program.window->field(FieldId::e_a_h);
    ah->setFocus(Qt::MouseFocusReason);
    // QTRY waits until focus has really moved to AH before New is chosen.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ah));
    if (with_keys) {
      QTest::keyClick(ah, Qt::Key_Alt);
      QTRY_VERIFY(program.window->menuBar()->hasFocus());
      QTest::keyClick(program.window->menuBar(), Qt::Key_Down);
      QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
      // Return triggers the first item of the opened menu, which the test expects to be New.
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    } else {
      action(program, "New1")->trigger();
    }
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(program.window->memo1()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("MOV AL,5"));
    QCOMPARE(memo1_text(program), QStringLiteral("MOV AL,5"));
    // AH keeps 00, so none of the typed keys reached it.
    QCOMPARE(ah->text(), QStringLiteral("00"));
  }

  void ctrl_e_makes_a_locked_program_editable() {
    Program program;
    QAction* edit = action(program, "EditProgram1");
    QCOMPARE(edit->text(), QStringLiteral("Επεξεργασία προγράμματος"));
    QCOMPARE(edit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    action(program, "New1")->trigger();
    type_line(program.window->memo1(), QStringLiteral("MOV AL,5"));
    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    // A step locks the program editor.
    QVERIFY(program.window->memo1()->isReadOnly());

    program.window->field(FieldId::carry)->setFocus();
    // Ctrl+E is pressed while a flag field has focus; it still reaches the window's shortcut.
    QTest::keyClick(program.window.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!program.window->memo1()->isReadOnly());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(program.window->memo1()));
    // Unlocking keeps the step already taken: micro_step is still 1.
    QCOMPARE(program.emu.machine.form1.micro_step, 1);
    type_line(program.window->memo1(), QStringLiteral("INC AL"));
    // The newly typed second line is classified at once, as row 1.
    QCOMPARE(program.emu.machine.form1.instr_table[1][Column::instr_class], "INC_2");
  }

  // Backspace joins two lines; Enter refuses the joined line and erases it. Ctrl+Z brings
  // the text back, unclassified; again, the two lines; Ctrl+Shift+Z goes forward again.
  void undo_brings_back_what_enter_erased() {
    Program program;
    AlertCloser closer;
    action(program, "New1")->trigger();
    ProgramEditor* memo1 = program.window->memo1();
    memo1->setFocus();
    type_line(memo1, QStringLiteral("MOV AL,5"));
    type_line(memo1, QStringLiteral("INC AL"));
    QTest::keyClick(memo1, Qt::Key_Up);
    QTest::keyClick(memo1, Qt::Key_Home);
    // Backspace at the start of the second line joins it onto the first.
    QTest::keyClick(memo1, Qt::Key_Backspace);
    QCOMPARE(memo1_text(program), QStringLiteral("MOV AL,5INC AL\n"));
    QTest::keyClick(memo1, Qt::Key_Return);
    // Enter on the joined line raises exactly one alert, from TForm2.
    QCOMPARE(closer.seen(), QStringList{"TForm2"});
    QCOMPARE(memo1_text(program), QStringLiteral("\n"));

    QTest::keyClick(memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo1_text(program), QStringLiteral("MOV AL,5INC AL\n"));
    // The first undo brings the joined text back, but its row is not classified.
    QCOMPARE(program.emu.machine.form1.instr_table[0][Column::instr_class], "");
    QTest::keyClick(memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo1_text(program), QStringLiteral("MOV AL,5\nINC AL\n"));
    // Addresses 0100, 0102 and 0104: each of the two lines takes two bytes.
    QCOMPARE(program.window->memo2()->toPlainText(), QStringLiteral("0100\n0102\n0104"));
    QTest::keyClick(memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(memo1_text(program), QStringLiteral("MOV AL,5INC AL\n"));
    // Redo gives the joined text again without a second alert.
    QCOMPARE(closer.seen(), QStringList{"TForm2"});
  }

  void file_menu_exports_the_trace() {
    Program program;
    type_program(program, {"STC"});
    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trace.csv"));
    // The save dialog is answered with the temporary path, so the export writes there.
    program.host.answer_next_dialog_with(path.toStdString());
    program.window->findChild<QAction*>(QStringLiteral("ExportTrace1"))->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // The file starts with a UTF-8 byte order mark, then the header row.
    QVERIFY2(csv.startsWith("\xEF\xBB\xBF"
                            "call,line,address,"),
             csv.constData());
    QVERIFY2(csv.contains("\r\n1,0,0100,STC,1,"), csv.constData());
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::EditorAndMenusTest)
#include "editor_and_menus_test.moc"

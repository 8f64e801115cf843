// Window tests of the program editor a student expects: Ctrl+V enters a program through
// the core, a refused line says why under the alert's picture, the running line is marked
// in the editor and the address column, and Execute > "Επαναφορά δεδομένων" writes data.

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "gui/app_style.h"
#include "gui/drawings.h"
#include "gui/program_editor.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class ProgramEditorTest : public QObject {
  Q_OBJECT

 private:
  static QColor band_colour(QPlainTextEdit* edit, int line) {
    for (const QTextEdit::ExtraSelection& s : edit->extraSelections())
      if (s.cursor.blockNumber() == line) return s.format.background().color();
    return {};
  }

 private slots:
  void initTestCase() { QApplication::setStyle(make_app_style()); }

  // The clipboard text has lower case, a label and a space after the comma, so the paste must
  // normalise each line the way typing it and pressing Enter would.
  void ctrl_v_enters_each_line_as_enter_does() {
    Program program;
    AlertCloser closer;
    type_program(program, {});
    QApplication::clipboard()->setText(QStringLiteral("start: mov al, 1\nMOV AL,BX\njmp start\n"));
    ProgramEditor* memo1 = program.window->memo1();
    memo1->setFocus();
    QTest::keyClick(memo1, Qt::Key_V, Qt::ControlModifier);
    // For example "start: mov al, 1" comes back as "START: MOV AL,1", and the refused second line
    // stays in the text.
    QCOMPARE(memo1->toPlainText(), QStringLiteral("START: MOV AL,1\nMOV AL,BX\nJMP START\n"));
    // Row 2 classed as JMP1 shows that the line after the refused one was still entered.
    QCOMPARE(program.emu.machine.form1.instr_table[2][Column::instr_class], "JMP1");
    // QTRY waits until the alert closer has reported the single TForm2 alert that the refused line
    // raises.
    QTRY_COMPARE(closer.seen(), QStringList{QStringLiteral("TForm2")});
    // The status line counts lines from 1, and AL is 8 bits while BX is 16, which is why the sizes
    // differ.
    QCOMPARE(program.emu.machine.form1.status_line,
             "Γραμμή 2: Οι τελεστέοι έχουν διαφορετικό μέγεθος.");
    // caret_line counts from 0, so the caret is left on the refused MOV AL,BX.
    QCOMPARE(memo1->caret_line(), 1);
  }

  void a_syntax_alert_says_why_under_its_picture() {
    Program program;
    QString reason_shown;
    QSize size;
    QTimer poll;
    // The alert is modal and type_program does not return while it is open, so a 5 ms timer
    // inspects it from inside its event loop, notes its size and accepts it; other modal widgets
    // are ignored.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != QLatin1String("TForm2")) return;
      size = dialog->size();
      dialog->accept();
    });
    poll.start(5);
    type_program(program, {QStringLiteral("MOV AL,BX")});
    QTRY_VERIFY(size.isValid());
    // A height above kAlertSize shows that the alert grew to hold the reason under its picture.
    QVERIFY(size.height() > kAlertSize.height());
  }

  void the_running_line_is_marked_in_the_editor_and_the_address_column() {
    Program program;
    // The comment line is not an instruction, so after MOV AL,1 the running line moves from index
    // 0 straight to index 2.
    type_program(program, {QStringLiteral("MOV AL,1"), QStringLiteral("; a comment"),
                           QStringLiteral("INC AL")});
    program.window->refresh();
    QVERIFY(band_colour(program.window->memo1(), 0).isValid());
    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    // One click starts the instruction and further clicks finish it, until micro_step is back at
    // 0; the bound of 100 ends the loop even if it never gets there.
    for (int i = 0; i < 100 && program.emu.machine.form1.micro_step != 0; ++i)
      QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    program.window->refresh();
    QVERIFY(!band_colour(program.window->memo1(), 0).isValid());
    QVERIFY(band_colour(program.window->memo1(), 2).isValid());
    // The address column keeps one row per editor line, so its row 2 carries the same band.
    QVERIFY(band_colour(program.window->memo2(), 2).isValid());
  }

  // The editor shows where the keyboard is: an outline while it has the keyboard, none
  // without; its lines stay level with their addresses.
  void the_editor_is_outlined_while_it_has_the_keyboard() {
    Program program;
    type_program(program, {QStringLiteral("MOV AL,1"), QStringLiteral("INC AL")});
    ProgramEditor* memo1 = program.window->memo1();
    QPlainTextEdit* memo2 = program.window->memo2();
    const QColor outline = memo1->palette().color(QPalette::Highlight);
    // Samples the leftmost pixel halfway down a fresh grab, which is where an outline in the
    // highlight colour appears when the editor has the keyboard.
    const auto edge = [&] { return memo1->grab().toImage().pixelColor(0, memo1->height() / 2); };
    memo1->setFocus();
    QTRY_VERIFY(memo1->hasFocus());
    QCOMPARE(edge(), outline);
    program.window->field(FieldId::e_a_l)->setFocus();
    QTRY_VERIFY(!memo1->hasFocus());
    QVERIFY(edge() != outline);
    // Maps each block's caret rectangle to screen y, so the editor and the address column are
    // compared in one coordinate system although they sit at different places.
    const auto line_top = [](QPlainTextEdit* edit, int line) {
      QTextCursor cursor(edit->document()->findBlockByNumber(line));
      return edit->viewport()->mapToGlobal(edit->cursorRect(cursor).topLeft()).y();
    };
    QCOMPARE(line_top(memo1, 1), line_top(memo2, 1));
  }

  void reset_data_is_in_the_execute_menu() {
    Program program;
    // ORG 200 is read as hex, so DB 7 puts the byte 07 at 0x200.
    type_program(program, {QStringLiteral("ORG 200"), QStringLiteral("DB 7")});
    // Overwriting the cell gives the reset something to put back.
    program.emu.machine.form3.memory_cells.set(0x200, "00");
    auto* reset = program.window->findChild<QAction*>(QStringLiteral("ResetData1"));
    QVERIFY(reset != nullptr);
    QCOMPARE(reset->text(), QStringLiteral("Επαναφορά δεδομένων"));
    reset->trigger();
    QCOMPARE(std::string(program.emu.machine.form3.memory_cells.text(0x200)), "07");
  }
};

}  // namespace emu::gui::testing

// Creates the application and runs every slot in order; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(emu::gui::testing::ProgramEditorTest)
#include "program_editor_test.moc"

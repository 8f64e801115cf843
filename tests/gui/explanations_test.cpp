// Window tests: the narration panel, the machine-code column and the instruction help.

#include "gui/explanations.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "gui/code_column.h"
#include "gui/narration_panel.h"
#include "gui/presentation.h"
#include "gui/program_editor.h"
#include "gui/program_view.h"
#include "gui/settings.h"
#include "gui/workspace.h"
#include "window_fixture.h"

namespace emu::gui::testing {

// Each slot builds its own Program from the window fixture, so no slot sees the window or core
// state another one left behind.
class ExplanationsTest : public QObject {
  Q_OBJECT

 private:
  // Clicks the step picture `times` times. In narration_panel_follows_the_calls, two clicks add
  // exactly two narration rows.
  static void click_step(Program& program, int times) {
    for (int i = 0; i < times; ++i)
      QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
  }

 private slots:
  void code_column_shows_the_bytes_of_each_line_with_a_tooltip() {
    Program program;
    type_program(program, {"MOV AL,[0010]", "MOV BY[0010+BX],7"});
    // One view of the program: each line's address and bytes beside its text.
    CodeColumn* code = program.window->explanations()->code();
    QCOMPARE(code->parentWidget(), program.window->memo1()->parentWidget());
    // The addresses follow the byte counts. MOV AL,[0010] takes three bytes, so the next line
    // starts at 0103. The second line takes five bytes, which puts the empty third line at 0108.
    QCOMPARE(program.window->memo2()->toPlainText(), QStringLiteral("0100\n0103\n0108"));
    // The last entry is the empty line after the program, which has no bytes and so gives an empty
    // string.
    QCOMPARE(code->byte_lines(), QStringList({QStringLiteral("A0 10 00"),
                                              QStringLiteral("C6 87 10 00 07"), QString()}));
    // The code column must not be a tree of its own: the only tree widget in the window is the
    // narration's step list.
    QVERIFY(program.window->findChildren<QTreeWidget*>().size() == 1);  // the narration's only
    // Index 1 is MOV BY[0010+BX],7. Its tooltip must split the ModRM byte into its fields, where
    // mod 10 means a 16-bit displacement follows. It must also show that displacement low byte
    // first as 10 00, and the immediate 07.
    const QString tip = code->tooltip_of_line(1);
    QVERIFY2(tip.contains(QStringLiteral("C6")) &&
                 tip.contains(QStringLiteral("mod 10, reg 000, r/m 111")) &&
                 tip.contains(QStringLiteral("10 00 (0010)")) && tip.contains(QStringLiteral("07")),
             qPrintable(tip));
  }

  void narration_panel_follows_the_calls() {
    Program program;
    type_program(program, {"MOV AL,[0010]"});
    Explanations* e = program.window->explanations();
    QCOMPARE(e->narration()->steps()->topLevelItemCount(), 0);
    click_step(program, 2);
    QTreeWidget* steps = e->narration()->steps();
    QCOMPARE(steps->topLevelItemCount(), 2);
    // Column 2 holds the register transfer; column 1, checked below, holds the phase.
    QCOMPARE(steps->topLevelItem(0)->text(2), QStringLiteral("MAR ← IP"));
    QCOMPARE(steps->topLevelItem(1)->text(2), QStringLiteral("Address Bus ← MAR"));
    QCOMPARE(steps->topLevelItem(1)->text(1), QStringLiteral("ανάκληση"));
    QCOMPARE(e->narration()->instruction()->text(),
             QStringLiteral("MOV AL,[0010]: φέρνει στον AL το byte της διεύθυνσης 0010"));
    // The panel never makes the window grow, however long the instruction.
    const QSize size = program.window->size();
    // Twenty more clicks add rows beyond the tree's height, which is where a growing window would
    // show.
    click_step(program, 20);
    QCOMPARE(program.window->size(), size);
    // Reload1 empties the narration, back to the zero rows seen before any step.
    program.window->findChild<QAction*>(QStringLiteral("Reload1"))->trigger();
    QCOMPARE(steps->topLevelItemCount(), 0);
  }

  void view_menu_toggles_the_panels_and_help_lists_accepted_forms() {
    Program program;
    Explanations* e = program.window->explanations();
    QAction* code = program.window->findChild<QAction*>(QStringLiteral("show_code"));
    QVERIFY(code && code->isChecked());
    ProgramView* view = program.window->program_view();
    // Two triggers check the toggle in both directions, ending shown.
    code->trigger();
    QVERIFY(!view->code_shown());
    code->trigger();
    QVERIFY(view->code_shown());
    QCOMPARE(e->help_action()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    const QString html = instruction_help_html();
    QVERIFY(html.contains(QStringLiteral("MOV BL,[0010]")));
    QVERIFY(html.contains(QStringLiteral("JNE / JNZ")));
  }

  void hidden_panels_stay_hidden_at_the_next_start() {
    QTemporaryDir folder;
    keep_settings_in(folder.path());
    {
      Program program;
      Settings settings;
      program.window->presentation()->restore(settings);
      program.window->findChild<QAction*>(QStringLiteral("show_narration"))->trigger();
      QVERIFY(!program.window->workspace()->narration_shown());
      // The block ends the first Program before the second is made. Only the settings kept in the
      // folder carry the hidden narration across to the next start.
      program.window->close();
    }
    Program again;
    Settings settings;
    again.window->presentation()->restore(settings);
    QVERIFY(!again.window->workspace()->narration_shown());
    // The code column was never toggled, so it must still be shown: the stored state changes only
    // the panel that was hidden.
    QVERIFY(again.window->program_view()->code_shown());
  }

  // Writes docs/ screenshots when EMU8088_SCREENSHOT names a file: the window in the middle
  // of an instruction.
  void screenshot_mid_instruction() {
    const QByteArray path = qgetenv("EMU8088_SCREENSHOT");
    // Without the variable the slot is skipped rather than failed, so ordinary runs write no file.
    if (path.isEmpty()) QSKIP("EMU8088_SCREENSHOT not set");
    Program program;
    type_program(program, {"MOV AL,[0010+BX]", "ADD AL,5", "MOV [0020],AL", "JMP 0100"});
    program.window->resize(1280, 800);
    click_step(program, 29);
    // The wait lets the window paint its last step before grab() captures it.
    QTest::qWait(200);
    QVERIFY(program.window->grab().save(QString::fromLocal8Bit(path)));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::ExplanationsTest)
#include "explanations_test.moc"

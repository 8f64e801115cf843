// Window tests: an exercise opened beside the student's program, "Έλεγχος" (F6) that
// lists each case and changes nothing on screen, and predict mode in the narration panel.

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "cli/state_output.h"
#include "emulator/run_control.h"
#include "gui/command_binding.h"
#include "gui/exercise_panel.h"
#include "gui/predict_panel.h"
#include "gui/run_controls.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

constexpr const char* kExercise =
    "title Άθροισμα\n"
    "text Πρόσθεσε τα bytes 0200 και 0201 στον AL.\n"
    "case μικρά\n"
    "poke 0200 01 02\n"
    "program\n"
    "run-fast\n"
    "expect e_a_l 03\n"
    "case μεγάλα\n"
    "poke 0200 80 90\n"
    "program\n"
    "run-fast\n"
    "expect e_a_l 10\n";

QString write(const QTemporaryDir& dir, const char* name, const char* text) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
  return path;
}

}  // namespace

class ExerciseAndPredictTest : public QObject {
  Q_OBJECT

 private slots:
  void an_exercise_opens_beside_the_program_and_f6_lists_each_case() {
    Program program;
    QTemporaryDir dir;
    const QString path = write(dir, "sum.emx", kExercise);
    type_program(program, {"MOV AL,[0200]", "ADD AL,[0201]"});
    ExercisePanel* panel = program.window->exercise_panel();
    QVERIFY(panel->dock()->isHidden());
    QVERIFY(program.window->findChild<QAction*>(QStringLiteral("OpenExercise1")));
    panel->open_exercise(path);
    QVERIFY(!panel->dock()->isHidden());
    QCOMPARE(panel->title()->text(), QStringLiteral("Άθροισμα"));
    QCOMPARE(panel->statement()->text(),
             QStringLiteral("Πρόσθεσε τα bytes 0200 και 0201 στον AL."));
    // The program stays; the first case's presets are applied.
    QCOMPARE(program.emu.machine.form1.Memo1.lines.front(), std::string("MOV AL,[0200]"));
    QCOMPARE(program.emu.machine.form3.memory_cells.text(0x200), std::string_view("01"));

    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    const std::string before = cli::dump_json(program.emu);
    QTest::keyClick(program.window.get(), Qt::Key_F6);
    QCOMPARE(panel->results()->count(), 2);
    QCOMPARE(panel->results()->item(0)->text(), QStringLiteral("μικρά: σωστό"));
    QCOMPARE(panel->results()->item(1)->text(), QStringLiteral("μεγάλα: σωστό"));
    QCOMPARE(cli::dump_json(program.emu), before);
    QCOMPARE(program.window->field(FieldId::e_mar)->text(),
             QString::fromStdString(program.emu.machine.form1.text(FieldId::e_mar)));

    // The student changes the program (New asks about the edited one: Discard); the
    // first failed check is named.
    {
      DiscardAnswerer discard;
      type_program(program, {"MOV AL,[0201]"});
    }
    QTest::keyClick(program.window.get(), Qt::Key_F6);
    QCOMPARE(panel->results()->item(0)->text(),
             QStringLiteral("μικρά: λάθος: expect failed: e_a_l=02 (expected 03)"));
  }

  void a_bad_exercise_is_a_message_naming_its_line() {
    Program program;
    QTemporaryDir dir;
    const QString path = write(dir, "bad.emx", "title A\ncase a\nrun-fast\n");
    QString shown;
    QTimer::singleShot(50, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box->close();
      }
    });
    program.window->exercise_panel()->open_exercise(path);
    QVERIFY2(shown.contains(QStringLiteral("γραμμή 2")), qPrintable(shown));
    QVERIFY(!program.emu.exercise);
  }

  void predict_mode_asks_in_the_narration_panel_with_keys_one_to_four() {
    Program program;
    type_program(program, {"MOV AL,12"});
    PredictPanel* panel = program.window->predict_panel();
    QVERIFY(panel->isHidden());
    // Keys 1 to 4 are the command table's answer rows: nothing while no question is open.
    program.window->track_bar()->setFocus();
    QTest::keyClick(program.window.get(), Qt::Key_1);
    QCOMPARE(program.emu.machine.form1.micro_step, 0);
    QVERIFY(!panel->predict_action()->isChecked());
    QTest::keyClick(program.window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(program.emu.prediction.on);
    QVERIFY(panel->predict_action()->isChecked());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->question()->text(), QStringLiteral("Ποια μεταφορά γίνεται τώρα;"));
    const auto question = transfer_question(program.emu);
    QVERIFY(question);
    for (int k = 0; k < kPredictChoices; ++k)
      QVERIFY(panel->choice(k)->text().endsWith(
          QString::fromStdString(question->choices[static_cast<std::size_t>(k)])));
    // A digit typed into the program editor is the editor's.
    program.window->memo1()->setFocus();
    QTest::keyClick(program.window->memo1(), Qt::Key_1);
    QCOMPARE(program.emu.machine.form1.micro_step, 0);
    QCOMPARE(program.emu.machine.form1.Memo1.lines.at(1), std::string("1"));
    QTest::keyClick(program.window->memo1(), Qt::Key_Backspace);
    // Keys 1 to 4 answer while no field is being typed into.
    program.window->track_bar()->setFocus();
    QTest::keyClick(program.window.get(), static_cast<Qt::Key>(Qt::Key_1 + question->right));
    QCOMPARE(program.emu.machine.form1.micro_step, 1);
    QCOMPARE(panel->verdict()->text(), QStringLiteral("Σωστά!"));
    QCOMPARE(panel->score()->text(), QStringLiteral("σωστές 1 από 1"));
    // A click on a wrong choice says the right one.
    const auto second = transfer_question(program.emu);
    const int wrong = (second->right + 1) % kPredictChoices;
    panel->choice(wrong)->click();
    QCOMPARE(panel->verdict()->text(),
             QStringLiteral("Λάθος: σωστό ήταν το ") +
                 QString::fromStdString(second->choices[static_cast<std::size_t>(second->right)]));
    QCOMPARE(panel->score()->text(), QStringLiteral("σωστές 1 από 2"));
    // The value question: typed, checked as hex, and the instruction step performed.
    QVERIFY(panel->value_edit()->isVisible());
    panel->value_edit()->setFocus();
    // The core checks the typed value; one that is no hex number stays to be mended.
    QTest::keyClicks(panel->value_edit(), QStringLiteral("zz"));
    QTest::keyClick(panel->value_edit(), Qt::Key_Return);
    QCOMPARE(panel->verdict()->text(), QStringLiteral("Λάθος δεκαεξαδικός αριθμός."));
    QCOMPARE(panel->value_edit()->text(), QStringLiteral("zz"));
    QCOMPARE(program.emu.machine.form1.micro_step, 2);
    panel->value_edit()->clear();
    QTest::keyClicks(panel->value_edit(), QStringLiteral("12"));
    QTest::keyClick(panel->value_edit(), Qt::Key_Return);
    QCOMPARE(program.emu.machine.form1.micro_step, 0);
    QCOMPARE(panel->score()->text(), QStringLiteral("σωστές 2 από 3"));
    QCOMPARE(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("12"));
    QTest::keyClick(program.window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!program.emu.prediction.on);
    QVERIFY(!panel->predict_action()->isChecked());
    QVERIFY(panel->isHidden());
    // The menu entry's check mark is the core's, however the mode was turned on.
    program.window->call([&] { set_predict(program.emu, true); });
    QVERIFY(panel->predict_action()->isChecked());
    QVERIFY(panel->isVisible());
  }

  // The window gives the table's rows: each answer key is bound to its row and enabled
  // exactly when the core says a question is open.
  void the_answer_keys_follow_the_command_tables_rows() {
    Program program;
    type_program(program, {"STC"});
    QList<QAction*> answers;
    for (QAction* action : program.window->findChildren<QAction*>())
      if (bound_command(action).starts_with("answer-")) answers << action;
    QCOMPARE(answers.size(), kPredictChoices);
    for (QAction* action : answers) {
      QCOMPARE(action->shortcut(), command_keys(bound_command(action)).value(0));
      QVERIFY(!action->isEnabled());
    }
    QTest::keyClick(program.window.get(), Qt::Key_P, Qt::ControlModifier);
    for (QAction* action : answers) QVERIFY(action->isEnabled());
    program.window->track_bar()->setFocus();
    QTest::keyClick(program.window.get(), Qt::Key_4);
    QCOMPARE(program.emu.prediction.asked, 1);
    // STC ends the program: no question, no answer key.
    program.window->call([&] { instruction_step(program.emu); });
    for (QAction* action : answers) QVERIFY(!action->isEnabled());
    QTest::keyClick(program.window.get(), Qt::Key_4);
    QCOMPARE(program.emu.prediction.asked, 1);
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::ExerciseAndPredictTest)
#include "exercise_and_predict_test.moc"

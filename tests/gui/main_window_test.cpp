// Window tests: the desktop program shows the core's state and calls its handlers.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "animation/player.h"
#include "gui/datapath_view.h"
#include "gui/drawings.h"
#include "gui/memory_dialog.h"
#include "gui/presentation.h"
#include "gui/program_editor.h"
#include "scene/themes.h"
#include "window_fixture.h"

namespace emu::gui::testing {

// Each private slot is a Qt Test case, and a slot ending in _data fills the rows that its
// same-named test reads back with QFETCH, so that test runs once per row; every test builds its
// own Program and checks the window against the core held in program.emu.machine.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Types into a field as the user does, then moves the focus on with Tab.
  static void type_and_leave(MainWindow& window, FieldId id, const QString& text) {
    // Giving focus and then selecting all makes the typed text replace the whole old value, as a
    // click followed by typing would.
    FieldEdit* edit = window.field(id);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    // An empty value cannot be typed as keys, so Backspace over the full selection clears the
    // field instead.
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, text);
    // Tab moves the focus away, which is the leaving that the callers check for; processEvents
    // then lets queued focus and alert events run before the caller looks at the result.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }

 private slots:
  // The program editor takes the keyboard at start and after New, Open and
  // "Επεξεργασία προγράμματος", wherever it was before.
  void the_editor_takes_the_focus_data() {
    // An empty command is the start-up row, where no action is triggered; the other strings are
    // QAction object names found with findChild.
    QTest::addColumn<QString>("command");
    QTest::newRow("start-up") << QString();
    QTest::newRow("New") << QStringLiteral("New1");
    QTest::newRow("Open") << QStringLiteral("Open1");
    QTest::newRow("edit program") << QStringLiteral("EditProgram1");
  }

  void the_editor_takes_the_focus() {
    QFETCH(QString, command);
    // The folder and the file written into it are removed when folder goes out of scope at the end
    // of the test.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("program.txt"));
    {
      // The inner scope closes the file before any command reads it, so the bytes are on disk by
      // then.
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write("0100 CLC\r\n0101 \r\n");
    }
    Program program;
    if (!command.isEmpty()) {
      // QTRY_COMPARE polls while the event loop runs, since focus arrives through events after the
      // window is shown.
      QTRY_COMPARE(QApplication::focusWidget(), program.window->memo1());
      // The focus is first moved to a register field so that the final check proves the command
      // itself brought it back to the editor.
      program.window->field(FieldId::e_a_h)->setFocus(Qt::MouseFocusReason);
      QTRY_COMPARE(QApplication::focusWidget(), program.window->field(FieldId::e_a_h));
      // A dialog opened by the command is answered with the file's path; the answer is set back to
      // nullopt right after the trigger, so no later dialog receives it.
      program.host.answer_next_dialog_with(file.toStdString());
      program.window->findChild<QAction*>(command)->trigger();
      program.host.answer_next_dialog_with(std::nullopt);
    }
    QTRY_COMPARE(QApplication::focusWidget(), program.window->memo1());
  }

  void start_up_shows_the_core_texts() {
    Program program;
    MainWindow& w = *program.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Emulator 8088"));
    QCOMPARE(w.field(FieldId::e_a_h)->text(), QStringLiteral("00"));
    QCOMPARE(w.field(FieldId::e_di)->text(), QStringLiteral("0000"));
    QCOMPARE(w.field(FieldId::carry)->text(), QStringLiteral("0"));
    QCOMPARE(w.field(FieldId::parity)->text(), QStringLiteral("0"));
    // IP starts empty rather than 0000, unlike the other word registers checked above.
    QCOMPARE(w.field(FieldId::e_ip)->text(), QString());
    // memo2 holds the address column, which at start has only the first address, 0100.
    QCOMPARE(w.memo2()->toPlainText(), QStringLiteral("0100"));
    // Label and slider go together as value divided by 1000: 2000 shows 2, as 200 shows 0.2 and
    // 1400 shows 1.4 in the speed test.
    QCOMPARE(w.label1()->text(), QStringLiteral("2"));
    QCOMPARE(w.track_bar()->value(), 2000);
    QVERIFY(w.memo1()->isReadOnly());
    QVERIFY(w.field(FieldId::parity)->isReadOnly());
    QVERIFY(w.field(FieldId::e_mar)->isReadOnly());
    QVERIFY(!w.field(FieldId::e_b_l)->isReadOnly());
    QVERIFY(w.field(FieldId::e_ip)->font().bold());
    QVERIFY(!w.field(FieldId::e_a_h)->font().bold());
    // The MAR field's geometry is compared in exact pixels, so moving or resizing it breaks this
    // check.
    QCOMPARE(w.field(FieldId::e_mar)->geometry(), QRect(48, 392, 89, 22));
    QVERIFY(!w.timer1().isActive());
    QVERIFY(!w.timer2().isActive());
    QCOMPARE(w.step_picture()->toolTip(), QStringLiteral("Βηματική Εκτέλεση"));
    QCOMPARE(w.run_picture()->toolTip(), QStringLiteral("Συνεχής Εκτέλεση"));
    // kPictureCount bounds the loop, so every picture id is checked to start unlit.
    for (std::size_t i = 0; i < kPictureCount; ++i)
      QVERIFY(!w.datapath()->highlighted(static_cast<PictureId>(i)));
  }

  void register_fields_normalise_or_refuse_on_leaving_data() {
    // The field id is stored as an int in each row and cast back to FieldId in the test.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("alert");
    const auto row = [](const char* name, FieldId id, const char* typed, const char* shown,
                        bool alert) {
      QTest::newRow(name) << static_cast<int>(id) << QString::fromLatin1(typed)
                          << QString::fromLatin1(shown) << alert;
    };
    // A byte field pads to two digits and a word field to four, as 7 becomes 07 and ABC becomes
    // 0ABC; lower-case hex, a value longer than the field or an empty one is refused, the field
    // falls back to zeros and the TForm6 alert is expected.
    row("byte padded", FieldId::e_a_l, "7", "07", false);
    row("byte kept", FieldId::e_a_l, "7F", "7F", false);
    row("lower case refused", FieldId::e_a_l, "7f", "00", true);
    row("word padded", FieldId::e_si, "ABC", "0ABC", false);
    row("word too long", FieldId::e_si, "12345", "0000", true);
    row("empty refused", FieldId::e_b_l, "", "00", true);
  }
  void register_fields_normalise_or_refuse_on_leaving() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, alert);
    Program program;
    // closer.seen() is compared below with the class names of the alerts expected during the test.
    AlertCloser closer;
    const auto id = static_cast<FieldId>(field);
    FieldEdit* edit = program.window->field(id);
    type_and_leave(*program.window, id, typed);
    // QTRY is used because the normalised text may appear only after the leave events are handled.
    QTRY_COMPARE(edit->text(), shown);
    // The core's text must equal the widget's, so the normalised value reaches the core and not
    // only the screen.
    QCOMPARE(QString::fromStdString(program.emu.machine.form1.text(id)), shown);
    QCOMPARE(closer.seen(), alert ? QStringList{"TForm6"} : QStringList{});
    // A refused value takes the focus back, so the student types it again.
    if (alert) QTRY_COMPARE(program.window->focusWidget(), static_cast<QWidget*>(edit));
  }

  void typed_lines_are_assembled_on_enter() {
    Program program;
    AlertCloser closer;
    type_program(program, {"MOV AX,1234", "ADD AX,BX"});
    ProgramEditor* memo1 = program.window->memo1();
    QVERIFY(!memo1->isReadOnly());
    // Once a line is assembled, IP shows the start address 0100.
    QCOMPARE(program.window->field(FieldId::e_ip)->text(), QStringLiteral("0100"));
    // Each line ends with a newline because Enter was pressed after it.
    QCOMPARE(memo1->toPlainText(), QStringLiteral("MOV AX,1234\nADD AX,BX\n"));
    // The caret waits on the empty third line, index 2, for the next instruction.
    QCOMPARE(memo1->caret_line(), 2);
    // Addresses follow instruction lengths: MOV AX,1234 takes three bytes, so 0100 becomes 0103,
    // and ADD AX,BX takes two, giving 0105 for the empty line.
    QCOMPARE(program.window->memo2()->toPlainText(), QStringLiteral("0100\n0103\n0105"));
    // Row i of instr_table belongs to editor line i.
    QCOMPARE(program.emu.machine.form1.instr_table[0][Column::instr_class], "MOV_6");
    QCOMPARE(program.emu.machine.form1.instr_table[1][Column::instr_class], "ADD_4");
    QVERIFY(closer.seen().isEmpty());
  }

  void a_refused_line_shows_the_syntax_alert_and_is_erased() {
    Program program;
    AlertCloser closer;
    type_program(program, {"MOV AX,1234", "MOV AX,BXQ"});
    QCOMPARE(closer.seen(), QStringList{"TForm2"});
    ProgramEditor* memo1 = program.window->memo1();
    // Only the accepted first line remains; the refused text is removed from the editor.
    QCOMPARE(memo1->toPlainText(), QStringLiteral("MOV AX,1234\n"));
    // The caret stays on the erased line, which keeps its address.
    QCOMPARE(memo1->caret_line(), 1);
    // 0103 stays in the address column because the erased line keeps its address.
    QCOMPARE(program.window->memo2()->toPlainText(), QStringLiteral("0100\n0103"));
    // Typed again in place, the line is taken.
    QTest::keyClicks(memo1, QStringLiteral("MOV AX,BX"));
    QTest::keyClick(memo1, Qt::Key_Return);
    QCOMPARE(program.emu.machine.form1.instr_table[1][Column::instr_class], "MOV_4");
    // Still a single TForm2, so the corrected line raised no further alert.
    QCOMPARE(closer.seen(), QStringList{"TForm2"});
  }

  void a_step_click_moves_values_and_lights_the_path() {
    Program program;
    AlertCloser closer;
    type_program(program, {"MOV AX,1234"});
    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    // Step 1: IP into MAR, with the mar1 animation on Timer1.
    QCOMPARE(program.window->field(FieldId::e_mar)->text(), QStringLiteral("0100"));
    // While a step is under way the editor and the register fields are locked.
    QVERIFY(program.window->memo1()->isReadOnly());
    QVERIFY(program.window->field(FieldId::e_a_h)->isReadOnly());
    QVERIFY(program.window->timer1().isActive());
    // QTRY is used because the highlights arrive with Timer1's ticks, not with the click itself.
    QTRY_VERIFY(program.window->datapath()->highlighted(PictureId::im_ip));
    QTRY_VERIFY(program.window->datapath()->highlighted(PictureId::im_mar));
    // Clicking on before the animation ends cuts it and performs the next step.
    for (int i = 0; i < 40 && program.emu.machine.form1.text(FieldId::e_a_l) != "34"; ++i)
      QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    // MOV AX,1234 leaves the high byte 12 in AH and the low byte 34 in AL.
    QCOMPARE(program.window->field(FieldId::e_a_h)->text(), QStringLiteral("12"));
    QCOMPARE(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("34"));
    QVERIFY(closer.seen().isEmpty());
  }

  // An ALU step lights the mark with its operation's symbol, and CALL's step that takes
  // IP lights IP's arrow to the internal data bus; when the animation is over the place
  // shows nothing of it. With EMU8088_SCREENSHOTS set to a folder, the window is saved
  // at that moment in each theme (alu-NAME-THEME-scale-S.png).
  void a_step_lights_its_new_picture_data() {
    QTest::addColumn<QStringList>("program_lines");
    QTest::addColumn<int>("animation");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* name, const QStringList& lines, AnimationId animation, int ticks,
                        PictureId picture) {
      // The row name is also kept as its own column, for use in the screenshot file name.
      QTest::newRow(name) << lines << int(animation) << ticks << int(picture)
                          << QString::fromLatin1(name);
    };
    // Each row gives the program, the animation to step until, how many ticks to run by hand and
    // the picture those ticks must light.
    row("and", {"AND AL,BL"}, AnimationId::alu_and, 1, PictureId::alu_and);
    row("shl-by-cl", {"SHL AX,CL"}, AnimationId::alu_shl, 1, PictureId::alu_shl);
    row("mul", {"MUL BL"}, AnimationId::alu_mul, 1, PictureId::alu_mul);
    // The second tick of mdr2 lights the arrow from IP.
    row("call", {"CALL 0100"}, AnimationId::mdr2, 2, PictureId::im_from_ip_data);
  }
  void a_step_lights_its_new_picture() {
    QFETCH(QStringList, program_lines);
    QFETCH(int, animation);
    QFETCH(int, ticks);
    QFETCH(int, picture);
    QFETCH(QString, name);
    Program program;
    AlertCloser closer;
    TForm1& form = program.emu.machine.form1;
    type_program(program, program_lines);
    // Values that show on the fields: AL 11, BL 05, a shift by CL of 3.
    form.set(FieldId::e_a_l, "11");
    form.set(FieldId::e_b_l, "05");
    form.set(FieldId::e_c_l, "03");
    // form.set writes only to the core, so refresh is needed to show the values in the widgets.
    program.window->refresh();
    // Stepping stops when the core starts the wanted animation, or after 60 clicks, which the next
    // check then fails.
    for (int i = 0; i < 60 && form.animation != AnimationId(animation); ++i)
      QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    QCOMPARE(int(form.animation), animation);
    // The moment held: the animation's ticks by hand, its timer off.
    form.Timer1.set_enabled(false);
    for (int i = 0; i < ticks; ++i) animation_tick(form);
    program.window->refresh();
    DatapathView& view = *program.window->datapath();
    const auto id = PictureId(picture);
    QVERIFY(view.highlighted(id));
    // The picture's scene rectangle is mapped to view pixels, so only that place is grabbed and
    // compared.
    const QRect place = view.map(scene::picture(id).rect);
    // Greyscale lets lit and unlit be compared by brightness alone.
    const QImage lit = view.grab(place).toImage().convertToFormat(QImage::Format_Grayscale8);
    if (const QByteArray folder = qgetenv("EMU8088_SCREENSHOTS"); !folder.isEmpty()) {
      // An unset QT_SCALE_FACTOR is written as scale 1 in the file name.
      const QString scale = QString::fromLatin1(qgetenv("QT_SCALE_FACTOR"));
      for (const char* theme : {"light", "dark"}) {
        program.window->presentation()->set_theme(QString::fromLatin1(theme));
        // qWait gives the window time to repaint in the new theme before the grab.
        QTest::qWait(200);
        const QString file = QStringLiteral("%1/alu-%2-%3-scale-%4.png")
                                 .arg(QString::fromLocal8Bit(folder), name,
                                      QString::fromLatin1(theme),
                                      scale.isEmpty() ? QStringLiteral("1") : scale);
        // grabWindow(0) grabs the whole screen, so the saved image is what the screen shows at
        // that moment.
        QVERIFY(program.window->screen()->grabWindow(0).save(file));
      }
      // The light theme is set back so the unlit grab below uses the same theme as the lit one.
      program.window->presentation()->set_theme(QStringLiteral("light"));
    }
    // Stopping the animation is what must clear the highlight, which the next two checks confirm.
    stop_animation(form);
    program.window->refresh();
    QVERIFY(!view.highlighted(id));
    const QImage unlit = view.grab(place).toImage().convertToFormat(QImage::Format_Grayscale8);
    // A pixel counts as changed when its grey level moves by 60 or more out of 255.
    int differing = 0;
    for (int y = 0; y < lit.height(); ++y)
      for (int x = 0; x < lit.width(); ++x)
        if (qAbs(qGray(lit.pixel(x, y)) - qGray(unlit.pixel(x, y))) >= 60) ++differing;
    // At least a fifth of the place must change: a 50 by 20 place needs 200 of its 1000 pixels,
    // and multiplying keeps the test free of integer division.
    QVERIFY(differing * 5 >= lit.width() * lit.height());
    QVERIFY(closer.seen().isEmpty());
  }

  void the_run_picture_steps_on_timer2() {
    Program program;
    type_program(program, {"MOV AX,1234"});
    // The slider value is Timer2's interval in milliseconds, so 200 means one step each 0.2 s.
    program.window->track_bar()->setValue(200);
    QTest::mouseClick(program.window->run_picture(), Qt::LeftButton);
    QVERIFY(program.window->timer2().isActive());
    QCOMPARE(program.window->timer2().interval(), 200);
    // The 10 s limit leaves room for all the steps and their animations at this speed.
    QTRY_COMPARE_WITH_TIMEOUT(program.window->field(FieldId::e_a_l)->text(), QStringLiteral("34"),
                              10000);
  }

  void a_flag_field_keeps_only_zero_or_one() {
    Program program;
    FieldEdit* carry = program.window->field(FieldId::carry);
    carry->setFocus();
    carry->selectAll();
    // Typing 1 over the selection keeps it; 5 typed after it makes 15, which is not 0 or 1, so the
    // field turns to 0 with the 0 selected for the next key, and the core holds 0 too.
    QTest::keyClicks(carry, QStringLiteral("1"));
    QCOMPARE(carry->text(), QStringLiteral("1"));
    QTest::keyClicks(carry, QStringLiteral("5"));
    QCOMPARE(carry->text(), QStringLiteral("0"));
    QCOMPARE(carry->selectedText(), QStringLiteral("0"));
    QCOMPARE(program.emu.machine.form1.text(FieldId::carry), "0");
  }

  void a_step_click_first_ends_the_register_edit() {
    Program program;
    AlertCloser closer;
    FieldEdit* edit = program.window->field(FieldId::e_c_h);
    edit->setFocus();
    edit->selectAll();
    // The field is not left, so 9 is still not normalised when the step is clicked.
    QTest::keyClicks(edit, QStringLiteral("9"));
    // The click must finish the edit first, padding 9 to 09 and storing it in the core, before the
    // step runs.
    QTest::mouseClick(program.window->step_picture(), Qt::LeftButton);
    QCOMPARE(program.emu.machine.form1.text(FieldId::e_c_h), "09");
    QCOMPARE(edit->text(), QStringLiteral("09"));
  }

  void the_speed_control_sets_label_and_timers() {
    Program program;
    program.window->track_bar()->setValue(200);
    QCOMPARE(program.window->label1()->text(), QStringLiteral("0.2"));
    // One slider value sets both core timers: Timer2 takes the value itself, while Timer1 gets a
    // much shorter animation interval.
    QCOMPARE(program.emu.machine.form1.Timer1.interval_ms(), 13);
    QCOMPARE(program.emu.machine.form1.Timer2.interval_ms(), 200);
    program.window->track_bar()->setValue(1400);
    QCOMPARE(program.window->label1()->text(), QStringLiteral("1.4"));
  }

  void core_timers_drive_real_timers_and_ticks_light_pictures() {
    Program program;
    TForm1& form = program.emu.machine.form1;
    // The animation is started in the core alone; refresh makes the window's real timer follow
    // Timer1's enabled state and interval.
    start_animation(form, AnimationId::mar1);
    form.Timer1.set_enabled(true);
    program.window->refresh();
    QVERIFY(program.window->timer1().isActive());
    QCOMPARE(program.window->timer1().interval(), 150);
    // The first tick of mar1 lights IP.
    QTRY_VERIFY(program.window->datapath()->highlighted(PictureId::im_ip));
    // The window's highlight mirrors the core's highlighted flag for the same picture.
    QVERIFY(form.picture(PictureId::im_ip).highlighted);
    // The final tick stops the animation timer.
    QTRY_VERIFY_WITH_TIMEOUT(!program.window->timer1().isActive(), 5000);
    QVERIFY(!program.window->datapath()->highlighted(PictureId::im_ip));
  }

  void the_memory_window_shows_and_writes_memory() {
    Program program;
    AlertCloser closer;
    program.emu.machine.form3.memory_cells.set(0x0010, "41");
    program.emu.machine.form3.memory_cells.set(0x0105, "7E");
    QStringList seen;
    // The dialog runs modally and blocks the click below, so all checks inside it run from this
    // callback.
    when_modal_opens([&](QDialog* dialog) {
      auto* memory = static_cast<MemoryDialog*>(dialog);
      QTableWidget* grid = memory->grid();
      // With start 0000, row 2 begins at 0010, column 1 holds that byte, 41, and column 17 shows
      // it as the character A.
      seen << memory->windowTitle() << grid->item(2, 0)->text() << grid->item(2, 1)->text()
           << grid->item(2, 17)->text().left(1);
      // A new start address.
      QLineEdit* edit1 = memory->edit1();
      edit1->selectAll();
      QTest::keyClicks(edit1, QStringLiteral("0100"));
      QTest::keyClick(edit1, Qt::Key_Return);
      // Column c, counting from 1, holds the byte at the row's address plus c minus 1, so 0105
      // with 7E lands in row 1, column 6 once the start is 0100.
      seen << grid->item(1, 0)->text() << grid->item(1, 6)->text();
      // Cells typed in place are written back on Enter; a bad one is refused.
      grid->item(1, 1)->setText(QStringLiteral("5"));
      grid->item(1, 2)->setText(QStringLiteral("ab"));
      QTest::keyClick(grid, Qt::Key_Return);
      // 5 is padded to 05 and written; lower-case ab is refused, shown as 00 and raises the TForm6
      // alert.
      seen << grid->item(1, 1)->text() << grid->item(1, 2)->text();
    });
    QTest::mouseClick(program.window->memory_picture(), Qt::LeftButton);
    QCOMPARE(seen, (QStringList{"Μνήμη 8088", "0010", "41", "A", "0100", "7E", "05", "00"}));
    QCOMPARE(std::string(program.emu.machine.form3.memory_cells.text(0x0100)), "05");
    QCOMPARE(std::string(program.emu.machine.form3.memory_cells.text(0x0101)), "00");
    QCOMPARE(closer.seen(), QStringList{"TForm6"});
    // The core marks the memory window hidden again once the dialog has closed.
    QVERIFY(!program.emu.machine.form3.visible);
  }

  void a_wrong_start_address_shows_its_alert() {
    Program program;
    AlertCloser closer;
    QString start;
    when_modal_opens([&](QDialog* dialog) {
      QLineEdit* edit1 = static_cast<MemoryDialog*>(dialog)->edit1();
      edit1->selectAll();
      QTest::keyClicks(edit1, QStringLiteral("XYZ"));
      QTest::keyClick(edit1, Qt::Key_Return);
      start = edit1->text();
    });
    // N3 opens the same memory window from the menu.
    program.window->findChild<QAction*>(QStringLiteral("N3"))->trigger();
    // A refused start address falls back to 0000 and raises TForm5 rather than TForm6.
    QCOMPARE(start, QStringLiteral("0000"));
    QCOMPARE(closer.seen(), QStringList{"TForm5"});
  }

  void menu_commands_clear_and_unlock_registers() {
    Program program;
    // Every register field is locked in the core, so the later check shows that N6 alone unlocks
    // them.
    for (FieldId id : kRegisterFields) program.emu.machine.form1.field(id).read_only = true;
    program.emu.machine.form1.set(FieldId::e_b_l, "12");
    program.window->refresh();
    QVERIFY(program.window->field(FieldId::e_b_l)->isReadOnly());
    // N5 clears the register values, turning 12 into 00.
    program.window->findChild<QAction*>(QStringLiteral("N5"))->trigger();
    QCOMPARE(program.window->field(FieldId::e_b_l)->text(), QStringLiteral("00"));
    program.window->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    QVERIFY(!program.window->field(FieldId::e_b_l)->isReadOnly());
  }

  void red_marks_are_mirrored() {
    Program program;
    program.emu.machine.form1.field(FieldId::carry).font = Colour::red;
    program.emu.machine.form1.field(FieldId::e_mdr).background = Colour::red;
    program.window->refresh();
    // A red font in the core becomes the theme's red_text on the Text role, and a red background
    // becomes the theme's red on the Base role.
    QCOMPARE(program.window->field(FieldId::carry)->palette().color(QPalette::Text),
             to_qcolor(scene::theme("light").red_text));
    QCOMPARE(program.window->field(FieldId::e_mdr)->palette().color(QPalette::Base),
             to_qcolor(scene::theme("light").red));
  }
};

}  // namespace emu::gui::testing

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(emu::gui::testing::MainWindowTest)
#include "main_window_test.moc"

// Safe work in the desktop program: the question before New, Open and Exit throw edits
// away, the recovery copy after a crash, the title, recent files and dropped files.

#include "gui/safekeeping.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "gui/program_editor.h"
#include "gui/recovery.h"
#include "gui/settings.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

// Answers every modal window that opens while it lives: the save question with `answer`,
// any other question with Yes, a file dialog with Cancel (noted).
class Answerer {
 public:
  // Commands that show a modal window block in that window's event loop, so a 5 ms timer answers
  // from inside it for as long as the Answerer lives.
  explicit Answerer(QString answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { respond(); });
    poll_.start(5);
  }
  // Each tick that finds a file dialog or a message box adds one, so a count of 1 holds only when
  // the first answer closes the window.
  int file_dialogs = 0;
  int questions = 0;

 private:
  void respond() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      ++file_dialogs;
      dialog->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      ++questions;
      const bool save_question = box->objectName() == QLatin1String("save_changes");
      // The save question gets the button whose object name is the answer ("save", "discard" or
      // "cancel"); any other box gets its default button, or else its first; static_cast gives
      // both branches one type.
      QAbstractButton* button = save_question ? box->findChild<QAbstractButton*>(answer_)
                                : box->defaultButton()
                                    ? static_cast<QAbstractButton*>(box->defaultButton())
                                    : box->buttons().first();
      // When no button matches, nothing is clicked and the next tick tries, and counts, again.
      if (button) button->click();
    }
  }

  QString answer_;
  QTimer poll_;
};

// Answers the message boxes that open while it lives with its replies in turn, then no
// more: a button by its object name, or "Esc" for the Escape key. Notes each box's text.
class Replies {
 public:
  // Starts the same 5 ms polling as Answerer, with the replies consumed in order.
  explicit Replies(QStringList replies) : replies_(std::move(replies)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { respond(); });
    poll_.start(5);
  }
  QStringList texts;

 private:
  void respond() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box is answered once: it is skipped if it was already answered, is not yet visible, or no
    // replies are left, in which case later boxes stay open.
    if (!box || box == answered_ || !box->isVisible() || replies_.isEmpty()) return;
    answered_ = box;
    texts << box->text();
    const QString reply = replies_.takeFirst();
    // "Esc" presses Escape; an object name that matches no button also falls back to Escape.
    if (reply == QLatin1String("Esc"))
      QTest::keyClick(box, Qt::Key_Escape);
    else if (auto* button = box->findChild<QAbstractButton*>(reply))
      button->click();
    else
      QTest::keyClick(box, Qt::Key_Escape);
  }

  QStringList replies_;
  // A QPointer becomes null once the box is destroyed, so a later box that reuses the same address
  // is not taken for the one already answered.
  QPointer<QMessageBox> answered_;
  QTimer poll_;
};

// Full paths of the recovery-*.txt files in folder; empty when there are none, or when the folder
// does not exist.
QStringList copies_in(const QString& folder) {
  QStringList copies;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("recovery-*.txt")}))
    copies << QDir(folder).filePath(name);
  return copies;
}

// What the system sends when the user presses Alt+F4 or the title bar's close button.
void close_from_window_manager(QWidget& window) {
  QCloseEvent close;
  // Sent to the QWindow rather than to the widget, so Qt's own route from a platform close to the
  // widget is taken; processEvents lets what that queues run.
  QApplication::sendEvent(window.windowHandle(), &close);
  QCoreApplication::processEvents();
}

}  // namespace

class SafekeepingTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder serves the whole run; cleanup() removes the program file and the recovery
  // folder after each case.
  QTemporaryDir temp_;
  QString data() const { return temp_.filePath(QStringLiteral("data")); }
  QString program_file() const { return temp_.filePath(QStringLiteral("program.txt")); }

  // New is run through file_command, and the text is typed without Return, so the line stays
  // unentered; processEvents lets queued handlers run before callers check modified, the title or
  // the copies.
  static void new_and_type(Program& program, const QString& text) {
    program.window->file_command(FileCommand::new_program);
    ProgramEditor* editor = program.window->memo1();
    editor->setFocus();
    QTest::keyClicks(editor, text);
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() {
    name_application();
    // Settings, including the recent files, are kept in the temporary folder.
    keep_settings_in(temp_.filePath(QStringLiteral("settings")));
  }

  void cleanup() {
    QFile::remove(program_file());
    QDir(data()).removeRecursively();
  }

  // Per row: the command's object name, the button pressed in the save question, whether the
  // program file exists afterwards, whether the typed line is still in the editor, how many file
  // dialogs followed, and whether the window closed.
  void the_three_answers_for_new_open_and_exit_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("program_kept");  // the typed line still in the editor
    QTest::addColumn<int>("file_dialogs");   // the open dialog that follows
    QTest::addColumn<bool>("closed");
    const QString s = QStringLiteral("save"), d = QStringLiteral("discard"),
                  c = QStringLiteral("cancel");
    // New clears the editor after Save or Discard, and only Cancel keeps the line.
    QTest::newRow("New, save") << "New1" << s << true << false << 0 << false;
    QTest::newRow("New, discard") << "New1" << d << false << false << 0 << false;
    QTest::newRow("New, cancel") << "New1" << c << false << true << 0 << false;
    // Open goes on to its own file dialog after Save or Discard, which the Answerer rejects;
    // Cancel stops before that dialog.
    QTest::newRow("Open, save") << "Open1" << s << true << true << 1 << false;
    QTest::newRow("Open, discard") << "Open1" << d << false << true << 1 << false;
    QTest::newRow("Open, cancel") << "Open1" << c << false << true << 0 << false;
    // Exit as N1 closes the window after Save or Discard and leaves the editor as it was; Cancel
    // keeps the window open.
    QTest::newRow("Exit, save") << "N1" << s << true << true << 0 << true;
    QTest::newRow("Exit, discard") << "N1" << d << false << true << 0 << true;
    QTest::newRow("Exit, cancel") << "N1" << c << false << true << 0 << false;
  }

  void the_three_answers_for_new_open_and_exit() {
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(bool, program_kept);
    QFETCH(int, file_dialogs);
    QFETCH(bool, closed);
    Program program;
    // The Safekeeping lives for the whole case, so its question and recovery copy are active for
    // every command below.
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    new_and_type(program, QStringLiteral("MOV AL,5"));
    QVERIFY(program.emu.machine.form1.modified);
    QVERIFY(program.window->windowTitle().startsWith(QLatin1Char('*')));

    // The save dialog, when the answer is Save, chooses the program file.
    if (answer == QLatin1String("save"))
      program.host.answer_next_dialog_with(program_file().toStdString());
    // Created after the dialog answer is set and before the trigger, so its timer is running once
    // the modal windows open.
    Answerer answerer(answer);
    program.window->findChild<QAction*>(command)->trigger();
    QCoreApplication::processEvents();
    // Reset so that an unused answer does not reach a later dialog.
    program.host.answer_next_dialog_with(std::nullopt);

    // Every row asks the save question exactly once.
    QCOMPARE(answerer.questions, 1);
    QCOMPARE(QFile::exists(program_file()), saved);
    QCOMPARE(answerer.file_dialogs, file_dialogs);
    // A cancelled Open dialog empties the editor as the File menu always has, so only
    // New and Exit show whether the program stayed.
    if (command != QLatin1String("Open1"))
      QCOMPARE(program.emu.machine.form1.Memo1.lines == std::vector<std::string>{"MOV AL,5"}, program_kept);
    QCOMPARE(!program.window->isVisible(), closed);
    // Cancel must leave the program marked as modified.
    if (answer == QLatin1String("cancel")) QVERIFY(program.emu.machine.form1.modified);
  }

  void no_question_without_edits() {
    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    Answerer answerer(QStringLiteral("cancel"));
    // After a fresh New nothing is modified, so closing asks nothing and the window closes.
    program.window->file_command(FileCommand::new_program);
    program.window->close();
    QCoreApplication::processEvents();
    QCOMPARE(answerer.questions, 0);
    QVERIFY(!program.window->isVisible());
  }

  void recovery_after_a_simulated_crash() {
    QStringList copies;
    {
      Program program;
      Safekeeping safekeeping(program.emu, program.host, *program.window, data());
      new_and_type(program, QStringLiteral("MOV AL,5"));
      // Return enters MOV AL,5 before the save, so the saved program holds one entered line.
      QTest::keyClick(program.window->memo1(), Qt::Key_Return);
      // Saved under a name, then a line typed without Enter.
      program.host.answer_next_dialog_with(program_file().toStdString());
      program.window->file_command(FileCommand::save);
      QTest::keyClicks(program.window->memo1(), QStringLiteral("ADD AL,3"));
      QCoreApplication::processEvents();
      // The line typed after saving is an unsaved edit, so exactly one copy exists.
      copies = copies_in(data());
      QCOMPARE(copies.size(), 1);
      // The instance ends without closing its window: as a crash, the copy stays.
    }
    QVERIFY(QFile::exists(copies.first()));

    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    Replies replies({QStringLiteral("restore")});
    // The only question is answered with the button named "restore", and its text names the saved
    // file.
    safekeeping.offer_recovery();
    QCOMPARE(replies.texts.size(), 1);
    QVERIFY(replies.texts.first().contains(QStringLiteral("«program.txt»")));
    const TForm1& form = program.emu.machine.form1;
    QCOMPARE(form.Memo1.lines, (std::vector<std::string>{"MOV AL,5", "ADD AL,3"}));
    // Editable as it was, the unfinished line not entered, the file name kept.
    QVERIFY(!form.Memo1.read_only);
    QVERIFY(!program.window->memo1()->isReadOnly());
    // Row 0 has an instruction class while row 1 has none: the restored ADD AL,3 is back as text
    // only.
    QVERIFY(!form.instr_table[0][Column::instr_class].empty());
    QVERIFY(form.instr_table[1][Column::instr_class].empty());
    // MOV AL,5 takes two bytes, so the next line's address is 0102.
    QCOMPARE(form.Memo2.lines, (std::vector<std::string>{"0100", "0102"}));
    QVERIFY(form.modified);
    QCOMPARE(QString::fromStdString(program.emu.program_file), program_file());
    // The leading '*' marks the restored program as unsaved.
    QCOMPARE(program.window->windowTitle(), QStringLiteral("*program.txt — Emulator 8088"));
    // The program is in this instance's copy now, and only there.
    QCOMPARE(copies_in(data()).size(), 1);
    // A clean exit removes it.
    Answerer answerer(QStringLiteral("discard"));
    program.window->close();
    QCoreApplication::processEvents();
    QVERIFY(copies_in(data()).isEmpty());
  }

  void every_crashed_copy_is_offered_until_restored_or_discarded() {
    {
      // Two instances edit, then both crash.
      Program first, second;
      Safekeeping keeping_first(first.emu, first.host, *first.window, data());
      Safekeeping keeping_second(second.emu, second.host, *second.window, data());
      new_and_type(first, QStringLiteral("CLC"));
      first.host.answer_next_dialog_with(program_file().toStdString());
      first.window->file_command(FileCommand::save);
      // A space typed after the save gives the first instance an unsaved edit of its saved file,
      // while the second stays untitled.
      QTest::keyClicks(first.window->memo1(), QStringLiteral(" "));
      new_and_type(second, QStringLiteral("STC"));
      QCOMPARE(copies_in(data()).size(), 2);
    }
    {
      // One question each, naming its program: Esc keeps the first, Discard deletes the other.
      Program program;
      Safekeeping safekeeping(program.emu, program.host, *program.window, data());
      // The questions come in the order the test expects: Esc answers the first (program.txt) and
      // keeps its copy; "discard" answers the untitled one and deletes it.
      Replies replies({QStringLiteral("Esc"), QStringLiteral("discard")});
      safekeeping.offer_recovery();
      QCOMPARE(replies.texts.size(), 2);
      QVERIFY(replies.texts[0].contains(QStringLiteral("«program.txt»")));
      QVERIFY(replies.texts[1].contains(QStringLiteral("«Χωρίς όνομα»")));
      // Nothing was restored, so the editor is empty and one copy is left.
      QVERIFY(program.emu.machine.form1.Memo1.lines.empty());
      QCOMPARE(copies_in(data()).size(), 1);
      program.window->close();
    }
    // The kept copy is asked again at the next start, and comes back.
    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    Replies replies({QStringLiteral("restore")});
    safekeeping.offer_recovery();
    QCOMPARE(replies.texts.size(), 1);
    // The trailing space typed before the crash comes back with the line.
    QCOMPARE(program.emu.machine.form1.Memo1.lines, std::vector<std::string>{"CLC "});
    QCOMPARE(QString::fromStdString(program.emu.program_file), program_file());
  }

  void closing_from_the_window_manager_asks_once_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("copy_kept");
    // Discard closes the window and removes the copy, while Cancel keeps both.
    QTest::newRow("discard") << "discard" << true << false;
    QTest::newRow("cancel") << "cancel" << false << true;
  }

  void closing_from_the_window_manager_asks_once() {
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, copy_kept);
    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    new_and_type(program, QStringLiteral("MOV AL,5"));
    // A second question would be answered with Cancel, but only one may be asked.
    Replies replies({answer, QStringLiteral("cancel")});
    // Alt+F4; when the window went, the program quits and Qt closes its windows once more.
    close_from_window_manager(*program.window);
    // When the first close succeeded, a second close event stands for Qt closing its windows again
    // at quit, and it must not ask again.
    if (!program.window->isVisible()) close_from_window_manager(*program.window);
    QCOMPARE(replies.texts.size(), 1);
    QCOMPARE(!program.window->isVisible(), closed);
    QCOMPARE(copies_in(data()).size(), copy_kept ? 1 : 0);
    // Closing with Discard clears modified, and Cancel leaves it set.
    QCOMPARE(program.emu.machine.form1.modified, !closed);
  }

  void running_instances_keep_separate_copies() {
    Recovery first(data());
    Recovery second(data());
    // Two Recovery objects on one folder get different paths, so each running instance writes its
    // own copy.
    QVERIFY(first.path() != second.path());
    QVERIFY(first.keep("CLC"));
    QVERIFY(second.keep("STC"));
    // A copy kept by a live instance is not counted as left by a crash.
    QVERIFY(first.left_by_crash().isEmpty());
    first.remove();
    // remove() deletes only its own file, and the other instance still finds nothing left by a
    // crash.
    QVERIFY(!QFile::exists(first.path()));
    QVERIFY(QFile::exists(second.path()));
    QVERIFY(second.left_by_crash().isEmpty());
  }

  // A recent or dropped file while an untitled program has edits: Save in the question
  // asks for a name (cancelled here), never writes over the file about to be opened, and
  // no Open dialog follows.
  void a_file_chosen_over_an_unsaved_untitled_program_data() {
    QTest::addColumn<bool>("dropped");
    QTest::newRow("recent file") << false;
    QTest::newRow("dropped file") << true;
  }

  void a_file_chosen_over_an_unsaved_untitled_program() {
    QFETCH(bool, dropped);
    // The file holds address-prefixed lines ending in CRLF, the form Save writes.
    const QByteArray file_text("0100 CLC\r\n0101 \r\n");
    {
      QFile file(program_file());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(file_text);
    }
    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    // Opening the file puts it in the recent files; New then leaves an untitled program whose
    // edits have no file name.
    safekeeping.open_file(program_file());
    new_and_type(program, QStringLiteral("MOV AL,5"));
    QVERIFY(program.emu.program_file.empty());

    Answerer answerer(QStringLiteral("save"));
    if (dropped) {
      QMimeData mime;
      mime.setUrls({QUrl::fromLocalFile(program_file())});
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
      QApplication::sendEvent(program.window.get(), &enter);
      // A drag enter followed by a drop, sent directly, stands for a file dropped on the window.
      QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(program.window.get(), &drop);
    } else {
      safekeeping.recent_menu()->actions().first()->trigger();
    }
    QCoreApplication::processEvents();
    QCOMPARE(answerer.questions, 1);
    // Save in the question asks for a name because the program is untitled; the rejected dialog
    // means nothing is written.
    QCOMPARE(answerer.file_dialogs, 1);  // the name for Save, cancelled
    QFile file(program_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file about to be opened is unchanged byte for byte, and the edited program stays in the
    // editor, still modified.
    QCOMPARE(file.readAll(), file_text);
    QCOMPARE(program.emu.machine.form1.Memo1.lines, std::vector<std::string>{"MOV AL,5"});
    QVERIFY(program.emu.machine.form1.modified);
  }

  void save_writes_the_programs_file_and_save_as_asks() {
    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    new_and_type(program, QStringLiteral("CLC"));
    QTest::keyClick(program.window->memo1(), Qt::Key_Return);
    program.host.answer_next_dialog_with(program_file().toStdString());
    // The first Ctrl+S has no file name yet, so the host's dialog supplies it; the title then
    // drops the '*'.
    QTest::keyClick(program.window.get(), Qt::Key_S, Qt::ControlModifier);
    program.host.answer_next_dialog_with(std::nullopt);
    QCOMPARE(program.window->windowTitle(), QStringLiteral("program.txt — Emulator 8088"));

    QTest::keyClicks(program.window->memo1(), QStringLiteral("STC"));
    QTest::keyClick(program.window->memo1(), Qt::Key_Return);
    QVERIFY(program.emu.machine.form1.modified);
    Answerer answerer(QStringLiteral("cancel"));
    QTest::keyClick(program.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // With a file name known, Ctrl+S writes without asking and clears modified.
    QCOMPARE(answerer.file_dialogs, 0);
    QVERIFY(!program.emu.machine.form1.modified);
    QFile file(program_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each line is written after its address with CRLF, plus an empty line at the next address:
    // CLC and STC take one byte each, giving 0100, 0101 and 0102.
    QCOMPARE(file.readAll(), QByteArray("0100 CLC\r\n0101 STC\r\n0102 \r\n"));

    // Save As asks for a name even when the program has one, so one file dialog opens and the
    // Answerer rejects it.
    QTest::keyClick(program.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(answerer.file_dialogs, 1);
  }

  void title_recent_files_and_a_dropped_file() {
    {
      QFile file(program_file());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("0100 CLC\r\n0101 \r\n");
    }
    Program program;
    Safekeeping safekeeping(program.emu, program.host, *program.window, data());
    QCOMPARE(program.window->windowTitle(), QStringLiteral("Emulator 8088"));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(program_file())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program.window.get(), &enter);
    // The drag must be accepted for a local file URL, or the drop would not be delivered.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program.window.get(), &drop);
    // The addresses are removed on load, so the first line reads "CLC".
    QCOMPARE(program.emu.machine.form1.Memo1.lines.front(), std::string("CLC"));
    QCOMPARE(program.window->windowTitle(), QStringLiteral("program.txt — Emulator 8088"));
    // The recent list and the recent menu's tooltip both hold the absolute path.
    QCOMPARE(Settings().recent_files().first(), QFileInfo(program_file()).absoluteFilePath());
    QCOMPARE(safekeeping.recent_menu()->actions().first()->toolTip(),
             QFileInfo(program_file()).absoluteFilePath());

    program.window->file_command(FileCommand::new_program);
    QCOMPARE(program.window->windowTitle(), QStringLiteral("Emulator 8088"));
    // After New resets the title, the first recent entry opens the file again.
    safekeeping.recent_menu()->actions().first()->trigger();
    QCOMPARE(program.emu.machine.form1.Memo1.lines.front(), std::string("CLC"));
  }
};

}  // namespace emu::gui::testing

// Creates the application and runs every slot in order; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(emu::gui::testing::SafekeepingTest)
#include "safekeeping_test.moc"

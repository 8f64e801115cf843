// The shared scenarios (tests/conformance) played on the desktop program's real widgets,
// by keys and clicks, from a fresh start with no settings and nothing recovered; the state
// each ends in must be the state the driver ends in.
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/session.h"
#include "cli/state_output.h"
#include "emulator/run_control.h"
#include "gui/memory_dialog.h"
#include "gui/safekeeping.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

// Reads the whole file as raw bytes, so line ends reach the split in the caller unchanged.
std::string read_text(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The driver's dump at the scenario's end.
QString driver_dump(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  // On failure the warning is logged but the dump is still searched, so the comparison still shows
  // what went wrong.
  const int status = cli::run_script(in, out, err);
  if (status != 0) qWarning() << "the driver failed:" << err.str().c_str();
  QString dump;
  // Only lines starting with { are dumps, and the last one wins. Without any, the result is empty.
  for (const QString& line : QString::fromStdString(out.str()).split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1Char('{'))) dump = line;
  return dump;
}

// The keys of two dumps whose values differ, with both values.
QStringList differences(const QString& expected, const QString& actual) {
  // Text that does not parse as a JSON object gives an empty object, so every key of the other
  // dump is reported.
  const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
  const QJsonObject got = QJsonDocument::fromJson(actual.toUtf8()).object();
  QStringList keys = want.keys();
  // The union of both key sets is compared. A key on one side only is read back as an undefined
  // value and counts as a difference.
  for (const QString& key : got.keys())
    if (!keys.contains(key)) keys << key;
  QStringList out;
  for (const QString& key : keys) {
    if (want.value(key) == got.value(key)) continue;
    const auto text = [](const QJsonValue& v) {
      // A bare value cannot be a document, so it is wrapped as {"v": value} to print. The text is
      // cut to 400 characters to keep the failure message short.
      return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("v"), v}})
                                   .toJson(QJsonDocument::Compact))
          .left(400);
    };
    out << key + QStringLiteral(": driver ") + text(want.value(key)) + QStringLiteral(", window ") +
               text(got.value(key));
  }
  return out;
}

// Replays scenario lines as the key presses and clicks a student would use on the real window.
class Player {
 public:
  explicit Player(Program& program) : program_(program), window_(*program.window) {}

  // Plays one line of the scenario; false with `error` set for a line it cannot give.
  bool play(const QString& line) {
    if (in_memory_window_) return memory_line(line);
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    // A missing count means once. A count that is not a number reads as 0, so no key is pressed.
    const int count = rest.isEmpty() ? 1 : rest.toInt();
    if (word == QLatin1String("new")) {
      QTest::keyClick(&window_, Qt::Key_N, Qt::ControlModifier);
    } else if (word == QLatin1String("line")) {
      editor_keys(rest);
      QTest::keyClick(window_.memo1(), Qt::Key_Return);
    } else if (word == QLatin1String("type")) {
      editor_keys(rest);
    } else if (word == QLatin1String("enter")) {
      QTest::keyClick(window_.memo1(), Qt::Key_Return);
    } else if (word == QLatin1String("undo")) {
      QTest::keyClick(window_.memo1(), Qt::Key_Z, Qt::ControlModifier);
    } else if (word == QLatin1String("redo")) {
      QTest::keyClick(window_.memo1(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (word == QLatin1String("set")) {
      set_field(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
    } else if (word == QLatin1String("step")) {
      keys(Qt::Key_F7, Qt::NoModifier, count);
    } else if (word == QLatin1String("step-instruction")) {
      keys(Qt::Key_F8, Qt::NoModifier, count);
    } else if (word == QLatin1String("back")) {
      keys(Qt::Key_F7, Qt::ControlModifier, count);
    } else if (word == QLatin1String("back-instruction")) {
      keys(Qt::Key_F8, Qt::ControlModifier, count);
    } else if (word == QLatin1String("break") || word == QLatin1String("unbreak")) {
      // Breakpoints toggle on each click, so break and unbreak are the same click.
      click_address(rest.toInt());
    } else if (word == QLatin1String("run-fast")) {
      QTest::keyClick(&window_, Qt::Key_F5, Qt::ShiftModifier);
    } else if (word == QLatin1String("run")) {
      QTest::keyClick(&window_, Qt::Key_F5);
    } else if (word == QLatin1String("stop")) {
      QTest::keyClick(&window_, Qt::Key_Escape);
    } else if (word == QLatin1String("run-to")) {
      // F4 runs to the line the caret is on, so the caret is placed first.
      click_line_end(rest.toInt());
      QTest::keyClick(&window_, Qt::Key_F4);
    } else if (word == QLatin1String("reset-data")) {
      window_.findChild<QAction*>(QStringLiteral("ResetData1"))->trigger();
    } else if (word == QLatin1String("speed")) {
      window_.track_bar()->setValue(rest.toInt());
    } else if (word == QLatin1String("wait") || word == QLatin1String("dump")) {
      // Both wait until the window is at rest. The caller takes the dump itself after a dump line.
      return wait_until_still();
    } else if (word == QLatin1String("predict")) {
      // Execute > "Πρόβλεψη" turns the mode on or off.
      QTest::keyClick(&window_, Qt::Key_P, Qt::ControlModifier);
    } else if (word == QLatin1String("answer")) {
      // A choice's key, away from the fields.
      window_.track_bar()->setFocus();
      // Qt's digit keys are consecutive, so answer 3 presses the 3 key. Only 0 to 9 map to a
      // digit.
      QTest::keyClick(&window_, static_cast<Qt::Key>(Qt::Key_0 + rest.toInt()));
    } else if (word == QLatin1String("memory") && rest.isEmpty()) {
      // A bare memory line starts collecting lines, which are sent to the memory window on memory
      // close.
      in_memory_window_ = true;
      memory_lines_.clear();
    } else if (word == QLatin1String("clear-memory") || word == QLatin1String("clear-registers") ||
               word == QLatin1String("unlock-registers")) {
      // The object names of the three Data menu actions.
      const char* action = word == QLatin1String("clear-memory")      ? "N4"
                           : word == QLatin1String("clear-registers") ? "N5"
                                                                      : "N6";
      window_.findChild<QAction*>(QString::fromLatin1(action))->trigger();
    } else {
      // An unknown word stops the scenario with this error.
      error = QStringLiteral("the window runner cannot give: ") + line;
      return false;
    }
    return true;
  }

  QString error;

 private:
  void editor_keys(const QString& text) {
    window_.memo1()->setFocus();
    QTest::keyClicks(window_.memo1(), text);
  }

  void keys(Qt::Key key, Qt::KeyboardModifiers modifiers, int count) {
    for (int i = 0; i < count; ++i) QTest::keyClick(&window_, key, modifiers);
  }

  // Clicks into the field, types its new text over the old, and leaves it with Tab.
  void set_field(const QString& name, const QString& text) {
    // The field is found by object name, the name the scenario gives after set.
    auto* edit = window_.findChild<FieldEdit*>(name);
    QVERIFY2(edit, qPrintable(name));
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the old text, so the typed text replaces it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Runs pending events so the field's change has been handled before the next scenario line.
    QApplication::processEvents();
  }

  // A click on the line's address toggles its breakpoint and leaves the caret where it is.
  void click_address(int line) {
    QPlainTextEdit* column = window_.memo2();
    // The click lands at the start of that line's row in the address column.
    const QRect at = column->cursorRect(QTextCursor(column->document()->findBlockByNumber(line)));
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, at.center());
  }

  // A click at the end of the editor's line puts the caret there.
  void click_line_end(int line) {
    QPlainTextEdit* editor = window_.memo1();
    QTextCursor end(editor->document()->findBlockByNumber(line));
    end.movePosition(QTextCursor::EndOfBlock);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, editor->cursorRect(end).center());
  }

  bool wait_until_still() {
    const Emulator& emu = program_.emu;
    // Polls for up to a minute while processing events, until both timers are off and no fast run
    // is going on.
    const bool still = QTest::qWaitFor(
        [&] {
          return !emu.machine.form1.Timer1.enabled() && !emu.machine.form1.Timer2.enabled() &&
                 !fast_run_on(emu);
        },
        60'000);
    if (!still) error = QStringLiteral("the window did not come to rest");
    return still;
  }

  // The lines up to `memory close` are given inside the memory window, which is modal.
  bool memory_line(const QString& line) {
    if (line != QLatin1String("memory close")) {
      memory_lines_ << line;
      return true;
    }
    in_memory_window_ = false;
    // The lines are copied into the callback because it runs later, when the dialog opens at the
    // click below.
    const QStringList lines = memory_lines_;
    when_modal_opens([lines](QDialog* dialog) {
      auto* memory = static_cast<MemoryDialog*>(dialog);
      for (const QString& l : lines) {
        const QStringList words = l.split(QLatin1Char(' '));
        // words.value gives an empty string past the end, so a short line falls through to the
        // failure.
        if (words.value(1) == QLatin1String("start")) {
          memory->edit1()->selectAll();
          QTest::keyClicks(memory->edit1(), words.value(2));
          QTest::keyClick(memory->edit1(), Qt::Key_Return);
        } else if (words.value(1) == QLatin1String("cell")) {
          // A cell line gives row, column and text, and the text is set on the grid item directly.
          memory->grid()
              ->item(words.value(2).toInt(), words.value(3).toInt())
              ->setText(words.value(4));
        } else if (words.value(1) == QLatin1String("enter")) {
          QTest::keyClick(memory->grid(), Qt::Key_Return);
        } else {
          QFAIL(qPrintable(QStringLiteral("the window runner cannot give: ") + l));
        }
      }
    });
    QTest::mouseClick(window_.memory_picture(), Qt::LeftButton);
    return true;
  }

  Program& program_;
  MainWindow& window_;
  bool in_memory_window_ = false;
  QStringList memory_lines_;
};

}  // namespace

class ConformanceTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode points QStandardPaths at test locations, so no stored settings from a real run are
  // read.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void the_window_ends_each_scenario_as_the_driver_does_data() {
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(EMU8088_CONFORMANCE));
    // One data row per .txt scenario, in name order. An empty folder fails the test.
    const QStringList names = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << folder.filePath(name);
  }

  void the_window_ends_each_scenario_as_the_driver_does() {
    QFETCH(QString, path);
    const std::string script = read_text(path);
    // The driver's result is computed first and must end in a dump.
    const QString expected = driver_dump(script);
    QVERIFY2(!expected.isEmpty(), "the scenario ends in a dump");

    QTemporaryDir data;
    Program program;
    // A fresh window with its safekeeping in an empty temporary folder, so nothing is recovered
    // from earlier runs.
    Safekeeping safekeeping(program.emu, program.host, *program.window, data.path());
    AlertCloser alerts;
    DiscardAnswerer discard;
    Player player(program);
    QString dump;
    for (const QString& line : QString::fromStdString(script).split(QLatin1Char('\n'))) {
      // Blank lines and lines starting with # are not played.
      if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      QVERIFY2(player.play(line), qPrintable(player.error));
      // The dump is taken at each dump line, after play has waited for rest, and the last one is
      // compared.
      if (line == QLatin1String("dump")) dump = QString::fromStdString(cli::dump_json(program.emu));
    }
    // If the scenario has no dump line, dump stays empty and every key of the driver's dump is
    // reported.
    const QStringList diff = differences(expected, dump);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::ConformanceTest)
#include "conformance_test.moc"

// The language menu: the window's texts and the core's switch at once and back, and
// nothing of the state changes. With EMU8088_SCREENSHOTS set to a folder, the English
// window, an alert and the memory window are saved there as PNG files.

#include "gui/language.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "gui/alert_dialog.h"
#include "gui/memory_dialog.h"
#include "gui/program_editor.h"
#include "gui/safekeeping.h"
#include "gui/settings.h"
#include "window_fixture.h"

namespace emu::gui::testing {

class LanguageTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temp_;

  static QString menu_title(MainWindow& window, const char* name) {
    return window.findChild<QMenu*>(QString::fromLatin1(name))->title();
  }
  static QString action_text(MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name))->text();
  }

 private slots:
  void initTestCase() {
    name_application();
    keep_settings_in(temp_.path());
  }

  void switching_changes_every_text_and_keeps_the_state() {
    Program program;
    MainWindow& window = *program.window;
    LanguageMenu menu(program.emu, window, [&window] { window.refresh(); });
    window.file_command(FileCommand::new_program);
    window.memo1()->setFocus();
    QTest::keyClicks(window.memo1(), QStringLiteral("MOV AL,5"));
    QTest::keyClick(window.memo1(), Qt::Key_Return);
    QTest::mouseClick(window.step_picture(), Qt::LeftButton);
    const Emulator before = program.emu;
    QCOMPARE(menu_title(window, "File1"), QStringLiteral("Αρχείο"));

    menu.choose(Language::en);
    QCOMPARE(menu_title(window, "File1"), QStringLiteral("&File"));
    QCOMPARE(action_text(window, "New1"), QStringLiteral("&New"));
    QCOMPARE(action_text(window, "N6"), QStringLiteral("Unlock Registers"));
    QCOMPARE(window.step_picture()->toolTip(), QStringLiteral("Single step"));
    QCOMPARE(program.emu.form1.language, Language::en);
    QCOMPARE(Settings().language(), QStringLiteral("en"));
    AlertDialog alert(AlertKind::syntax, program.emu.form1.language, &window);
    QCOMPARE(alert.windowTitle(), QStringLiteral("This instruction has a syntax error."));
    // Nothing else changed: the program, the fields, the step reached.
    Emulator after = program.emu;
    after.form1.language = before.form1.language;
    QVERIFY(after == before);

    if (const QByteArray folder = qgetenv("EMU8088_SCREENSHOTS"); !folder.isEmpty()) {
      const QString dir = QString::fromLocal8Bit(folder);
      window.grab().save(dir + QStringLiteral("/english-window.png"));
      alert.show();
      QVERIFY(QTest::qWaitForWindowExposed(&alert));
      alert.grab().save(dir + QStringLiteral("/english-alert.png"));
      alert.hide();
      MemoryDialog memory(program.emu, &window);
      memory.load();
      memory.show();
      QVERIFY(QTest::qWaitForWindowExposed(&memory));
      memory.grab().save(dir + QStringLiteral("/english-memory.png"));
    }

    menu.choose(Language::el);
    QCOMPARE(menu_title(window, "File1"), QStringLiteral("Αρχείο"));
    QCOMPARE(action_text(window, "New1"), QStringLiteral("Δημιουργία"));
    QCOMPARE(window.step_picture()->toolTip(), QStringLiteral("Βηματική Εκτέλεση"));
    QCOMPARE(program.emu.form1.language, Language::el);
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::LanguageTest)
#include "language_test.moc"

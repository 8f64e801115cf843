// The language menu: the window's texts and the core's switch at once and back, and
// nothing of the state changes. With EMU8088_SCREENSHOTS set to a folder, the English
// window, an alert and the memory window are saved there as PNG files.

#include "gui/language.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "gui/alert_dialog.h"
#include "gui/datapath_view.h"
#include "gui/drawings.h"
#include "gui/explanations.h"
#include "gui/memory_dialog.h"
#include "gui/program_editor.h"
#include "gui/run_controls.h"
#include "gui/safekeeping.h"
#include "gui/settings.h"
#include "gui/unsaved_changes.h"
#include "scene/scene.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

// A text the user reads, and where: class, object name and what of it.
struct ShownText {
  QString where;
  QString text;
};

void note(QList<ShownText>& texts, const QObject* object, const char* what, const QString& text) {
  if (text.isEmpty()) return;
  texts.append({QStringLiteral("%1 '%2' %3")
                    .arg(QLatin1String(object->metaObject()->className()), object->objectName(),
                         QLatin1String(what)),
                text});
}

// The menus, entries, buttons, labels, titles, headers and tooltips of `root` and all it
// holds; not what the user typed or the program holds (the fields and the editors).
QList<ShownText> shown_texts(QWidget* root) {
  QList<ShownText> texts;
  QList<QObject*> objects{root};
  objects += root->findChildren<QObject*>();
  for (QObject* o : objects) {
    if (auto* widget = qobject_cast<QWidget*>(o)) {
      if (widget->isWindow() || qobject_cast<QDockWidget*>(widget))
        note(texts, o, "title", widget->windowTitle());
      note(texts, o, "tooltip", widget->toolTip());
    }
    if (auto* menu = qobject_cast<QMenu*>(o)) note(texts, o, "menu title", menu->title());
    if (auto* action = qobject_cast<QAction*>(o)) {
      note(texts, o, "text", action->text());
      note(texts, o, "tooltip", action->toolTip());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(o)) note(texts, o, "text", button->text());
    if (auto* label = qobject_cast<QLabel*>(o)) note(texts, o, "text", label->text());
    if (auto* browser = qobject_cast<QTextBrowser*>(o))
      note(texts, o, "text", browser->toPlainText());
    if (auto* tree = qobject_cast<QTreeWidget*>(o)) {
      for (int c = 0; c < tree->columnCount(); ++c) {
        note(texts, o, "header", tree->headerItem()->text(c));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
          note(texts, o, "item tooltip", tree->topLevelItem(i)->toolTip(c));
      }
    }
    if (auto* table = qobject_cast<QTableWidget*>(o))
      for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
          note(texts, o, "header", header->text());
  }
  return texts;
}

QList<ShownText> shown_texts_everywhere() {
  QList<ShownText> texts;
  for (QWidget* top : QApplication::topLevelWidgets()) texts += shown_texts(top);
  return texts;
}

// The texts of the modal dialog `open` shows; the dialog is closed after reading.
QList<ShownText> modal_texts(const std::function<void()>& open) {
  QList<ShownText> texts;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    texts = shown_texts(dialog);
    dialog->done(0);
  });
  poll.start(5);
  open();
  return texts;
}

bool holds_greek(const QString& text) {
  for (QChar c : text)
    if ((c.unicode() >= 0x0370 && c.unicode() <= 0x03FF) ||
        (c.unicode() >= 0x1F00 && c.unicode() <= 0x1FFF))
      return true;
  return false;
}

// The language menu names itself and Greek in Greek whichever language is on.
bool named_in_both(const QString& text) {
  return text == QStringLiteral("Ελληνικά") || text == QStringLiteral("Γλώσσα / Language");
}

QStringList sorted(const QList<ShownText>& texts) {
  QStringList all;
  for (const ShownText& t : texts) all << t.where + QStringLiteral(": ") + t.text;
  all.sort();
  return all;
}

}  // namespace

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
    load_translations(Language::el);  // as the program starts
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
    QCOMPARE(program.emu.machine.form1.language, Language::en);
    QCOMPARE(Settings().language(), QStringLiteral("en"));
    AlertDialog alert(AlertKind::syntax, program.emu.machine.form1.language, &window);
    QCOMPARE(alert.windowTitle(), QStringLiteral("This instruction has a syntax error."));
    // Nothing else changed: the program, the fields, the step reached.
    Emulator after = program.emu;
    after.machine.form1.language = before.machine.form1.language;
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
    QCOMPARE(program.emu.machine.form1.language, Language::el);
  }

  // Every window text, the ones written by parts and the dialogs open at the switch
  // included; and back in Greek each is again exactly what it was.
  void english_leaves_no_greek_text_and_greek_comes_back_whole() {
    Program program;
    MainWindow& window = *program.window;
    Safekeeping safekeeping(program.emu, program.host, window,
                            temp_.filePath(QStringLiteral("data")));
    LanguageMenu menu(program.emu, window, [&window] { window.refresh(); });
    // A program stepped into: locked fields, code tooltips, a narration, a title.
    type_program(program, {QStringLiteral("MOV BY[0010+BX],7")});
    QTest::mouseClick(window.step_picture(), Qt::LeftButton);
    MemoryDialog memory(program.emu, &window);
    memory.load();
    memory.show();
    // Captions drawn into the figure and the memory picture (only the caption's place of
    // the figure: its paths blink meanwhile).
    auto drawings = [&window] {
      QList<QImage> images{window.memory_picture()->grab().toImage()};
      for (const scene::Label& caption : scene::captions())
        if (holds_greek(QString::fromUtf8(caption.text.data(), caption.text.size())))
          images << window.datapath()
                        ->grab(window.datapath()->map(to_qrectf(caption.rect)).toAlignedRect())
                        .toImage();
      return images;
    };
    const QList<QImage> greek_drawings = drawings();
    const QStringList greek = sorted(shown_texts_everywhere());
    QVERIFY(greek.join('\n').contains(QStringLiteral("Επαναπροσδιορισμός Καταχωρητών")));

    menu.choose(Language::en);
    const QList<QImage> english_drawings = drawings();
    QCOMPARE(english_drawings.size(), 2);
    for (qsizetype i = 0; i < english_drawings.size(); ++i)
      QVERIFY(english_drawings[i] != greek_drawings[i]);
    QList<ShownText> english = shown_texts_everywhere();
    english += modal_texts([&] { window.explanations()->show_help(); });
    english += modal_texts([&] { window.explanations()->show_about(); });
    english += modal_texts([&] { ask_to_save_changes(&window); });
    // The walk reached the dialogs' texts.
    const QString all_english = sorted(english).join('\n');
    QVERIFY(all_english.contains(QStringLiteral("Instructions the emulator accepts")));
    QVERIFY(all_english.contains(QStringLiteral("Version")));
    QVERIFY(all_english.contains(QStringLiteral("Save changes to the program?")));
    QStringList greek_left;
    for (const ShownText& t : english)
      if (holds_greek(t.text) && !named_in_both(t.text))
        greek_left << t.where + QStringLiteral(": ") + t.text;
    QVERIFY2(greek_left.isEmpty(), qPrintable(greek_left.join('\n')));
    QCOMPARE(window.run_controls()->back_button()->toolTip(),
             QStringLiteral("Back One Step (Ctrl+F7)"));

    menu.choose(Language::el);
    QCOMPARE(sorted(shown_texts_everywhere()), greek);
    QVERIFY(drawings() == greek_drawings);
    QCOMPARE(window.run_controls()->menu()->title(), QStringLiteral("Εκτέλεση"));
    QCOMPARE(window.run_controls()->back_button()->text(), QStringLiteral("◀ Βήμα"));
    QCOMPARE(window.explanations()->show_code_action()->text(), QStringLiteral("Κώδικας μηχανής"));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::LanguageTest)
#include "language_test.moc"

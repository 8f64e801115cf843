// The settings store: defaults without saved settings, values kept between runs, and
// tests never touching the user's own settings.

#include "gui/settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace emu::gui::testing {

// QTest runs the private slots in the order they are declared, and every slot shares the one
// temporary folder. What a slot saves is therefore seen by the slots after it.
class SettingsTest : public QObject {
  Q_OBJECT

 private:
  // Removed with its contents when the test object is destroyed.
  QTemporaryDir folder_;

 private slots:
  // Runs once, before any slot builds a Settings, so each slot reads and writes through the folder
  // set here.
  void initTestCase() {
    name_application();
    keep_settings_in(folder_.path());
  }

  // Runs before any slot saves a language; placed after values_are_kept_in_the_given_folder it
  // would read "en".
  void defaults_without_saved_settings() {
    Settings settings;
    QCOMPARE(settings.language(), QStringLiteral("el"));
    QVERIFY(settings.recent_files().isEmpty());
  }

  // The inner scope ends the first Settings, so the values are read back through a new object, not
  // the one that set them.
  void values_are_kept_in_the_given_folder() {
    {
      Settings settings;
      settings.set_language(QStringLiteral("en"));
      settings.set_recent_files({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")});
    }
    Settings again;
    QCOMPARE(again.language(), QStringLiteral("en"));
    QCOMPARE(again.recent_files(),
             QStringList({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")}));
    // NoDotAndDotDot leaves only the entries actually written, so an empty list means nothing was
    // saved here.
    const QStringList written =
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY2(!written.isEmpty(), "the settings file is in the temporary folder");
  }

  // Whatever the setter does with "fr", reading the language gives "el".
  void an_unknown_language_reads_as_greek() {
    Settings settings;
    settings.set_language(QStringLiteral("fr"));
    QCOMPARE(settings.language(), QStringLiteral("el"));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::SettingsTest)
#include "settings_test.moc"

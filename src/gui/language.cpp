/*
 * Switches the program's language: the Qt translators and default locale, the core's language,
 * every top-level widget's texts and the saved setting, behind a menu of two exclusive choices
 * that mirrors the core's state.
 */
#include "gui/language.h"

#include <QActionGroup>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

#include "emulator/emulator.h"
#include "emulator/language.h"
#include "gui/command_binding.h"
#include "gui/settings.h"
#include "gui/translated.h"

namespace emu::gui {

void load_translations(Language language) {
  // The window's own texts are written in Greek; Qt's own texts (file dialogs, message
  // box buttons, context menus) are written in English.
  static QTranslator window_texts;
  // The translators are static so they outlive each call; all three are removed first, so
  // switching back and forth never stacks duplicates.
  static QTranslator qt_texts;
  static QTranslator qt_missing_texts;
  for (QTranslator* t : {&window_texts, &qt_texts, &qt_missing_texts})
    QCoreApplication::removeTranslator(t);
  // For English only the window's texts are translated, since Qt's are already English; a failed
  // load leaves the Greek source texts in place.
  if (language == Language::en) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (window_texts.load(QStringLiteral(":/i18n/emu8088_en.qm")))
      QCoreApplication::installTranslator(&window_texts);
    return;
  }
  QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
  // Qt's own Greek where the system has it; ours, installed last and so asked first,
  // fills what that lacks.
  if (qt_texts.load(QStringLiteral("qtbase_el"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_texts);
  if (qt_missing_texts.load(QStringLiteral(":/i18n/qt_standard_el.qm")))
    QCoreApplication::installTranslator(&qt_missing_texts);
}

LanguageMenu::LanguageMenu(Emulator& emu, QMainWindow& window, std::function<void()> after_switch)
    : emu_(emu), window_(window), after_switch_(std::move(after_switch)) {
  // Named in both languages, so it can be found whichever is on.
  menu_ = window_.menuBar()->addMenu(QStringLiteral("Γλώσσα / Language"));
  menu_->setObjectName(QStringLiteral("language"));
  // A QActionGroup is exclusive by default, so checking one language unchecks the other.
  auto* group = new QActionGroup(menu_);
  const struct {
    const char* name;
    const char* caption;
    Language language;
    const char* command;
  } choices[] = {{"language_el", "Ελληνικά", Language::el, "language-el"},
                 {"language_en", "English", Language::en, "language-en"}};
  for (const auto& choice : choices) {
    QAction* action = menu_->addAction(QString::fromUtf8(choice.caption));
    action->setObjectName(QString::fromLatin1(choice.name));
    bind_command(action, choice.command);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, language = choice.language] { choose(language); });
  }
  show_choice();
}

void LanguageMenu::choose(Language language) {
  // The core's language changes first, so show_choice afterwards reads the new value from form1.
  run_handler(emu_, [&] { choose_language(emu_, language); });
  load_translations(language);
  // Every top-level window, dialogs included, has its texts applied again after the translators
  // change.
  for (QWidget* top : QApplication::topLevelWidgets()) retranslate(top);
  // Stores the language's code in the settings for the next start.
  Settings().set_language(QString::fromLatin1(language_code(language).data()));
  show_choice();
  if (after_switch_) after_switch_();
}

void LanguageMenu::show_choice() {
  const bool english = emu_.machine.form1.language == Language::en;
  // findChild finds the actions by the object names given to them in the constructor.
  menu_->findChild<QAction*>(QStringLiteral("language_el"))->setChecked(!english);
  menu_->findChild<QAction*>(QStringLiteral("language_en"))->setChecked(english);
}

}  // namespace emu::gui

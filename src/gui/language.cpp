#include "gui/language.h"

#include <QActionGroup>
#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

#include "emulator/emulator.h"
#include "emulator/language.h"
#include "gui/clickable_picture.h"
#include "gui/drawings.h"
#include "gui/settings.h"
#include "gui/translated.h"

namespace emu::gui {

void load_translations(Language language) {
  static QTranslator window_texts;
  static QTranslator qt_texts;
  QCoreApplication::removeTranslator(&window_texts);
  QCoreApplication::removeTranslator(&qt_texts);
  if (language == Language::el) return;
  const QString code = QString::fromLatin1(language_code(language).data());
  if (window_texts.load(QStringLiteral(":/i18n/emu8088_%1.qm").arg(code)))
    QCoreApplication::installTranslator(&window_texts);
  if (qt_texts.load(QStringLiteral("qtbase_%1").arg(code),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_texts);
}

LanguageMenu::LanguageMenu(Emulator& emu, QMainWindow& window, std::function<void()> after_switch)
    : emu_(emu), window_(window), after_switch_(std::move(after_switch)) {
  // Named in both languages, so it can be found whichever is on.
  menu_ = window_.menuBar()->addMenu(QStringLiteral("Γλώσσα / Language"));
  menu_->setObjectName(QStringLiteral("language"));
  auto* group = new QActionGroup(menu_);
  const struct {
    const char* name;
    const char* caption;
    Language language;
  } choices[] = {{"language_el", "Ελληνικά", Language::el},
                 {"language_en", "English", Language::en}};
  for (const auto& choice : choices) {
    QAction* action = menu_->addAction(QString::fromUtf8(choice.caption));
    action->setObjectName(QString::fromLatin1(choice.name));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, language = choice.language] { choose(language); });
  }
  show_choice();
}

void LanguageMenu::choose(Language language) {
  run_handler(emu_, [&] { choose_language(emu_, language); });
  load_translations(language);
  for (QWidget* top : QApplication::topLevelWidgets()) retranslate(top);
  // The memory picture's caption is part of its drawing.
  if (auto* memory = window_.findChild<ClickablePicture*>(QStringLiteral("Image4")))
    memory->set_pixmap(draw_memory_button(memory->devicePixelRatioF()));
  Settings().set_language(QString::fromLatin1(language_code(language).data()));
  show_choice();
  if (after_switch_) after_switch_();
}

void LanguageMenu::show_choice() {
  const bool english = emu_.form1.language == Language::en;
  menu_->findChild<QAction*>(QStringLiteral("language_el"))->setChecked(!english);
  menu_->findChild<QAction*>(QStringLiteral("language_en"))->setChecked(english);
}

}  // namespace emu::gui

#pragma once
// The "Γλώσσα / Language" menu of the desktop program: the core's texts and the window's
// switch at once, without a restart; the choice is kept in the settings.

#include <QObject>
#include <functional>

#include "machine/messages.h"

class QMainWindow;
class QMenu;
class QTranslator;

namespace emu {
struct Emulator;
}

namespace emu::gui {

// Loads the window's translation (and Qt's own, where Qt has one) for `language`, before
// any window exists. Greek is the source language and needs no translation.
void load_translations(Language language);

class LanguageMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to `window`'s menu bar; `after_switch` runs after each switch.
  LanguageMenu(Emulator& emu, QMainWindow& window, std::function<void()> after_switch);

  // What the menu does: the core, the translators, every text of the window, the setting.
  void choose(Language language);

 private:
  void show_choice();

  Emulator& emu_;
  QMainWindow& window_;
  std::function<void()> after_switch_;
  QMenu* menu_ = nullptr;
};

}  // namespace emu::gui

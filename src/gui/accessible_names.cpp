/*
 * Wraps the machine layer's accessible names as QStrings, raises a name-changed accessibility
 * event for a widget, and gives a menu bar's menus Alt mnemonics, redone through follow_language
 * whenever the language changes.
 */
#include "gui/accessible_names.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "gui/translated.h"
#include "machine/accessible_names.h"

namespace emu::gui {

QString accessible_name(FieldId id, Language language) {
  return QString::fromStdString(emu::accessible_name(id, language));
}

QString memory_cell_name(int address, Language language) {
  return QString::fromStdString(emu::memory_cell_name(address, language));
}

void announce(QWidget* widget) {
  // With no assistive technology active, no event is built.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

namespace {

// Each list, submenus included through the recursion, starts with an empty set of taken
// characters. Old ampersands are removed first, so a rerun on translated texts starts afresh; e.g.
// "Open" then "Options" become "&Open" and "O&ptions".
void give_mnemonics(const QList<QAction*>& actions) {
  QSet<QChar> taken;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i].toLower();
      if (!c.isLetterOrNumber() || taken.contains(c)) continue;
      taken.insert(c);
      text.insert(i, QLatin1Char('&'));
      break;
    }
    // Only a changed text is written back.
    if (text != action->text()) action->setText(text);
    if (QMenu* menu = action->menu()) give_mnemonics(menu->actions());
  }
}

}  // namespace

void give_mnemonics(QMenuBar* bar) {
  follow_language(bar, [bar] { give_mnemonics(bar->actions()); });
}

}  // namespace emu::gui

/*
 * Links Qt actions to named entries of the core's command table. bind_command stores the name on
 * the action as a dynamic property and sets its shortcuts from the table; bound_command reads the
 * name back. show_enabled_commands walks every action under a window and sets its enabled and
 * checked state from the core. A name the table lacks is ignored at each of these steps.
 */
#include "gui/command_binding.h"

#include <QAction>
#include <QWidget>

#include "emulator/command_table.h"

namespace emu::gui {

namespace {

constexpr const char* kCommandProperty = "emu8088_command";

}  // namespace

QList<QKeySequence> command_keys(std::string_view name) {
  const CommandDef* command = find_command(name);
  Q_ASSERT_X(command != nullptr, "command_keys", "a command the core's table lacks");
  QList<QKeySequence> keys;
  if (command == nullptr) return keys;
  const QString all = QString::fromUtf8(command->keys.data(), qsizetype(command->keys.size()));
  // Keys in the table are separated by '|' and empty pieces are dropped: "Ctrl+S|F2" gives two
  // sequences, and "Ctrl+S||F2" gives the same two.
  for (const QString& key : all.split(QLatin1Char('|'), Qt::SkipEmptyParts))
    keys << QKeySequence::fromString(key, QKeySequence::PortableText);
  return keys;
}

void bind_command(QAction* action, std::string_view name) {
  if (find_command(name) == nullptr) return;
  // The name is stored as bytes on the action, so bound_command can find it again later from the
  // action alone.
  action->setProperty(kCommandProperty, QByteArray(name.data(), qsizetype(name.size())));
  action->setShortcuts(command_keys(name));
  // A check mark the window keeps itself (a panel shown) stays the window's.
  if (command_checkable(name)) action->setCheckable(true);
}

std::string_view bound_command(const QAction* action) {
  const QVariant value = action->property(kCommandProperty);
  if (!value.isValid()) return {};
  // The name lives in the table, which lives as long as the program.
  const CommandDef* command = find_command(value.toByteArray().toStdString());
  return command ? command->name : std::string_view();
}

void show_enabled_commands(QWidget& window, const Emulator& emu) {
  for (QAction* action : window.findChildren<QAction*>()) {
    const std::string_view name = bound_command(action);
    // Actions without the property, or whose stored name the table does not know, are left as they
    // are.
    if (name.empty()) continue;
    action->setEnabled(command_enabled(emu, name));
    // Only commands the table calls checkable have their check state driven from the emulator.
    if (command_checkable(name)) action->setChecked(command_checked(emu, name));
  }
}

}  // namespace emu::gui

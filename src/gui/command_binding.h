#pragma once
// The desktop program's side of the core's command table: an action bound to a command
// takes its keys from the table, and is enabled exactly when the core says so.

#include <QKeySequence>
#include <QList>
#include <string_view>

class QAction;
class QWidget;

namespace emu {
struct Emulator;
}

namespace emu::gui {

// The desktop keys of the core command `name`, from the table.
QList<QKeySequence> command_keys(std::string_view name);

// Binds `action` to the core command `name`: its shortcuts become the table's keys, and it
// shows a check mark where the command turns something on and off.
void bind_command(QAction* action, std::string_view name);

// The core command `action` is bound to; empty for none.
std::string_view bound_command(const QAction* action);

// Enables each bound action under `window` as the command table's rule says now, and
// checks it where what it turns on is on.
void show_enabled_commands(QWidget& window, const Emulator& emu);

}  // namespace emu::gui

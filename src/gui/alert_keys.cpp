/*
 * Decides whether a key press closes an alert: only a first press of Return, Enter, Escape or
 * Space does.
 */
#include "gui/alert_keys.h"

#include <QKeyEvent>

namespace emu::gui {

bool closes_alert(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return false;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      return true;
    default:
      return false;
  }
}

}  // namespace emu::gui

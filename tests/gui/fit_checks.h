#pragma once
// What "no text is clipped" means for the window's fields: the room a line edit has for
// its widest text.

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "gui/field_look.h"
#include "machine/fields.h"

namespace emu::gui::testing {

// The width a line edit has for its text, after frame and inner margins.
inline int text_room(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;  // QLineEdit's own
}

}  // namespace emu::gui::testing

/*
 * A line edit that turns Qt key and focus events into two signals carrying its field id.
 */
#include "gui/field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace emu::gui {

FieldEdit::FieldEdit(FieldId id, QWidget* parent) : QLineEdit(parent), id_(id) {
  setObjectName(QString::fromLatin1(field_name(id).data(), field_name(id).size()));
  setAlignment(Qt::AlignCenter);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Only printable text typed without Ctrl or Alt counts, so shortcuts and arrow keys never emit;
  // the key still reaches QLineEdit.
  const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (isReadOnly() && typed) emit typed_while_read_only(id_, text);
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
  // The base handler runs first, so the edit's own state is settled before listeners react.
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left(id_);
}

}  // namespace emu::gui

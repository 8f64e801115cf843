#include "gui/field_edit.h"

#include <QFocusEvent>

namespace emu::gui {

FieldEdit::FieldEdit(FieldId id, QWidget* parent) : QLineEdit(parent), id_(id) {
  setObjectName(QString::fromLatin1(field_name(id).data(), field_name(id).size()));
  setAlignment(Qt::AlignCenter);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left(id_);
}

}  // namespace emu::gui

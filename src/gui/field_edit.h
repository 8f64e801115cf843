#pragma once
// An edit field of the main window that reports when the user leaves it.

#include <QLineEdit>

#include "machine/fields.h"

namespace emu::gui {

class FieldEdit : public QLineEdit {
  Q_OBJECT
 public:
  FieldEdit(FieldId id, QWidget* parent);
  FieldId id() const { return id_; }

 signals:
  // The focus moved to another control of the program (not a window switch, not a
  // menu or a modal window opening over it).
  void left(emu::FieldId id);
  // The user typed text into the field while it is read-only (the core says why).
  void typed_while_read_only(emu::FieldId id, const QString& text);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  FieldId id_;
};

}  // namespace emu::gui

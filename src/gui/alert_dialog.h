#pragma once
// An alert: a borderless modal window with the warning picture and a pointing hand
// that closes it.

#include <QDialog>

#include "machine/host.h"
#include "machine/messages.h"

namespace emu::gui {

class AlertDialog : public QDialog {
  Q_OBJECT
 public:
  AlertDialog(AlertKind kind, Language language, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The window takes no keyboard input: only the hand closes it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace emu::gui

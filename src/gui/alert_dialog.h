#pragma once
// An alert: a borderless modal window with the warning picture and a pointing hand
// that closes it; Enter, Esc and Space close it too.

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
  // Every key ends here while the alert is up; only the closing keys do anything.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace emu::gui

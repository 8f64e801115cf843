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
  // `reason`, when not empty, is written under the picture (why a line was refused).
  AlertDialog(AlertKind kind, Language language, QWidget* parent, const QString& reason = {});

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Every key ends here while the alert is up; only the closing keys do anything.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPixmap picture_;
  QString reason_;
};

}  // namespace emu::gui

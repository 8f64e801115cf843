#include "gui/alert_dialog.h"

#include <QKeyEvent>
#include <QPainter>

#include "gui/alert_keys.h"
#include "gui/clickable_picture.h"
#include "gui/drawings.h"
#include "machine/alerts.h"

namespace emu::gui {

AlertDialog::AlertDialog(AlertKind kind, Language language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  const std::string_view name = alert_class_name(kind);
  setObjectName(QString::fromLatin1(name.data(), name.size()));
  const std::string_view message = alert_message(kind, language);
  setWindowTitle(QString::fromUtf8(message.data(), message.size()));
  setModal(true);
  setFixedSize(kAlertSize);
  setFocusPolicy(Qt::StrongFocus);
  picture_ = draw_alert(kind, language, devicePixelRatioF());
  auto* hand = new ClickablePicture(draw_hand(devicePixelRatioF()), QString(), this);
  hand->setObjectName(QStringLiteral("Image2"));
  hand->move(304, kind == AlertKind::wrong_address ? 32 : 56);
  connect(hand, &ClickablePicture::clicked, this, &QDialog::accept);
}

void AlertDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

void AlertDialog::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (closes_alert(*event)) accept();
}

void AlertDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A borderless window gets no focus from the window manager on its own.
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace emu::gui

/*
 * Builds the alert window: its object name and title come from the alert kind, the drawn alert
 * picture fills the top, and an optional reason band below it adds kReasonHeight to the fixed
 * height. A clickable hand accepts the dialog, closing keys do the same, and on show the window
 * takes focus itself.
 */
#include "gui/alert_dialog.h"

#include <QKeyEvent>
#include <QPainter>

#include "gui/alert_keys.h"
#include "gui/clickable_picture.h"
#include "gui/drawings.h"
#include "machine/alerts.h"

namespace emu::gui {

namespace {
constexpr int kReasonHeight = 40;
}  // namespace

AlertDialog::AlertDialog(AlertKind kind, Language language, QWidget* parent,
                         const QString& reason)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), reason_(reason) {
  const std::string_view name = alert_class_name(kind);
  setObjectName(QString::fromLatin1(name.data(), name.size()));
  const std::string_view message = alert_message(kind, language);
  setWindowTitle(QString::fromUtf8(message.data(), message.size()));
  setModal(true);
  setFixedSize(reason_.isEmpty() ? kAlertSize
                                 : QSize(kAlertSize.width(), kAlertSize.height() + kReasonHeight));
  setFocusPolicy(Qt::StrongFocus);
  // Drawn at the window's device pixel ratio so the picture stays sharp on high-density screens.
  picture_ = draw_alert(kind, language, devicePixelRatioF());
  auto* hand = new ClickablePicture(draw_hand(devicePixelRatioF()), QString(), this);
  hand->setObjectName(QStringLiteral("Image2"));
  // The hand sits higher for the wrong_address alert than for the other kinds.
  hand->move(304, kind == AlertKind::wrong_address ? 32 : 56);
  connect(hand, &ClickablePicture::clicked, this, &QDialog::accept);
}

void AlertDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  if (reason_.isEmpty()) return;
  // The band starts exactly where the picture ends and spans the extra height set in the
  // constructor.
  const QRect band(0, kAlertSize.height(), width(), kReasonHeight);
  painter.fillRect(band, palette().window());
  painter.setPen(palette().windowText().color());
  painter.drawText(band.adjusted(8, 2, -8, -2), Qt::AlignCenter | Qt::TextWordWrap, reason_);
}

void AlertDialog::keyPressEvent(QKeyEvent* event) {
  // Accepted even when the key does not close the alert, so no key reaches the parent window.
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

/*
 * A widget that paints a fixed pixmap and emits clicked when a left press is released inside it.
 * Its fixed size follows the pixmap's device-independent size, in the constructor and in
 * set_pixmap alike; pressed_ links press to release and offsets the drawing while held.
 */
#include "gui/clickable_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace emu::gui {

ClickablePicture::ClickablePicture(QPixmap pixmap, const QString& hint, QWidget* parent)
    : QWidget(parent), pixmap_(std::move(pixmap)) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  if (!hint.isEmpty()) setToolTip(hint);
  // The device-independent size keeps a high-density pixmap at its logical size.
  setFixedSize(pixmap_.deviceIndependentSize().toSize());
}

void ClickablePicture::set_pixmap(QPixmap pixmap) {
  pixmap_ = std::move(pixmap);
  setFixedSize(pixmap_.deviceIndependentSize().toSize());
  update();
}

void ClickablePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A pressed picture sinks by a pixel, so the click is felt.
  painter.drawPixmap(pressed_ ? QPoint(1, 1) : QPoint(0, 0), pixmap_);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  update();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no left press before it is ignored; one outside the widget clears the press but
  // emits nothing, so dragging off cancels the click.
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  update();
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace emu::gui

#include "gui/datapath_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/drawings.h"
#include "gui/layout.h"

namespace emu::gui {

DatapathView::DatapathView(QWidget* parent) : QWidget(parent) {
  setFixedSize(kClientSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  make_pixmaps(devicePixelRatioF());
}

void DatapathView::make_pixmaps(qreal dpr) {
  cache_ = std::make_unique<PictureCache>(QDir::current(), dpr);
  background_ = draw_background(dpr);
}

void DatapathView::showEvent(QShowEvent*) {
  // The screen is known only now; redraw once if its pixel ratio differs.
  if (!qFuzzyCompare(devicePixelRatioF(), cache_->dpr())) {
    make_pixmaps(devicePixelRatioF());
    update();
  }
}

void DatapathView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    background_ = draw_background(cache_->dpr());
    update();
  }
  QWidget::changeEvent(event);
}

void DatapathView::show_picture(PictureId id, bool highlighted) {
  bool& lit = lit_[static_cast<std::size_t>(id)];
  if (lit == highlighted) return;
  lit = highlighted;
  update(cache_->rect(id));
}

void DatapathView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.drawPixmap(
      dirty, background_,
      QRectF(QPointF(dirty.topLeft()) * cache_->dpr(), QSizeF(dirty.size()) * cache_->dpr()));
  for (const PicturePlace& place : picture_places()) {
    if (!cache_->rect(place.id).intersects(dirty)) continue;
    painter.drawPixmap(place.rect.topLeft(), cache_->pixmap(place.id, highlighted(place.id)));
  }
}

}  // namespace emu::gui

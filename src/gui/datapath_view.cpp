/*
 * Paints the datapath figure scaled and centred in the widget, and caches the work in pixmaps.
 * After forget_drawings, the first paint draws straight to the window and sets base_wanted_; the
 * next paint builds base_, the figure without highlights at the current pixel ratio. From then on,
 * each paint copies the dirty part of base_, lays on the cached drawn_ pixmap of each highlighted
 * picture and of any picture over one, then redraws captions there and draws the change marks.
 * Changes of scale, size, theme, language or pixel ratio all go through forget_drawings.
 */
#include "gui/datapath_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/drawings.h"
#include "gui/translated.h"

namespace emu::gui {

namespace {

// Outlines of highlighted pictures reach a little past their places.
constexpr int kOutlineMargin = 4;

}  // namespace

DatapathView::DatapathView(QWidget* parent)
    : QWidget(parent),
      cache_(std::make_unique<PictureCache>(QDir::current())),
      theme_(&scene::themes()[0]) {
  // Every paint fills its whole dirty rectangle itself, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(scene::kBounds.width, scene::kBounds.height);
  // The background carries captions: drawn again in the new language.
  follow_language(this, [this] {
    forget_drawings();
    update();
  });
}

QRectF DatapathView::map(const QRectF& r) const {
  // At scale 2 with origin (10, 0), a scene rect at (5, 5) sized 20×10 maps to (20, 10) sized
  // 40×20.
  return QRectF(origin_ + r.topLeft() * scale_, r.size() * scale_);
}

QRect DatapathView::map(scene::Rect r) const {
  const QRectF m = map(to_qrectf(r));
  // Round both corners, so neighbours stay neighbours at any scale.
  const QPoint top_left(qRound(m.left()), qRound(m.top()));
  const QPoint bottom_right(qRound(m.right()), qRound(m.bottom()));
  // QRect's right and bottom are inclusive, so a pixel comes off the rounded far corner: a rect
  // ending at 40.0 ends at pixel 39, and its neighbour starting at 40.0 starts at 40.
  return QRect(top_left, bottom_right - QPoint(1, 1));
}

void DatapathView::set_scale(qreal scale) {
  if (qFuzzyCompare(scale, scale_)) return;
  scale_ = scale;
  centre();
}

void DatapathView::centre() {
  // When the scaled figure is wider or taller than the widget, the offset stops at 0 so its
  // top-left stays in view; a 1000-pixel-wide widget and an 800-unit scene at scale 1 give x =
  // 100.
  const QPointF origin(std::max(0.0, (width() - scene::kBounds.width * scale_) / 2),
                       std::max(0.0, (height() - scene::kBounds.height * scale_) / 2));
  origin_ = origin;
  forget_drawings();
  update();
  emit scaled();
}

void DatapathView::resizeEvent(QResizeEvent*) { centre(); }

void DatapathView::forget_drawings() {
  base_ = QPixmap();
  base_wanted_ = false;
  // Each cached picture is emptied too, so drawn() paints it again on its next use.
  for (auto& pair : drawn_) pair = {};
}

void DatapathView::set_theme(const scene::Theme& theme) {
  theme_ = &theme;
  forget_drawings();
  update();
}

void DatapathView::to_scene(QPainter& painter) const {
  painter.translate(origin_);
  painter.scale(scale_, scale_);
}

QRect DatapathView::area(const scene::Picture& picture) const {
  QRect rect = map(picture.rect);
  // A picture replaced by a bitmap file may reach past its scene rect, because the file keeps its
  // own size in scene units; the area covers both.
  if (const QPixmap* file = cache_->file(picture.id, lit_[static_cast<std::size_t>(picture.id)]))
    rect = rect.united(
        map(QRectF(picture.rect.x, picture.rect.y, file->width(), file->height())).toAlignedRect());
  // The margin keeps a highlighted picture's thick outline inside the repaint and inside its
  // cached pixmap.
  return rect.adjusted(-kOutlineMargin, -kOutlineMargin, kOutlineMargin, kOutlineMargin);
}

void DatapathView::draw_file(QPainter& painter, const scene::Picture& picture, bool lit) const {
  const QPixmap* file = cache_->file(picture.id, lit);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A picture file keeps its own size in scene units, as it did at its place.
  painter.drawPixmap(QRectF(picture.rect.x, picture.rect.y, file->width(), file->height()), *file,
                     QRectF(file->rect()));
}

const QPixmap& DatapathView::drawn(const scene::Picture& picture, bool lit) {
  // One pixmap per picture and look, with index 1 for the highlight; a null pixmap has not been
  // drawn since the last forget.
  QPixmap& pixmap = drawn_[static_cast<std::size_t>(picture.id)][lit ? 1 : 0];
  if (!pixmap.isNull()) return pixmap;
  const qreal dpr = devicePixelRatioF();
  const QRect rect = area(picture);
  // Sized in device pixels, so the picture stays sharp on dense screens.
  pixmap = QPixmap(rect.size() * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Moves the picture's widget area to the pixmap's corner before switching to scene units.
  painter.translate(-rect.topLeft());
  to_scene(painter);
  if (cache_->file(picture.id, lit))
    draw_file(painter, picture, lit);
  else
    paint_picture(painter, picture, lit, *theme_);
  return pixmap;
}

void DatapathView::paint_figure(QPainter& painter, bool with_highlights) const {
  paint_background(painter, *theme_);
  for (const scene::Picture& picture : scene::pictures()) {
    const bool lit = with_highlights && highlighted(picture.id);
    if (cache_->file(picture.id, lit))
      draw_file(painter, picture, lit);
    else
      paint_picture(painter, picture, lit, *theme_);
  }
  paint_captions(painter, *theme_);
}

void DatapathView::make_base() {
  const qreal dpr = devicePixelRatioF();
  base_ = QPixmap(size() * dpr);
  base_.setDevicePixelRatio(dpr);
  base_dpr_ = dpr;
  QPainter painter(&base_);
  painter.fillRect(rect(), to_qcolor(theme_->background));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  to_scene(painter);
  paint_figure(painter, false);
}

void DatapathView::show_picture(PictureId id, bool highlighted) {
  bool& lit = lit_[static_cast<std::size_t>(id)];
  if (lit == highlighted) return;
  const QRect before = area(scene::picture(id));
  lit = highlighted;
  // Both the old and the new area are repainted, since the lit and unlit looks can differ in size.
  update(before.united(area(scene::picture(id))));
}

void DatapathView::show_mark(FieldId id, bool marked) {
  bool& shown = marked_[static_cast<std::size_t>(id)];
  if (shown == marked) return;
  shown = marked;
  // The extra 6 pixels cover the mark's stroke, which paint_mark draws outside the field.
  update(map(scene::field(id).rect).adjusted(-6, -6, 6, 6));
}

void DatapathView::paintEvent(QPaintEvent* event) {
  // On a screen with another pixel ratio, base_ and every cached picture are redrawn.
  if (!base_.isNull() && !qFuzzyCompare(base_dpr_, devicePixelRatioF())) forget_drawings();
  QPainter painter(this);
  const QRect dirty = event->rect();
  if (base_.isNull() && !base_wanted_) {
    // Straight to the window: the first frame after a resize is often the only one at
    // that size, and the start-up needs no surface the size of the window.
    base_wanted_ = true;
    painter.setClipRect(dirty);
    painter.fillRect(dirty, to_qcolor(theme_->background));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    to_scene(painter);
    paint_figure(painter, true);
    paint_marks(painter);
    return;
  }
  // The second frame after a forget builds the surface.
  if (base_.isNull()) make_base();
  // base_ holds device pixels, so the source rectangle is scaled by its pixel ratio.
  painter.drawPixmap(
      dirty, base_, QRectF(QPointF(dirty.topLeft()) * base_dpr_, QSizeF(dirty.size()) * base_dpr_));
  // Highlighted pictures over the surface, and whatever lies over them drawn again.
  QRegion lit_area, redrawn;
  for (const scene::Picture& picture : scene::pictures()) {
    const QRect rect = area(picture);
    if (!rect.intersects(dirty)) continue;
    const bool lit = highlighted(picture.id);
    // Pictures come in scene order. An unlit one is drawn again only over a highlighted one met
    // earlier in this pass, so it stays on top as it does in the full figure.
    if (!lit && !lit_area.intersects(rect)) continue;
    painter.drawPixmap(rect.topLeft(), drawn(picture, lit));
    redrawn += rect;
    if (lit) lit_area += rect;
  }
  to_scene(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!redrawn.isEmpty()) {
    painter.save();
    // The clip is set while the painter works in scene units, so the widget-pixel region goes
    // through the inverted transform.
    painter.setClipRegion(painter.transform().inverted().map(redrawn));
    paint_captions(painter, *theme_);
    painter.restore();
  }
  // Marks are drawn last, over the pictures and the captions.
  paint_marks(painter);
}

void DatapathView::paint_marks(QPainter& painter) const {
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (marked_[i]) paint_mark(painter, scene::field(static_cast<FieldId>(i)).rect, *theme_);
}

}  // namespace emu::gui

#include "gui/scene_area.h"

#include <cmath>

#include "gui/datapath_view.h"

namespace emu::gui {

SceneArea::SceneArea(DatapathView* view, QWidget* parent) : QScrollArea(parent), view_(view) {
  setFrameShape(QFrame::NoFrame);
  // The keyboard belongs to the fields and the editor; the area only scrolls.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setWidget(view_);
  // The figure's own background fills the area around it too.
  setBackgroundRole(QPalette::Window);
}

void SceneArea::set_zoom(qreal zoom) {
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  size_view();
}

QSize SceneArea::sizeHint() const { return QSize(scene::kBounds.width, scene::kBounds.height); }

void SceneArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  size_view();
}

void SceneArea::size_view() {
  const QSize room = maximumViewportSize();
  const qreal fit = std::min(room.width() / qreal(scene::kBounds.width),
                             room.height() / qreal(scene::kBounds.height));
  const qreal scale = fit * zoom_;
  const QSize figure(int(std::ceil(scene::kBounds.width * scale)),
                     int(std::ceil(scene::kBounds.height * scale)));
  view_->resize(zoom_ <= 1 ? room : figure.expandedTo(viewport()->size()));
  view_->set_scale(scale);
}

}  // namespace emu::gui

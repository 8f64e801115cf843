#include "gui/scene_area.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <cmath>

#include "gui/datapath_view.h"
#include "gui/program_editor.h"
#include "gui/program_view.h"
#include "gui/workspace.h"

namespace emu::gui {

SceneArea::SceneArea(Workspace* workspace, QWidget* parent)
    : QScrollArea(parent), workspace_(workspace) {
  setObjectName(QStringLiteral("scene_area"));
  setFrameShape(QFrame::NoFrame);
  // The keyboard belongs to the fields and the editor; the area only scrolls.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setWidget(workspace_);
  // The figure's own background fills the area around it too.
  setBackgroundRole(QPalette::Window);
}

qreal SceneArea::max_zoom() const {
  const QSize room = maximumViewportSize();
  // Scroll bars, a tab bar and the editor's margins take some of the height.
  const qreal room_for_lines = room.height() - 3 * workspace_->fixed_width();
  const qreal lines_at_fit =
      room_for_lines / (Workspace::line_height() * fit(workspace_->folds_in(room)));
  return std::clamp(lines_at_fit / (kEditorLines + 1), 1.0, kMaxZoom);
}

void SceneArea::set_zoom(qreal zoom) {
  zoom_ = std::clamp(zoom, kMinZoom, max_zoom());
  size_view();
  keep_editor_lines();
}

void SceneArea::keep_editor_lines() {
  // The estimate leaves out what the parts round: a step back until twenty lines show.
  while (zoom_ > 1 && editor_lines_shown() < kEditorLines) {
    zoom_ = std::max(1.0, zoom_ / kZoomBack);
    size_view();
  }
}

int SceneArea::editor_lines_shown() const {
  const QWidget* text = workspace_->findChild<ProgramView*>()->editor()->viewport();
  const int top = text->mapTo(workspace_, QPoint()).y() - verticalScrollBar()->value();
  const int shown = std::min(text->height(), viewport()->height() - std::max(0, top));
  return shown / QFontMetrics(text->font()).lineSpacing();
}

QSize SceneArea::sizeHint() const {
  return QSize(workspace_->column_width(1) + scene::kBounds.width,
               int(std::ceil(workspace_->canvas(false).height())));
}

void SceneArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  size_view();
  keep_editor_lines();
}

qreal SceneArea::fit(bool folded) const {
  const QSize room = maximumViewportSize();
  const QSizeF canvas = workspace_->canvas(folded);
  const qreal first = std::min((room.width() - workspace_->fixed_width()) / canvas.width(),
                               room.height() / canvas.height());
  // The program's column as it will be at that scale, its letters rounded to pixels: the
  // largest scale at which the figure still has its width beside it.
  const qreal by_height = room.height() / canvas.height();
  const auto beside = [&](qreal scale) -> qreal {
    return (room.width() - workspace_->column_width(scale)) / qreal(scene::kBounds.width);
  };
  qreal scale = std::min(by_height, beside(first));
  for (int i = 0; i < 4; ++i) {
    const qreal larger = std::min(by_height, beside(scale));
    if (larger <= scale || beside(larger) < larger) break;
    scale = larger;
  }
  return scale;
}

void SceneArea::size_view() {
  const QSize room = maximumViewportSize();
  const bool folded = workspace_->folds_in(room);
  const qreal scale = fit(folded) * zoom_;
  const QSizeF canvas = workspace_->canvas(folded) * scale;
  const QSize whole(workspace_->column_width(scale) + int(std::ceil(scene::kBounds.width * scale)),
                    int(std::ceil(canvas.height())));
  workspace_->resize(zoom_ <= 1 ? room : whole.expandedTo(viewport()->size()));
  workspace_->lay_out(scale, folded);
  workspace_->findChild<DatapathView*>()->set_scale(scale);
}

}  // namespace emu::gui

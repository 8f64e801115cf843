#pragma once
// The datapath figure, drawn as vectors to fill the widget at any size, keeping its
// proportions. The first frame at a size or in a look is drawn straight to the window;
// from the next frame on, the figure without highlights lies drawn in one surface, and
// a highlighted picture is drawn on first use. The edit fields and controls lie over it
// as child widgets, placed by `map`.

#include <QWidget>
#include <array>
#include <memory>

#include "gui/picture_cache.h"
#include "machine/fields.h"
#include "scene/scene.h"
#include "scene/themes.h"

namespace emu::gui {

class DatapathView : public QWidget {
  Q_OBJECT
 public:
  explicit DatapathView(QWidget* parent);

  // Repaints only the picture's area, and only when its look changed.
  void show_picture(PictureId id, bool highlighted);
  bool highlighted(PictureId id) const { return lit_[static_cast<std::size_t>(id)]; }
  // The change mark around a field (a flag the last instruction changed).
  void show_mark(FieldId id, bool marked);
  bool marked(FieldId id) const { return marked_[static_cast<std::size_t>(id)]; }

  void set_theme(const scene::Theme& theme);
  const scene::Theme& theme() const { return *theme_; }
  const PictureCache& cache() const { return *cache_; }

  // Draws the figure at `scale` widget pixels a scene unit, centred in the widget.
  void set_scale(qreal scale);

  // Scene units to widget pixels: scale, and where the scene's corner lies.
  qreal scale() const { return scale_; }
  QPointF origin() const { return origin_; }
  QRectF map(const QRectF& scene_rect) const;
  QRect map(scene::Rect scene_rect) const;

 signals:
  // The figure's scale or place changed: the child widgets follow.
  void scaled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void centre();
  void to_scene(QPainter& painter) const;
  const QPixmap& drawn(const scene::Picture& picture, bool lit);
  void draw_file(QPainter& painter, const scene::Picture& picture, bool lit) const;
  void make_base();
  // The figure as it stands, or without its highlights, in scene units.
  void paint_figure(QPainter& painter, bool with_highlights) const;
  void paint_marks(QPainter& painter) const;
  QRect area(const scene::Picture& picture) const;
  void forget_drawings();

  std::unique_ptr<PictureCache> cache_;
  const scene::Theme* theme_;
  qreal scale_ = 1;
  QPointF origin_;
  qreal base_dpr_ = 0;
  QPixmap base_;
  // A frame has been drawn since the surface was forgotten: the next one makes it.
  bool base_wanted_ = false;
  std::array<std::array<QPixmap, 2>, kPictureCount> drawn_;
  std::array<bool, kPictureCount> lit_{};
  std::array<bool, kFieldCount> marked_{};
};

}  // namespace emu::gui

#pragma once
// The figure in a scrolling area. At zoom 1 it fills the area, keeping its proportions;
// zoomed out it stands smaller in the middle; zoomed in it grows past the area, which
// then scrolls.

#include <QScrollArea>

namespace emu::gui {

class DatapathView;

class SceneArea : public QScrollArea {
 public:
  SceneArea(DatapathView* view, QWidget* parent);

  void set_zoom(qreal zoom);
  // The figure's own size: the window's natural size.
  QSize sizeHint() const override;
  qreal zoom() const { return zoom_; }

  static constexpr qreal kMinZoom = 0.5;
  static constexpr qreal kMaxZoom = 4;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void size_view();

  DatapathView* view_;
  qreal zoom_ = 1;
};

}  // namespace emu::gui

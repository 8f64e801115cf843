#pragma once
// The workspace (program, figure, narration) in a scrolling area. At zoom 1 it fills the
// area, keeping the figure's proportions; zoomed out it stands smaller; zoomed in it grows
// past the area, which then scrolls, never so far that the editor shows fewer than
// twenty lines.

#include <QScrollArea>

namespace emu::gui {

class Workspace;

class SceneArea : public QScrollArea {
 public:
  SceneArea(Workspace* workspace, QWidget* parent);

  void set_zoom(qreal zoom);
  // The workspace's own size: the window's natural size.
  QSize sizeHint() const override;
  qreal zoom() const { return zoom_; }
  // The largest zoom at which the editor still shows twenty lines in the area.
  qreal max_zoom() const;
  // Lays the workspace out again (a panel was shown or hidden).
  void size_view();

  static constexpr qreal kMinZoom = 0.5;
  static constexpr qreal kMaxZoom = 4;
  static constexpr int kEditorLines = 20;
  // Lines of the editor that show in the area as it is scrolled now.
  int editor_lines_shown() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  qreal fit(bool folded) const;
  void keep_editor_lines();
  static constexpr qreal kZoomBack = 1.02;

  Workspace* workspace_;
  qreal zoom_ = 1;
};

}  // namespace emu::gui

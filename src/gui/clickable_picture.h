#pragma once
// A picture the user clicks: the step and run pictures, the memory button, the
// alert's hand. It takes no focus, so an edit in progress keeps it.

#include <QPixmap>
#include <QWidget>
#include <utility>

namespace emu::gui {

class ClickablePicture : public QWidget {
  Q_OBJECT
 public:
  ClickablePicture(QPixmap pixmap, const QString& hint, QWidget* parent);
  // A new picture, and the picture's size.
  void set_pixmap(QPixmap pixmap);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap pixmap_;
  bool pressed_ = false;
};

}  // namespace emu::gui

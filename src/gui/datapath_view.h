#pragma once
// The datapath figure: the background and every animated picture, painted from
// cached pixmaps. The edit fields lie over it as child widgets.

#include <QWidget>
#include <array>
#include <memory>

#include "gui/picture_cache.h"

namespace emu::gui {

class DatapathView : public QWidget {
 public:
  explicit DatapathView(QWidget* parent);

  // Repaints only the picture's area, and only when its look changed.
  void show_picture(PictureId id, bool highlighted);
  bool highlighted(PictureId id) const { return lit_[static_cast<std::size_t>(id)]; }
  const PictureCache& cache() const { return *cache_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The background carries a caption: drawn again in the new language.
  void changeEvent(QEvent* event) override;

 private:
  void make_pixmaps(qreal dpr);

  std::unique_ptr<PictureCache> cache_;
  QPixmap background_;
  std::array<bool, kPictureCount> lit_{};
};

}  // namespace emu::gui

#pragma once
// The pixmaps of every animated picture, made once: a bitmap file of the picture's
// name in the working directory when there is a readable one, else the drawing.

#include <QDir>
#include <QHash>
#include <QPixmap>
#include <array>

#include "machine/pictures.h"

namespace emu::gui {

class PictureCache {
 public:
  // `directory` is searched for picture files, names matched without regard to case.
  PictureCache(const QDir& directory, qreal dpr);

  const QPixmap& pixmap(PictureId id, bool highlighted) const {
    return pixmaps_[static_cast<std::size_t>(id)][highlighted ? 1 : 0];
  }
  // Where the picture lies in the window: its place, sized to the larger pixmap.
  QRect rect(PictureId id) const { return rects_[static_cast<std::size_t>(id)]; }
  qreal dpr() const { return dpr_; }

 private:
  qreal dpr_;
  std::array<std::array<QPixmap, 2>, kPictureCount> pixmaps_;
  std::array<QRect, kPictureCount> rects_;
};

// Lower-case file name to its path, for the files of `directory`.
QHash<QString, QString> files_by_lower_name(const QDir& directory);

}  // namespace emu::gui

#pragma once
// The bitmap files in the working directory that replace built-in drawings of the
// animated pictures, read once at start.

#include <QDir>
#include <QHash>
#include <QPixmap>
#include <array>

#include "machine/pictures.h"

namespace emu::gui {

class PictureCache {
 public:
  // `directory` is searched for picture files, names matched without regard to case.
  explicit PictureCache(const QDir& directory);

  // The file's picture for the picture's normal or highlighted look; nullptr where there
  // is no readable file and the built-in drawing stands.
  const QPixmap* file(PictureId id, bool highlighted) const {
    const QPixmap& pixmap = files_[static_cast<std::size_t>(id)][highlighted ? 1 : 0];
    return pixmap.isNull() ? nullptr : &pixmap;
  }

 private:
  std::array<std::array<QPixmap, 2>, kPictureCount> files_;
};

// Lower-case file name to its path, for the files of `directory`.
QHash<QString, QString> files_by_lower_name(const QDir& directory);

}  // namespace emu::gui

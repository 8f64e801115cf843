#include "gui/picture_cache.h"

#include "animation/picture_files.h"
#include "gui/drawings.h"
#include "gui/layout.h"

namespace emu::gui {

QHash<QString, QString> files_by_lower_name(const QDir& directory) {
  QHash<QString, QString> files;
  for (const QString& name : directory.entryList(QDir::Files | QDir::Readable))
    files.insert(name.toLower(), directory.filePath(name));
  return files;
}

PictureCache::PictureCache(const QDir& directory, qreal dpr) : dpr_(dpr) {
  const QHash<QString, QString> files = files_by_lower_name(directory);
  for (const PicturePlace& place : picture_places()) {
    const auto index = static_cast<std::size_t>(place.id);
    QRect rect = place.rect;
    for (int lit = 0; lit < 2; ++lit) {
      QPixmap& pixmap = pixmaps_[index][lit];
      const QString name = QString::fromUtf8(picture_file(place.id, lit == 1)).toLower();
      if (!name.isEmpty() && files.contains(name)) pixmap.load(files.value(name));
      // A missing or unreadable file leaves the drawing in its place.
      if (pixmap.isNull()) pixmap = draw_picture(place, lit == 1, dpr);
      rect = rect.united(QRect(place.rect.topLeft(), pixmap.deviceIndependentSize().toSize()));
    }
    rects_[index] = rect;
  }
}

}  // namespace emu::gui

/*
 * Maps the directory's file names to paths once, ignoring case. Then, for each picture and each of
 * its two looks, it loads the named file if it is present and otherwise leaves a null pixmap.
 */
#include "gui/picture_cache.h"

#include "animation/picture_files.h"

namespace emu::gui {

QHash<QString, QString> files_by_lower_name(const QDir& directory) {
  QHash<QString, QString> files;
  for (const QString& name : directory.entryList(QDir::Files | QDir::Readable))
    files.insert(name.toLower(), directory.filePath(name));
  return files;
}

PictureCache::PictureCache(const QDir& directory) {
  const QHash<QString, QString> files = files_by_lower_name(directory);
  for (std::size_t id = 0; id < kPictureCount; ++id)
    for (int lit = 0; lit < 2; ++lit) {
      const QString name =
          QString::fromUtf8(picture_file(static_cast<PictureId>(id), lit == 1)).toLower();
      // A missing or unreadable file leaves the drawing in its place.
      if (!name.isEmpty() && files.contains(name)) files_[id][lit].load(files.value(name));
    }
}

}  // namespace emu::gui

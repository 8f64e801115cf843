/*
 * Shares a data folder among running instances through up to kSlots numbered slots, each a copy
 * file guarded by a lock file. The constructor tries every slot in order, taking the first free
 * one for this instance's copy and holding the lock of each copy left behind. keep and remove
 * manage this instance's copy, and written_ holds the text last written, so repeated keeps skip
 * the disk and remove acts only after a successful keep.
 */
#include "gui/recovery.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "assembler/safe_save.h"

namespace emu::gui {

namespace {

// With every slot held by a running instance or a left copy, path_ stays empty and keep always
// returns false.
constexpr int kSlots = 64;

std::unique_ptr<QLockFile> try_lock(const QString& base) {
  auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
  // A lock whose process is gone is stale at once, whatever its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace

Recovery::Recovery(const QString& folder) {
  QDir().mkpath(folder);
  // Only the owner may read, write or enter the folder.
  QFile::setPermissions(folder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  for (int slot = 0; slot < kSlots; ++slot) {
    const QString base = QDir(folder).filePath(QStringLiteral("recovery-%1").arg(slot));
    const QString copy = base + QStringLiteral(".txt");
    // Free slots past this instance's own need no lock.
    if (lock_ && !QFile::exists(copy)) continue;
    std::unique_ptr<QLockFile> lock = try_lock(base);
    if (!lock) continue;  // a running instance's
    if (QFile::exists(copy)) {
      left_.emplace_back(copy, std::move(lock));
    } else {
      lock_ = std::move(lock);
      path_ = copy;
    }
  }
}

Recovery::~Recovery() = default;

QStringList Recovery::left_by_crash() const {
  QStringList copies;
  for (const auto& [copy, lock] : left_)
    if (QFile::exists(copy)) copies << copy;
  return copies;
}

void Recovery::remove_left_copy(const QString& path) {
  const auto left = std::find_if(left_.begin(), left_.end(),
                                 [&](const auto& entry) { return entry.first == path; });
  if (left == left_.end()) return;
  QFile::remove(path);
  left_.erase(left);
}

bool Recovery::keep(const std::string& text) {
  // No slot: nothing can be kept.
  if (path_.isEmpty()) return false;
  if (written_ == text) return true;
  if (save_file_safely(path_from_utf8(path_.toStdString()), text) != SaveResult::saved)
    return false;
  written_ = text;
  return true;
}

void Recovery::remove() {
  // Nothing written since the last remove: the file is left alone. Clearing written_ makes the
  // next keep write again.
  if (!written_) return;
  QFile::remove(path_);
  written_.reset();
}

}  // namespace emu::gui

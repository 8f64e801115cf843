#include "gui/recovery.h"

#include <QDir>
#include <QFile>

#include "assembler/safe_save.h"

namespace emu::gui {

namespace {

constexpr int kSlots = 64;

}  // namespace

Recovery::Recovery(const QString& folder) {
  QDir().mkpath(folder);
  QFile::setPermissions(folder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  for (int slot = 0; slot < kSlots; ++slot) {
    const QString base = QDir(folder).filePath(QStringLiteral("recovery-%1").arg(slot));
    auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // A lock whose process is gone is stale at once, whatever its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;
    lock_ = std::move(lock);
    path_ = base + QStringLiteral(".txt");
    found_at_start_ = QFile::exists(path_);
    return;
  }
}

Recovery::~Recovery() = default;

std::optional<QString> Recovery::left_by_crash() const {
  if (!found_at_start_ || !QFile::exists(path_)) return std::nullopt;
  return path_;
}

void Recovery::keep(const std::vector<std::string>& lines) {
  if (path_.isEmpty() || written_ == lines) return;
  // UTF-8, one instruction a line: Open reads it as a typed program.
  std::string bytes;
  for (const std::string& line : lines) bytes += line + '\n';
  if (save_file_safely(std::filesystem::path(path_.toStdString()), bytes)) written_ = lines;
}

void Recovery::remove() {
  // Only a copy this instance wrote; one left by a crash waits for the user's answer.
  if (!written_) return;
  QFile::remove(path_);
  written_.reset();
}

void Recovery::remove_left_copy() {
  if (!found_at_start_) return;
  QFile::remove(path_);
  found_at_start_ = false;
}

}  // namespace emu::gui

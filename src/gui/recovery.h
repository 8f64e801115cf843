#pragma once
// The recovery copy: while the program holds unsaved edits a copy of it is kept in a file
// of the user's data folder, so a crash loses nothing. Each running instance has a slot of
// its own (recovery-N.txt, guarded by recovery-N.lock). A copy in a slot that no running
// instance holds was left by one that crashed, whatever its slot.

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace emu::gui {

class Recovery {
 public:
  // Takes the first free slot without a copy in `folder` (created when missing), and holds
  // every slot whose copy a crashed instance left, so no other instance offers it too.
  explicit Recovery(const QString& folder);
  // Releases the slots; the copies stay, as after a crash, unless they were removed.
  ~Recovery();
  Recovery(const Recovery&) = delete;
  Recovery& operator=(const Recovery&) = delete;

  // The copies crashed instances left that are still there, as paths to read.
  QStringList left_by_crash() const;
  // A left copy goes: the user discarded it, or its program is in this instance's copy now.
  void remove_left_copy(const QString& path);

  // Writes this instance's copy atomically (a crash mid-write leaves the old copy whole);
  // skipped when `text` is what was written last. True when the copy holds `text`.
  bool keep(const std::string& text);
  // No unsaved edits any more: this instance's copy goes.
  void remove();

  QString path() const { return path_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  QString path_;
  // Each left copy with its slot's lock, in the order of the slots.
  std::vector<std::pair<QString, std::unique_ptr<QLockFile>>> left_;
  std::optional<std::string> written_;
};

}  // namespace emu::gui

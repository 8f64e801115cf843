#pragma once
// The recovery copy: while the program holds unsaved edits its lines are kept in a file
// of the user's data folder, so a crash loses nothing. Each running instance has a slot of
// its own (recovery-N.txt, guarded by recovery-N.lock); a slot whose file is there when an
// instance takes it was left by one that crashed.

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace emu::gui {

class Recovery {
 public:
  // Takes the first free slot in `folder` (created when missing).
  explicit Recovery(const QString& folder);
  // Releases the slot; the copy stays, as after a crash, unless remove() ran.
  ~Recovery();
  Recovery(const Recovery&) = delete;
  Recovery& operator=(const Recovery&) = delete;

  // The copy a crashed instance left in this slot, as a path to open.
  std::optional<QString> left_by_crash() const;

  // Writes the lines atomically (a crash mid-write leaves the old copy whole); skipped
  // when they are the lines written last.
  void keep(const std::vector<std::string>& lines);
  // No unsaved edits any more: the copy goes.
  void remove();
  // The copy left by a crash was declined: it goes.
  void remove_left_copy();

  QString path() const { return path_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  QString path_;
  bool found_at_start_ = false;
  std::optional<std::vector<std::string>> written_;
};

}  // namespace emu::gui

#include "assembler/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace emu {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The file that `path` ends at after its symbolic links; nullopt for a loop.
std::optional<fs::path> final_target(fs::path path) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path link = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return std::nullopt;
}

mode_t new_file_mode() {
  // The mode a newly created file gets: what the user's umask lets through.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A mask that shuts out the owner is no real one (the WebAssembly runtime reports 777).
  return (mask & 0400) ? 0644 : 0666 & ~mask;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool save_file_safely(const fs::path& path, std::string_view bytes) {
  return save_file_safely(path, [bytes](const ByteWriter& write) { return write(bytes); });
}

bool save_file_safely(const fs::path& path, const std::function<bool(const ByteWriter&)>& produce) {
  const std::optional<fs::path> target = final_target(path);
  if (!target || !target->has_filename()) return false;
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;

  const fs::path folder = target->parent_path().empty() ? fs::path(".") : target->parent_path();
  std::string temporary = (folder / ("." + target->filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = true;
  if (exists) {
    // Another owner's file stays theirs where the system allows it; else it becomes ours.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    }
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  } else {
    ok = ::fchmod(fd, new_file_mode()) == 0;
  }
  ok = ok && produce([fd](std::string_view bytes) { return write_all(fd, bytes); }) &&
       ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target->c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace emu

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

// What the system answers for the real user (the bits, the owner, a read-only disk) and
// what it answers to an open for writing: both must let the file be written where it is.
bool may_write_in_place(const fs::path& file) {
  if (::access(file.c_str(), W_OK) != 0) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The new file gets the old one's owner and group, which only the system's own rules
// allow; false when the replacement would change either.
bool takes_owner_of(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
  return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

// The same file gets the new bytes: its owner, bits and links stay as they are.
SaveResult write_in_place(const fs::path& file, const BytesProducer& produce) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return errno == EACCES || errno == EPERM ? SaveResult::not_permitted : SaveResult::failed;
  off_t size = 0;
  bool ok = produce([&](std::string_view bytes) {
              size += static_cast<off_t>(bytes.size());
              return write_all(fd, bytes);
            }) &&
            ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok ? SaveResult::saved : SaveResult::failed;
}

}  // namespace

SaveResult save_file_safely(const fs::path& path, std::string_view bytes) {
  return save_file_safely(path, [bytes](const ByteWriter& write) { return write(bytes); });
}

SaveResult save_file_safely(const fs::path& path, const BytesProducer& produce) {
  const std::optional<fs::path> target = final_target(path);
  if (!target || !target->has_filename()) return SaveResult::failed;
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return SaveResult::failed;
  if (exists && !may_write_in_place(*target)) return SaveResult::not_permitted;

  const fs::path folder = target->parent_path().empty() ? fs::path(".") : target->parent_path();
  std::string temporary = (folder / ("." + target->filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    // A folder the user may not write, holding a file they may: the file is still theirs to
    // write. Any other failure (a full disk) must not risk the old file.
    const bool folder_shut = errno == EACCES || errno == EPERM;
    return exists && folder_shut ? write_in_place(*target, produce) : SaveResult::failed;
  }
  if (exists && !takes_owner_of(fd, old)) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return write_in_place(*target, produce);
  }
  // After the owner: a change of owner clears the set-id bits.
  bool ok = ::fchmod(fd, exists ? old.st_mode & 07777 : new_file_mode()) == 0;
  ok = ok && produce([fd](std::string_view bytes) { return write_all(fd, bytes); }) &&
       ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target->c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok ? SaveResult::saved : SaveResult::failed;
}

}  // namespace emu

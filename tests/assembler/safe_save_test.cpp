/*
 * Tests for save_file_safely, each in a fresh temporary folder that the fixture creates and
 * removes. The fixture's helpers write, read and list files relative to that folder, so each test
 * can state the whole folder content after a save. Together the tests cover contents, planted
 * names, permission bits, owners under root, symbolic links, targets that are not regular files,
 * and a write that fails part way.
 */
#include "assembler/safe_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace emu {
namespace {

namespace fs = std::filesystem;

class SafeSave : public testing::Test {
 protected:
  // The random suffix gives each fixture its own folder, so concurrent test runs do not see each
  // other's files.
  SafeSave()
      : dir(fs::temp_directory_path() /
            ("emu8088-safe-save-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(dir);
  }
  // The error_code overload of remove_all does not throw, so a folder that cannot be removed never
  // raises an exception out of the destructor.
  ~SafeSave() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // Binary mode writes the bytes exactly, with no newline translation.
  void write(const fs::path& name, std::string_view bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string read(const fs::path& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Only top-level names are listed. The tests compare this set to prove that no temporary file
  // was left behind.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.insert(entry.path().filename());
    return found;
  }
  // fs::status follows symbolic links, so this reports the bits of the file a link points to.
  fs::perms perms(const fs::path& name) const { return fs::status(dir / name).permissions(); }

  fs::path dir;
};

TEST_F(SafeSave, NeverWritesThroughANamePlantedBesideTheTarget) {
  write("victim.txt", "VICTIM");
  // The names a fixed temporary could have had: a link to another file and a folder.
  fs::create_symlink("victim.txt", dir / "prog.txt.emu8088-saving");
  fs::create_directory(dir / ".prog.txt.tmp");
  // ASSERT stops the test here, so the reads below never run against a save that failed.
  ASSERT_EQ(save_file_safely(dir / "prog.txt", "new"), SaveResult::saved);
  EXPECT_EQ(read("prog.txt"), "new");
  EXPECT_EQ(read("victim.txt"), "VICTIM");
  EXPECT_EQ(names(), (std::set<std::string>{"victim.txt", "prog.txt", "prog.txt.emu8088-saving",
                                            ".prog.txt.tmp"}));
}

// Existing files keep 0600 and 0750. A new file created under umask 022 gets 0666 & ~022 = 0644.
TEST_F(SafeSave, KeepsPermissionsAndGivesANewFileTheUsualOnes) {
  write("private.txt", "old");
  fs::permissions(dir / "private.txt", fs::perms::owner_read | fs::perms::owner_write);
  write("script.txt", "old");
  fs::permissions(dir / "script.txt", fs::perms(0750));
  ASSERT_EQ(save_file_safely(dir / "private.txt", "new"), SaveResult::saved);
  ASSERT_EQ(save_file_safely(dir / "script.txt", "new"), SaveResult::saved);
  EXPECT_EQ(perms("private.txt"), fs::perms(0600));
  EXPECT_EQ(perms("script.txt"), fs::perms(0750));

  // The umask is set explicitly so that the expected 0644 does not depend on the environment, and
  // the old mask is restored right after.
  const mode_t mask = ::umask(022);
  ASSERT_EQ(save_file_safely(dir / "fresh.txt", "new"), SaveResult::saved);
  ::umask(mask);
  EXPECT_EQ(perms("fresh.txt"), fs::perms(0644));
}

// What the system lets the user write decides, as for a write in place: root may write
// another user's read-only file, and the file stays that user's with its bits.
TEST_F(SafeSave, RootSavesAnotherUsersReadOnlyFileKeepingItsOwnerAndBits) {
  // Changing a file's owner with chown needs root, so this case is skipped for other users.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root (the user-side cases run as the driver's)";
  constexpr uid_t kOther = 65534;
  write("theirs.txt", "old");
  ASSERT_EQ(::chown((dir / "theirs.txt").c_str(), kOther, kOther), 0);
  fs::permissions(dir / "theirs.txt", fs::perms(0444));
  ASSERT_EQ(save_file_safely(dir / "theirs.txt", "new"), SaveResult::saved);
  EXPECT_EQ(read("theirs.txt"), "new");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "theirs.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOther);
  EXPECT_EQ(st.st_gid, kOther);
  EXPECT_EQ(perms("theirs.txt"), fs::perms(0444));
  // Only theirs.txt remains, so no temporary survives a save made as root either.
  EXPECT_EQ(names(), std::set<std::string>{"theirs.txt"});
}

// link-to-link.txt reaches real/prog.txt in two hops. After the save both links are still links,
// and only the final file holds the new bytes. A dangling link makes the save create the file it
// names.
TEST_F(SafeSave, SavesThroughSymbolicLinksToTheFileTheyPointTo) {
  fs::create_directory(dir / "real");
  write("real/prog.txt", "old");
  // A relative link target resolves from the link's own folder, not from the working directory.
  fs::create_symlink("real/prog.txt", dir / "link.txt");           // relative to its folder
  fs::create_symlink(dir / "link.txt", dir / "link-to-link.txt");  // absolute, two hops
  fs::create_symlink("real/new.txt", dir / "dangling.txt");
  ASSERT_EQ(save_file_safely(dir / "link-to-link.txt", "new"), SaveResult::saved);
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_TRUE(fs::is_symlink(dir / "link-to-link.txt"));
  EXPECT_EQ(read("real/prog.txt"), "new");
  ASSERT_EQ(save_file_safely(dir / "dangling.txt", "made"), SaveResult::saved);
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
  EXPECT_EQ(read("real/new.txt"), "made");

  // The two links point at each other and never reach a file, so the save must fail rather than
  // loop.
  fs::create_symlink("loop-b", dir / "loop-a");
  fs::create_symlink("loop-a", dir / "loop-b");
  EXPECT_EQ(save_file_safely(dir / "loop-a", "new"), SaveResult::failed);
}

// A folder, the same folder with a trailing slash, a path under a missing folder and a device file
// all fail. Afterwards the folder list shows nothing was created beside or inside them.
TEST_F(SafeSave, RefusesFoldersAndWhatIsNoFile) {
  fs::create_directory(dir / "folder");
  for (const fs::path& target :
       {dir / "folder", dir / "folder/", dir / "missing/prog.txt", fs::path("/dev/null")})
    EXPECT_EQ(save_file_safely(target, "new"), SaveResult::failed) << target;
  EXPECT_EQ(names(), std::set<std::string>{"folder"});
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

// RLIMIT_FSIZE caps files at 4 bytes, so writing the 13-byte program fails part way. SIGXFSZ is
// ignored so the process gets a write error instead of being killed.
TEST_F(SafeSave, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  write("prog.txt", "old program");
  // Files may grow to 4 bytes only, so writing the new contents fails half way.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  // The old limit is saved first so it can be restored right after the save.
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit limit = old_limit;
  limit.rlim_cur = 4;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // The result is stored before the limit is lifted, so the checks, the reads and the test output
  // all run without the 4-byte cap.
  const bool saved = save_file_safely(dir / "prog.txt", "a new program") == SaveResult::saved;
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(read("prog.txt"), "old program");
  EXPECT_EQ(names(), std::set<std::string>{"prog.txt"});
}

}  // namespace
}  // namespace emu

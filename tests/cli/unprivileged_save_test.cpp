// Save and the trace export run by a user without special rights: a file the user may not
// write is refused with a message and left as it was, its owner never changes, and a file
// the user may write but does not own is written where it is. CI runs as root, so the
// driver is started as the user nobody in a folder of nobody's.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/cli_run.h"

namespace emu::test {
namespace {

namespace fs = std::filesystem;

class UnprivilegedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("emu8088-unprivileged-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (::geteuid() != 0) {
      // Already a user without special rights: the driver runs as it is.
      user = {::getuid(), ::getgid()};
      return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || std::system("command -v setpriv >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "needs the user nobody and setpriv to run the driver without root's rights";
    user = {nobody->pw_uid, nobody->pw_gid};
    launcher = "setpriv --reuid=" + std::to_string(user.uid) +
               " --regid=" + std::to_string(user.gid) + " --clear-groups";
    // The user's own folder.
    ASSERT_EQ(::chown(folder.c_str(), user.uid, user.gid), 0);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Another user's file needs root to make it.
  bool can_make_other_users_files() const { return ::geteuid() == 0; }

  struct Owner {
    uid_t uid = 0;
    gid_t gid = 0;
  };

  void make_file(const std::string& name, std::string_view text, mode_t mode, Owner owner) const {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }
  struct stat status(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(::stat((folder / name).c_str(), &st), 0) << name;
    return st;
  }

  // Saves and exports over `name` as the user; what the driver printed.
  CliRun save_and_export(const std::string& name) const {
    const fs::path script = folder / "session.emu";
    std::ofstream(script) << "new\nline CLC\nstep\nsave " << name << "\nexport-trace " << name
                          << "\n";
    ::chmod(script.c_str(), 0644);
    return run_cli_with("'" + script.string() + "'", folder, launcher);
  }

  static std::string refused(const std::string& name) {
    const std::string line = "message Το αρχείο " + name + " δεν μπορεί να αποθηκευτεί.\n";
    return line + line;
  }

  fs::path folder;
  Owner user;
  std::string launcher;
};

TEST_F(UnprivilegedSave, RefusesAReadOnlyFileAndLeavesItAsItWas) {
  make_file("ro.txt", "MOV AL,5\r\n", 0444, user);
  const CliRun run = save_and_export("ro.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, refused("ro.txt"));
  EXPECT_EQ(file_text(folder / "ro.txt"), "MOV AL,5\r\n");
  EXPECT_EQ(status("ro.txt").st_mode & 07777, 0444u);
}

TEST_F(UnprivilegedSave, RefusesAnotherUsersFileInTheUsersFolderAndKeepsItsOwner) {
  if (!can_make_other_users_files()) GTEST_SKIP() << "needs root to make another user's file";
  make_file("root.txt", "0100 CLC\r\n", 0644, {0, 0});
  const CliRun run = save_and_export("root.txt");
  EXPECT_EQ(run.out, refused("root.txt"));
  EXPECT_EQ(file_text(folder / "root.txt"), "0100 CLC\r\n");
  EXPECT_EQ(status("root.txt").st_uid, 0u);
  EXPECT_EQ(status("root.txt").st_mode & 07777, 0644u);
}

TEST_F(UnprivilegedSave, WritesAnotherUsersSharedFileWhereItIsKeepingItsOwner) {
  if (!can_make_other_users_files()) GTEST_SKIP() << "needs root to make another user's file";
  make_file("shared.txt", "old", 0666, {0, 0});
  const fs::path script = folder / "session.emu";
  std::ofstream(script) << "new\nline CLC\nsave shared.txt\n";
  const CliRun run = run_cli_with("'" + script.string() + "'", folder, launcher);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(file_text(folder / "shared.txt"), "0100 CLC\r\n0101 \r\n");
  EXPECT_EQ(status("shared.txt").st_uid, 0u);
  EXPECT_EQ(status("shared.txt").st_gid, 0u);
  EXPECT_EQ(status("shared.txt").st_mode & 07777, 0666u);
}

TEST_F(UnprivilegedSave, ANewFileIsTheUsersAndNothingIsLeftBeside) {
  const CliRun run = save_and_export("fresh.csv");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(file_text(folder / "fresh.csv")
                  .starts_with("\xEF\xBB\xBF"
                               "call,"));
  EXPECT_EQ(status("fresh.csv").st_uid, user.uid);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 2u);  // the script and the file
}

}  // namespace
}  // namespace emu::test

// The program's modified flag: set by every change of the editor's text, cleared by New,
// Open and a save that succeeded.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "support/recording_host.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

// One step of the scenario: the name printed if its check fails, the change made to the shared
// program, and the flag value expected right after it.
struct Action {
  const char* what;
  std::function<void(test::Started&, const fs::path&)> act;
  bool modified_after;
};

// Sends each byte as its own character with no UTF-8 decoding; every text typed here is ASCII.
void type(test::Started& s, std::string_view text) {
  for (char c : text) editor_type(s.emu, static_cast<char32_t>(c));
}

TEST(ModifiedFlag, FollowsEditsSavesAndOpens) {
  // A random suffix keeps repeated or parallel runs from sharing the directory.
  const fs::path dir =
      fs::temp_directory_path() / ("emu8088-modified-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  test::Started s;
  // clang-format off
  const Action actions[] = {
    {"start-up",             [](auto&, auto&) {}, false},
    {"New",                  [](auto& s, auto&) { new_program(s.emu); }, false},
    {"typing without Enter", [](auto& s, auto&) { type(s, "MOV AL,5"); }, true},
    {"New again",            [](auto& s, auto&) { new_program(s.emu); }, false},
    {"Enter on a line",      [](auto& s, auto&) { type(s, "CLC"); s.emu.machine.form1.modified = false;
                                                  // The flag is cleared after typing and before Enter,
                                                  // so only Enter can have set it again.
                                                  editor_enter(s.emu); }, true},
    {"a save",               [](auto& s, auto& d) { s.host.next_path = (d / "p.txt").string();
                                                    save_program_as(s.emu); }, false},
    {"a caret move",         [](auto& s, auto&) { editor_set_caret(s.emu, 0); }, false},
    {"the same lines again", [](auto& s, auto&) { editor_replace_lines(s.emu, s.emu.machine.form1.Memo1.lines, 0); }, false},
    {"a refused Enter",      [](auto& s, auto&) { editor_set_caret(s.emu, 1); type(s, "XYZ");
                                                  // Even a line the assembler refuses counts as a
                                                  // change of the text.
                                                  s.emu.machine.form1.modified = false; editor_enter(s.emu); }, true},
    {"a cancelled save",     [](auto& s, auto&) { s.host.next_path.reset(); save_program_as(s.emu); }, true},
    {"a failed save",        [](auto& s, auto& d) { s.host.next_path = (d / "no" / "p.txt").string();
                                                    // The directory named no does not exist, so the
                                                    // write fails and the flag stays set from before.
                                                    save_program_as(s.emu); }, true},
    {"Open",                 [](auto& s, auto& d) { s.host.next_path = (d / "p.txt").string();
                                                    // Opens the file that the earlier successful save
                                                    // wrote.
                                                    open_program(s.emu); }, false},
    {"New, then erase",      [](auto& s, auto&) { new_program(s.emu); type(s, "C");
                                                  s.emu.machine.form1.modified = false; editor_erase(s.emu); }, true},
    {"a paste or Backspace", [](auto& s, auto&) { new_program(s.emu);
                                                  editor_replace_lines(s.emu, {"CLC", "STC"}, 1); }, true},
  };
  // clang-format on
  for (const Action& action : actions) {
    // All actions run in order on the same program, so each expectation depends on the steps
    // before it.
    action.act(s, dir);
    EXPECT_EQ(s.emu.machine.form1.modified, action.modified_after) << "after " << action.what;
  }
  // Runs even after a flag mismatch, because EXPECT failures do not stop the loop.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace emu

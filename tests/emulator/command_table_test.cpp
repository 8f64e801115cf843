/*
 * Checks the core command table against itself and against the driver's word table, and checks
 * that its actions change a started session through do_command as the driver does. It also checks
 * which commands command_enabled allows before a run, during a fast run and during a continuous
 * run. Each test builds its own Started session and program with type_program.
 */
#include "emulator/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/commands.h"
#include "emulator/program_fixture.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "support/recording_host.h"

namespace emu::test {
namespace {

// The names that command_enabled allows in emu's present state; comparing the whole set catches a
// command enabled by mistake as well as one missing.
std::set<std::string> enabled_now(const Emulator& emu) {
  std::set<std::string> names;
  for (const CommandDef& c : command_table())
    if (command_enabled(emu, c.name)) names.insert(std::string(c.name));
  return names;
}

TEST(CommandTable, NamesAreUniqueAndEveryPageKeyStandsBesideADesktopKey) {
  std::set<std::string_view> names;
  for (const CommandDef& c : command_table()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    // A command that has page keys must also have desktop keys.
    if (!c.page_keys.empty()) {
      EXPECT_FALSE(c.keys.empty()) << c.name;
    }
  }
  EXPECT_EQ(find_command("no-such-command"), nullptr);
}

// The driver's words for the commands a person gives in the window are the table's names.
TEST(CommandTable, TheDriverHasAWordForEveryCommandOfTheMachineAndTheProgram) {
  std::set<std::string_view> words;
  for (const cli::Command& c : cli::command_table()) words.insert(c.words);
  // Each of these must be both a core command name and a driver word.
  for (const char* name : {"new",
                           "open",
                           "save-current",
                           "save",
                           "reload",
                           "edit-program",
                           "export-trace",
                           "memory",
                           "clear-memory",
                           "clear-registers",
                           "unlock-registers",
                           "step",
                           "step-instruction",
                           "run",
                           "run-fast",
                           "run-to",
                           "stop",
                           "break",
                           "back",
                           "back-instruction",
                           "undo",
                           "redo"}) {
    EXPECT_NE(find_command(name), nullptr) << name;
    EXPECT_TRUE(words.contains(name)) << name;
  }
}

// A driver word without a function of its own is the core command of that name, and it
// takes nothing more, as the core's action does.
TEST(CommandTable, EveryDriverWordMappedOntoTheTableHasACoreAction) {
  int mapped = 0;
  for (const cli::Command& c : cli::command_table()) {
    // Driver words with their own function are skipped; the rest must be found in the core table
    // under the same words.
    if (c.run != nullptr) continue;
    ++mapped;
    const CommandDef* core = find_command(c.words);
    ASSERT_NE(core, nullptr) << c.words;
    EXPECT_NE(core->run, nullptr) << c.words;
    EXPECT_EQ(c.takes, cli::Takes::nothing) << c.words;
  }
  // Makes sure the loop above checked at least one word.
  EXPECT_GT(mapped, 0);
  Started s;
  // zoom-in is a table name, yet do_command returns false for it, as it does for an unknown name.
  EXPECT_FALSE(do_command(s.emu, "zoom-in"));
  EXPECT_FALSE(do_command(s.emu, "no-such-command"));
}

// The table's actions do what their names say, through the same path as the driver.
TEST(CommandTable, TheCoreActionsOfTheTableActOnTheSession) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"MOV AL,[0010]"}));
  // Cell 0010 holds 41, so one instruction step loads 41 into AL and the back restores the 00 it
  // had.
  s.emu.machine.form3.memory_cells.set(0x10, "41");
  EXPECT_TRUE(do_command(s.emu, "step-instruction"));
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::e_a_l), "41");
  EXPECT_TRUE(do_command(s.emu, "back-instruction"));
  EXPECT_EQ(s.emu.machine.form1.text(FieldId::e_a_l), "00");
  EXPECT_TRUE(do_command(s.emu, "clear-memory"));
  EXPECT_EQ(s.emu.machine.form3.memory_cells.text(0x10), "00");
  EXPECT_TRUE(do_command(s.emu, "memory"));
  EXPECT_TRUE(s.emu.machine.form3.visible);
  EXPECT_TRUE(do_command(s.emu, "language-en"));
  EXPECT_EQ(s.emu.machine.form1.language, Language::en);
  EXPECT_TRUE(do_command(s.emu, "new"));
  EXPECT_TRUE(s.emu.machine.form1.Memo1.lines.empty());
}

TEST(CommandTable, WhileAFastRunIsOnOnlyStopAndTheWindowsLookMayBeGiven) {
  Started s;
  ASSERT_TRUE(type_program(s.emu, {"JMP 0100"}));
  // Before any step nothing runs and there is no history, so stop and back are off; one micro step
  // gives back something to undo.
  EXPECT_FALSE(command_enabled(s.emu, "stop"));
  EXPECT_FALSE(command_enabled(s.emu, "back"));
  EXPECT_TRUE(command_enabled(s.emu, "new"));
  micro_step(s.emu);
  EXPECT_TRUE(command_enabled(s.emu, "back"));

  start_fast_run(s.emu);
  // During a fast run only stop and the view and help commands stay enabled; a new table command
  // must be disabled here or this set differs.
  EXPECT_EQ(enabled_now(s.emu),
            (std::set<std::string>{"stop", "toggle-code", "toggle-narration", "zoom-in", "zoom-out",
                                   "zoom-fit", "full-screen", "theme-light", "theme-dark",
                                   "theme-contrast", "help", "about"}));
  stop_run(s.emu);
  // Unlike a fast run, a continuous run leaves step enabled beside stop.
  start_continuous_run(s.emu);
  EXPECT_TRUE(command_enabled(s.emu, "stop"));
  EXPECT_TRUE(command_enabled(s.emu, "step"));
}

}  // namespace
}  // namespace emu::test

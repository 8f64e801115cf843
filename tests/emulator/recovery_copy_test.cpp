// The recovery copy brings a program back exactly as it was edited: entered lines with
// their rows, a line typed without Enter unentered, a refused mark, the editor writable,
// and the program's file name.

#include "emulator/recovery_copy.h"

#include <gtest/gtest.h>

#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "support/recording_host.h"

namespace emu {
namespace {

void type(Emulator& emu, std::string_view text) {
  for (char c : text) editor_type(emu, static_cast<char32_t>(c));
}

// The parts of the window a copy must give back.
struct Program {
  Memo memo1, memo2;
  InstrTable table;
  std::array<bool, kTableRows> refused;
  bool operator==(const Program&) const = default;
};
Program program_of(const TForm1& f) { return {f.Memo1, f.Memo2, f.instr_table, f.refused_lines}; }

TEST(RecoveryCopy, BringsTheProgramBackAsItWasWithItsFileName) {
  test::Started before;
  new_program(before.emu);
  for (const char* line : {"start: MOV AL,5", "JMP start", "table: DB 1,2"}) {
    type(before.emu, line);
    editor_enter(before.emu);
  }
  // Typed in place without Enter: the row keeps the class of the text entered before.
  editor_replace_lines(before.emu,
                       {"start: MOV AL,7", "JMP start", "table: DB 1,2", "ADD AL,\tBL \\ ;"}, 3);
  before.emu.machine.form1.refused_lines[1] = true;  // as a jump pushed out of reach shows
  const std::string file = "/home/μαθητής/πρόγραμμα\t1.txt";
  const std::string text = recovery_text(before.emu.machine.form1, file);

  test::Started after;
  const std::optional<ProgramCopy> copy = read_recovery_text(text);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->file, file);
  restore_program(after.emu, *copy);
  const TForm1& f = after.emu.machine.form1;
  EXPECT_EQ(program_of(f), program_of(before.emu.machine.form1));
  EXPECT_EQ(f.Memo1.lines[0], "start: MOV AL,7");
  EXPECT_EQ(f.instr_table[0].label, "START");
  EXPECT_EQ(f.instr_table[2].data, (std::vector<std::uint8_t>{1, 2}));
  // The engine runs a row by its class id, which the texts give back.
  for (std::size_t r : {0u, 1u}) {
    EXPECT_NE(f.instr_table[r].class_id, ClassId::none);
    EXPECT_EQ(f.instr_table[r].class_id, before.emu.machine.form1.instr_table[r].class_id);
  }
  EXPECT_EQ(f.instr_table[3], InstrRow{});  // the unfinished line stays unentered
  EXPECT_FALSE(f.Memo1.read_only);
  EXPECT_TRUE(f.modified);
  EXPECT_EQ(f.text(FieldId::e_ip), "0100");

  // Enter on the unfinished line classifies it then.
  editor_set_caret(after.emu, 3);
  editor_replace_lines(after.emu, {"start: MOV AL,7", "JMP start", "table: DB 1,2", "ADD AL,BL"},
                       3);
  editor_enter(after.emu);
  EXPECT_NE(f.instr_table[3][Column::instr_class], "");
  EXPECT_EQ(f.Memo1.line_count(), 5);
}

TEST(RecoveryCopy, AnOpenedProgramComesBackReadOnly) {
  test::Started before;
  new_program(before.emu);
  before.emu.machine.form1.Memo1.read_only = true;
  test::Started after;
  restore_program(after.emu, *read_recovery_text(recovery_text(before.emu.machine.form1, "")));
  EXPECT_TRUE(after.emu.machine.form1.Memo1.read_only);
  EXPECT_EQ(after.emu.machine.form1.Memo2.lines, std::vector<std::string>{"0100"});
}

TEST(RecoveryCopy, WhatIsNoCopyIsSaidToBeNone) {
  const std::string good = "emu8088 recovery copy 1\nfile\t\neditor\twritable\t0\ntext\tCLC\n";
  ASSERT_TRUE(read_recovery_text(good));
  for (const std::string& bad : {
           std::string("MOV AL,5\nCLC\n"),  // an older copy: lines only
           std::string(""),
           good + "row\t100\tCLC\t\t\t\t\t\tCLC\t\t-1\t\n",  // past the table
           good + "row\t0\tCLC\n",                           // columns missing
           good + "row\t0\t\t\t\t\t\t\t\t\t-1\t0G\n",        // bytes that are not hex
           good + "text\ta\\q\n",                            // an unknown escape
           good + "colour\tred\n",
           std::string("emu8088 recovery copy 1\neditor\tmaybe\t0\n"),
       })
    EXPECT_FALSE(read_recovery_text(bad)) << bad;
}

}  // namespace
}  // namespace emu

// Undo and redo in the program editor, and editing an opened program.

#include "emulator/editor_undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "support/recording_host.h"

namespace emu {
namespace {

using Lines = std::vector<std::string>;

struct EditorHistoryTest : ::testing::Test {
  test::Started s;
  TForm1& f = s.emu.machine.form1;

  EditorHistoryTest() { new_program(s.emu); }

  void type(const std::string& text) {
    for (char ch : text) editor_type(s.emu, static_cast<unsigned char>(ch));
  }
  void line(const std::string& text) {
    type(text);
    editor_enter(s.emu);
  }
  const std::string& cls(int row) const { return f.instr_table[static_cast<std::size_t>(row)][0]; }
};

// The desktop editor joins two lines with Backspace; Enter then refuses the joined line
// and erases it. Undo brings the joined text back, undo again the two lines with their rows.
TEST_F(EditorHistoryTest, AJoinedLineThatEnterErasedComesBack) {
  line("MOV AL,5");
  line("INC AL");
  line("CLC");
  editor_replace_lines(s.emu, {"MOV AL,5", "INC ALCLC", ""}, 1);
  EXPECT_EQ(cls(1), "");
  editor_enter(s.emu);
  EXPECT_EQ(s.host.alerts, std::vector<AlertKind>{AlertKind::syntax});
  EXPECT_EQ(f.Memo1.lines, (Lines{"MOV AL,5", "", ""}));

  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"MOV AL,5", "INC ALCLC", ""}));
  EXPECT_EQ(f.Memo1.caret_line, 1);
  EXPECT_EQ(cls(1), "");
  EXPECT_FALSE(f.refused_lines[1]);

  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"MOV AL,5", "INC AL", "CLC", ""}));
  EXPECT_EQ(cls(1), "INC_2");
  EXPECT_EQ(cls(2), "CLC");
  EXPECT_EQ(f.Memo2.lines, (Lines{"0100", "0102", "0104", "0105"}));

  editor_redo(s.emu);
  editor_redo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"MOV AL,5", "", ""}));
  EXPECT_EQ(s.host.alerts.size(), 1u);  // redo shows no alert
}

// Enter over a line that an in-place edit left with its old class: the undone Enter
// must not bring that class back under the edited text.
TEST_F(EditorHistoryTest, AnUndoneEnterLeavesItsLineUnclassified) {
  line("MOV AL,5");
  line("CLC");
  editor_replace_lines(s.emu, {"MOV AX,1234", "CLC", ""}, 0);
  EXPECT_EQ(cls(0), "MOV_9");  // kept until Enter
  editor_enter(s.emu);
  EXPECT_EQ(cls(0), "MOV_6");
  EXPECT_EQ(f.Memo2.lines[1], "0103");
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"MOV AX,1234", "CLC", ""}));
  EXPECT_EQ(cls(0), "");
  // The addresses follow the rows: line 0 no longer counts.
  EXPECT_EQ(f.Memo2.lines, (Lines{"0100", "0100", "0101"}));
}

TEST_F(EditorHistoryTest, KeysTypedOnOneLineUndoTogether) {
  type("MOV");
  editor_set_caret(s.emu, 0);
  type(" AL");
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{}));

  // Through the desktop editor: one change per key, but one line edited.
  for (const Lines& lines : {Lines{"C"}, Lines{"CL"}, Lines{"CLC"}})
    editor_replace_lines(s.emu, lines, 0);
  editor_enter(s.emu);
  editor_replace_lines(s.emu, {"CLC", "S"}, 1);
  editor_replace_lines(s.emu, {"CLC", "ST"}, 1);
  editor_set_caret(s.emu, 0);  // the caret left the line: the next keys are a new change
  editor_set_caret(s.emu, 1);
  editor_replace_lines(s.emu, {"CLC", "STC"}, 1);
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"CLC", "ST"}));
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"CLC", ""}));
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"CLC"}));
  EXPECT_EQ(cls(0), "");
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{}));
}

TEST_F(EditorHistoryTest, ANewChangeDropsTheRedoAndNewOpenAndALockForgetOrStop) {
  line("CLC");
  editor_undo(s.emu);
  type("X");
  editor_redo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"CLCX"}));

  // A step locks the editor: undo waits until it is editable again.
  f.Memo1.read_only = true;
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"CLCX"}));
  edit_program(s.emu);
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{"CLC"}));

  new_program(s.emu);
  editor_undo(s.emu);
  EXPECT_EQ(f.Memo1.lines, (Lines{}));
  EXPECT_EQ(f.editor_history, EditorHistory{});
}

TEST_F(EditorHistoryTest, TheHistoryKeepsItsLastChanges) {
  line("CLC");
  for (std::size_t i = 0; i < EditorHistory::kMaxChanges + 20; ++i) {
    editor_set_caret(s.emu, static_cast<int>(i % 2));
    type("C");
  }
  EXPECT_EQ(f.editor_history.undo.size(), EditorHistory::kMaxChanges);
}

TEST_F(EditorHistoryTest, EditingAnOpenedProgramKeepsProgramAndMachine) {
  line("MOV AL,5");
  line("INC AL");
  f.Memo1.read_only = true;  // as Open and a step leave it
  f.set(FieldId::e_b_l, "12");
  f.set(FieldId::e_ip, "0102");
  f.micro_step = 4;
  f.current_line = 1;
  f.Timer2.set_enabled(true);
  f.memo1_focus_request = false;
  TForm1 expected = f;
  edit_program(s.emu);
  EXPECT_FALSE(f.Timer2.enabled());
  EXPECT_TRUE(f.memo1_focus_request);
  expected.Memo1.read_only = false;
  expected.Timer2 = f.Timer2;
  expected.memo1_focus_request = true;
  EXPECT_TRUE(f == expected);
}

}  // namespace
}  // namespace emu

/*
 * Tests the line assembler through the editor model: text typed a character at a time, lines
 * entered with Enter, lines mended by moving the caret and erasing. After each action the tests
 * compare the program lines (Memo1), the address of each line (Memo2, starting at 0100), the caret
 * line, the instruction table rows, the refused-line marks and the alerts the recording host
 * received. Cases cover refused input, how far jumps reach from their own address, addresses
 * moving after edits above them, the full table, and the read-only editor start_up leaves behind.
 */
#include "assembler/line_assembler.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "support/recording_host.h"

namespace emu {
namespace {

using Lines = std::vector<std::string>;

class LineAssembler : public testing::Test {
 protected:
  // new_program is needed after start_up: the read-only tests below show that start_up alone
  // leaves an editor that ignores typing, Enter and erasing.
  LineAssembler() {
    start_up(emu, host);
    new_program(emu);
  }

  void type(std::string_view text) {
    // The cast through unsigned char keeps a byte above 0x7F from turning into a negative value
    // when it is widened.
    for (char ch : text) editor_type(emu, static_cast<unsigned char>(ch));
  }
  void line(std::string_view text) {
    type(text);
    editor_enter(emu);
  }
  // Replaces line `n` with `text` and enters it, as a student mends a line.
  void reenter(int n, std::string_view text) {
    // Erasing clears the caret's line, so the typed text replaces it; the following Enter also
    // opens an empty line below.
    editor_set_caret(emu, n);
    editor_erase(emu);
    line(text);
  }

  const Lines& memo1() const { return emu.machine.form1.Memo1.lines; }
  const Lines& memo2() const { return emu.machine.form1.Memo2.lines; }
  // Rows are indexed by editor line: row r belongs to Memo1 line r.
  const InstrRow& row(int r) const { return emu.machine.form1.instr_table[static_cast<std::size_t>(r)]; }
  int caret() const { return emu.machine.form1.Memo1.caret_line; }

  test::RecordingHost host;
  Emulator emu;
};

// Addresses grow by each line's size: MOV AX,1234 takes 3 bytes (0100 to 0103), ADD AX,BX 2 (to
// 0105), CLC 1 (to 0106). The empty line under the caret gets the next address, so Memo2 has one
// more entry than there are instructions.
TEST_F(LineAssembler, AProgramTypedTopToBottomGetsItsAddresses) {
  line("MOV AX,1234");
  line("ADD AX,BX");
  line("CLC");
  EXPECT_EQ(memo1(), (Lines{"MOV AX,1234", "ADD AX,BX", "CLC", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0105", "0106"}));
  EXPECT_EQ(caret(), 3);
  EXPECT_EQ(row(0), (InstrRow{"MOV_6", "AX", "", "1234", "", "", ""}));
  EXPECT_EQ(row(1), (InstrRow{"ADD_4", "AX", "", "BX", "", "", "ADD"}));
  EXPECT_EQ(row(2), (InstrRow{"CLC", "", "", "", "", "", "CLC"}));
  EXPECT_EQ(row(3), InstrRow{});
  EXPECT_TRUE(host.alerts.empty());
}

TEST_F(LineAssembler, AKeyOtherThanEnterGoesToTheEditor) {
  line("MOV AX,1234");
  line("CLC");
  editor_set_caret(emu, 1);
  type("X");
  EXPECT_EQ(memo1()[1], "CLCX");
}

// Reach is counted from the jump's own address: 0181 − 0100 is 129 and accepted, but at 0106 the
// target 0189 is 131 ahead and is refused with the syntax alert.
TEST_F(LineAssembler, JumpsMeasureTheirReachFromTheirOwnLine) {
  line("JE 0181");  // at 0100: 129 ahead
  line("JMP 0182");
  EXPECT_EQ(row(0)[Column::instr_class], "JE");
  EXPECT_EQ(row(1)[Column::instr_class], "JMP1");  // at 0102: 128 ahead
  line("JE 0185");                                 // at 0104: 129 ahead
  EXPECT_EQ(row(2)[Column::instr_class], "JE");
  line("JE 0189");  // at 0106: 131 ahead
  EXPECT_EQ(host.alerts, std::vector<AlertKind>{AlertKind::syntax});
  EXPECT_EQ(memo1()[3], "");
  EXPECT_EQ(row(3), InstrRow{});
}

// Each parameter is entered after a valid MOV, and each is refused: lower case, extra spaces,
// mismatched operand sizes, segment register operands, a JE 130 ahead (0185 − 0103), an empty line
// and a blank one.
class RefusedLine : public LineAssembler, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedLine, IsErasedWithTheSyntaxAlertAndKeepsTheCaret) {
  line("MOV AX,1234");
  line(GetParam());
  EXPECT_EQ(host.alerts, std::vector<AlertKind>{AlertKind::syntax});
  EXPECT_EQ(memo1(), (Lines{"MOV AX,1234", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0103"}));
  EXPECT_EQ(caret(), 1);
  EXPECT_EQ(row(1), InstrRow{});
  // The refused line took no bytes, so CLC typed there gets 0103 and the line below it 0104.
  line("CLC");  // typed again in place
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0104"}));
}

INSTANTIATE_TEST_SUITE_P(LineAssembler, RefusedLine,
                         testing::Values("mov ax,bl", "MOV AX, BL", "MOV  AX,[BX]", "MOV AL,AL",
                                         "SUB BL,BL", "MOV AX,[BX]", "CLC AL", "MOV BY[0200],123",
                                         "JE 0185", "INC CS", "MOV ES,[0100]", "INC ES", "",
                                         "   "));

// With no lines at all Enter is refused, and Memo2 keeps its single 0100 for the empty program.
TEST_F(LineAssembler, EnterInAnEmptyNewProgramIsRefused) {
  editor_enter(emu);
  EXPECT_EQ(host.alerts.size(), 1u);
  EXPECT_TRUE(memo1().empty());
  EXPECT_EQ(memo2(), Lines{"0100"});
  EXPECT_EQ(caret(), 0);
}

// The expected rows after re-entering show only the new form's columns; nothing is left from the
// earlier form of the line.
TEST_F(LineAssembler, ALineEnteredAgainWritesOnlyItsNewClass) {
  line("MOV AX,[0010+BX]");
  reenter(0, "MOV AX,[0010]");
  EXPECT_EQ(row(0), (InstrRow{"MOV_2", "AX", "", "0010", "", "", ""}));
  line("ADD BY[0200+SI],5");
  reenter(1, "ADD AX,1");
  EXPECT_EQ(row(1), (InstrRow{"ADD_6", "AX", "", "0001", "", "", "ADD"}));
}

// A line that no longer assembles is erased and its row cleared; the CLC below keeps its class and
// moves up to address 0100.
TEST_F(LineAssembler, ALineThatNoLongerMatchesLosesItsClassAndTheAddressesClose) {
  line("MOV AX,1234");
  line("CLC");
  reenter(0, "MOV AX,BL");
  EXPECT_EQ(host.alerts.size(), 1u);
  EXPECT_EQ(memo1(), (Lines{"", "CLC", ""}));
  EXPECT_EQ(row(0), InstrRow{});
  EXPECT_EQ(row(1)[Column::instr_class], "CLC");
  EXPECT_EQ(memo2(), (Lines{"0100", "0100", "0101"}));
  EXPECT_EQ(caret(), 0);
}

// MOV AL,7 takes 2 bytes, so the new blank line and the CLC both sit at 0102 (a blank line takes
// no bytes), INC AX at 0103, and the caret lands on the blank line.
TEST_F(LineAssembler, EditingAMiddleLineMovesTheAddressesBelowIt) {
  line("MOV AX,1234");
  line("CLC");
  line("INC AX");
  reenter(0, "MOV AL,7");
  // Enter opens an empty line below the mended line; rows follow their lines.
  EXPECT_EQ(memo1(), (Lines{"MOV AL,7", "", "CLC", "INC AX", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0102", "0102", "0103", "0104"}));
  EXPECT_EQ(row(0)[Column::instr_class], "MOV_9");
  EXPECT_EQ(row(1), InstrRow{});
  EXPECT_EQ(row(2)[Column::instr_class], "CLC");
  EXPECT_EQ(row(3)[Column::instr_class], "INC_1");
  EXPECT_EQ(caret(), 1);
  EXPECT_TRUE(host.alerts.empty());
}

// Enter on a line that already holds a valid instruction only opens a blank line; INC BL typed
// there takes 2 bytes (0103 to 0105) and opens another blank line under itself.
TEST_F(LineAssembler, ABlankMiddleLineIsFilledInPlace) {
  line("MOV AX,1234");
  line("CLC");
  editor_set_caret(emu, 0);
  editor_enter(emu);  // the valid line again: a blank line opens below it
  EXPECT_EQ(memo1(), (Lines{"MOV AX,1234", "", "CLC", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0103", "0104"}));
  line("INC BL");
  EXPECT_EQ(memo1(), (Lines{"MOV AX,1234", "INC BL", "", "CLC", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0105", "0105", "0106"}));
  EXPECT_EQ(row(1)[Column::instr_class], "INC_2");
  EXPECT_EQ(row(3)[Column::instr_class], "CLC");
  EXPECT_EQ(caret(), 2);
}

// At 0101 the jump to 0083 is 0101 − 0083 = 126 back and is JMP1; after a 3-byte MOV it sits at
// 0103, 128 back, becomes JMP2, and takes 3 bytes (0103 to 0106), all without an alert.
TEST_F(LineAssembler, AJmpBelowAnEditBecomesNearWhenItsTargetFallsBehind) {
  line("CLC");
  line("JMP 0083");  // at 0101: 126 back, short
  EXPECT_EQ(row(1)[Column::instr_class], "JMP1");
  reenter(0, "MOV AX,1234");
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0103", "0106"}));
  EXPECT_EQ(row(2), (InstrRow{"JMP2", "0083", "", "", "", "", "JMP"}));
  EXPECT_TRUE(host.alerts.empty());
}

// The same move leaves JE 0083 128 back: its text stays, its row is cleared and the line marked
// refused, it takes no bytes, and no alert is raised until the line itself is entered again.
TEST_F(LineAssembler, AConditionalJumpPushedOutOfReachIsMarkedWithoutAnAlert) {
  line("CLC");
  line("JE 0083");  // at 0101: 126 back
  line("CLC");
  reenter(0, "MOV AX,1234");
  EXPECT_TRUE(host.alerts.empty());
  EXPECT_EQ(memo1(), (Lines{"MOV AX,1234", "", "JE 0083", "CLC", ""}));
  EXPECT_EQ(row(2), InstrRow{});
  EXPECT_TRUE(emu.machine.form1.refused_lines[2]);
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0103", "0103", "0104"}));
  EXPECT_EQ(row(3)[Column::instr_class], "CLC");

  editor_set_caret(emu, 2);  // entered again: refused as the caret line
  editor_enter(emu);
  EXPECT_EQ(host.alerts.size(), 1u);
  EXPECT_EQ(memo1()[2], "");
  EXPECT_FALSE(emu.machine.form1.refused_lines[2]);
}

// Erasing the marked line clears its refused mark as well as its text.
TEST_F(LineAssembler, ErasingAMarkedLineTakesItsMarkAway) {
  line("CLC");
  line("JE 0083");
  reenter(0, "MOV AX,1234");
  ASSERT_TRUE(emu.machine.form1.refused_lines[2]);
  editor_set_caret(emu, 2);
  editor_erase(emu);
  EXPECT_FALSE(emu.machine.form1.refused_lines[2]);
}

TEST_F(LineAssembler, RowsFollowTheirLinesWhenALineOpensAboveThem) {
  line("CLC");
  line("JE 0083");
  line("STC");
  EXPECT_TRUE(emu.machine.form1.refused_lines[1] == false);
  reenter(0, "MOV AX,1234");  // pushes JE out of reach and marks it
  editor_set_caret(emu, 0);
  editor_enter(emu);  // another blank line under line 0: the mark moves with its line
  EXPECT_EQ(memo1(), (Lines{"MOV AX,1234", "", "", "JE 0083", "STC", ""}));
  EXPECT_TRUE(emu.machine.form1.refused_lines[3]);
  EXPECT_FALSE(emu.machine.form1.refused_lines[2]);
  EXPECT_EQ(row(4)[Column::mnemonic], "STC");
}

TEST_F(LineAssembler, EnterOnLineHundredIsRefused) {
  for (int i = 0; i < kTableRows; ++i) line("CLC");
  ASSERT_EQ(caret(), 100);
  EXPECT_EQ(memo2().size(), 101u);
  EXPECT_EQ(memo2()[100], "0164");
  line("CLC");
  EXPECT_EQ(host.alerts.size(), 1u);
  EXPECT_EQ(memo1().size(), 101u);
  EXPECT_EQ(memo1()[100], "");
  EXPECT_EQ(caret(), 100);
  EXPECT_EQ(row(99)[Column::instr_class], "CLC");
}

TEST_F(LineAssembler, AnEditInAFullTablePushesTheLastRowOut) {
  for (int i = 0; i < kTableRows; ++i) line("CLC");
  reenter(50, "INC AL");
  EXPECT_EQ(memo1().size(), 102u);
  EXPECT_EQ(row(51), InstrRow{});
  EXPECT_EQ(row(99)[Column::instr_class], "CLC");
  EXPECT_EQ(memo2().size(), 102u);
  EXPECT_EQ(memo2()[100], "0164");  // lines beyond the table add nothing
}

// Erasing alone, without Enter, clears the row and closes the addresses up: the CLC moves from
// 0103 to 0100.
TEST_F(LineAssembler, AnErasedLineLeavesNoInstructionBehind) {
  line("MOV AX,1234");
  line("CLC");
  editor_set_caret(emu, 0);
  editor_erase(emu);  // no Enter: the step handler must not find MOV_6 any more
  EXPECT_EQ(row(0), InstrRow{});
  EXPECT_TRUE(host.alerts.empty());
  EXPECT_EQ(row(1)[Column::instr_class], "CLC");
  EXPECT_EQ(memo2(), (Lines{"0100", "0100", "0101"}));
}

// editor_replace_lines stands for edits made straight in the editor; rows shift, clear or stay
// with the lines they belong to, and addresses are recomputed from the rows. Joined text loses its
// class, while text edited in place keeps its row unchanged.
TEST_F(LineAssembler, RowsFollowTheirLinesThroughEditsMadeInTheEditor) {
  struct {
    const char* what;
    Lines lines;
    std::vector<std::string> classes;  // column 0 of rows 0 to 3
    Lines addresses;
  } const cases[] = {
      {"a line deleted",
       {"MOV AX,1234", "STC", ""},
       {"MOV_6", "CLC", "", ""},
       {"0100", "0103", "0104"}},
      {"two lines joined",
       {"MOV AX,1234CLC", "STC", ""},
       {"", "CLC", "", ""},
       {"0100", "0100", "0101"}},
      {"a line edited in place",
       {"MOV AX,1235", "CLC", "STC", ""},
       {"MOV_6", "CLC", "CLC", ""},
       {"0100", "0103", "0104", "0105"}},
      {"a line emptied",
       {"MOV AX,1234", "", "STC", ""},
       {"MOV_6", "", "CLC", ""},
       {"0100", "0103", "0103", "0104"}},
      {"a blank line pasted",
       {"MOV AX,1234", "", "CLC", "STC", ""},
       {"MOV_6", "", "CLC", "CLC"},
       {"0100", "0103", "0103", "0104", "0105"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    new_program(emu);
    line("MOV AX,1234");
    line("CLC");
    line("STC");
    editor_replace_lines(emu, c.lines, 0);
    EXPECT_EQ(memo1(), c.lines);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(row(r)[Column::instr_class], c.classes[r]) << "row " << r;
    EXPECT_EQ(memo2(), c.addresses);
  }
  EXPECT_TRUE(host.alerts.empty());
}

// Newline and tab type nothing, so "CL\nC\t" leaves the one line "CLC".
TEST_F(LineAssembler, ControlCharactersTypeNothing) {
  type("CL\nC\t");
  EXPECT_EQ(memo1(), Lines{"CLC"});
}

// Without new_program the editor stays read-only: typing, Enter and erasing leave no text, Memo2
// keeps 0100, and no alert is raised.
TEST(LineAssemblerReadOnly, AReadOnlyEditorIgnoresTypingAndEnter) {
  test::RecordingHost host;
  Emulator emu;
  start_up(emu, host);
  editor_type(emu, U'C');
  editor_enter(emu);
  editor_erase(emu);
  EXPECT_TRUE(emu.machine.form1.Memo1.lines.empty());
  EXPECT_EQ(emu.machine.form1.Memo2.lines, Lines{"0100"});
  EXPECT_TRUE(host.alerts.empty());
}

// assemble_on_enter takes the key by reference and sets it to 0 only for a carriage return,
// leaving any other key for the editor; this holds even for a read-only editor.
TEST(LineAssemblerReadOnly, TheKeyIsSwallowedOnlyOnEnter) {
  test::RecordingHost host;
  Emulator emu;
  start_up(emu, host);
  char32_t key = U'A';
  assemble_on_enter(emu, key);
  EXPECT_EQ(key, U'A');
  key = U'\r';
  assemble_on_enter(emu, key);
  EXPECT_EQ(key, 0u);
}

// The caret is clamped to the existing lines: 5 and −3 both give 0 in a one-line editor, and 99
// gives 1 once the editor has two lines; a non-ASCII character is stored as UTF-8 and one erase
// clears its whole line.
TEST_F(LineAssembler, TheEditorModelClampsTheCaretAndTypesUtf8) {
  editor_set_caret(emu, 5);
  EXPECT_EQ(caret(), 0);
  editor_type(emu, U'Γ');
  EXPECT_EQ(memo1(), Lines{"Γ"});
  editor_erase(emu);
  EXPECT_EQ(memo1(), Lines{""});
  line("CLC");
  editor_set_caret(emu, -3);
  EXPECT_EQ(caret(), 0);
  editor_set_caret(emu, 99);
  EXPECT_EQ(caret(), 1);
}

}  // namespace
}  // namespace emu

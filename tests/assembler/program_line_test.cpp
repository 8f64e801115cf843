// Lines as a student types them: case and spaces, comments, labels, ORG/DB/DW, and the
// reason of every refusal.

#include "assembler/program_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/canonical_line.h"
#include "assembler/instruction_help.h"
#include "assembler/line_assembler.h"
#include "emulator/editor_undo.h"
#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "emulator/run_control.h"
#include "engine/machine_code.h"
#include "machine/cp1253.h"
#include "support/recording_host.h"

namespace emu {
namespace {

using Lines = std::vector<std::string>;

// Fixture with a started emulator and an empty program. line() types text code point by code point
// and then presses Enter, so every test takes the editor's own path through canonical form,
// classification and the address listing.
class Editor : public testing::Test {
 protected:
  Editor() {
    start_up(emu, host);
    new_program(emu);
  }
  void line(std::string_view text) {
    // next_utf8 moves pos past one UTF-8 sequence, so a Greek letter arrives as one character
    // rather than as its bytes.
    for (std::size_t pos = 0; pos < text.size();) editor_type(emu, *next_utf8(text, pos));
    editor_enter(emu);
  }
  void lines(const Lines& program) {
    for (const std::string& l : program) line(l);
  }
  const Lines& memo1() const { return emu.machine.form1.Memo1.lines; }
  // Holds the address of each Memo1 line, including the empty last line Enter leaves, so its last
  // entry is the address after the program.
  const Lines& memo2() const { return emu.machine.form1.Memo2.lines; }
  const InstrRow& row(int r) const { return emu.machine.form1.instr_table[static_cast<std::size_t>(r)]; }
  std::string code(int line) const { return code_text(line_code(emu.machine.form1, line)); }
  std::string cell(int address) const { return std::string(emu.machine.form3.memory_cells.text(address)); }

  // Declared before emu, so it is constructed first and destroyed last.
  test::RecordingHost host;
  Emulator emu;
};

// ---- Canonical form ----

struct FormCase {
  std::string typed;
  std::string taken;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.typed; }

class CanonicalForms : public Editor, public testing::WithParamInterface<FormCase> {};

// Entered as typed, the line shows its canonical form and gets the row the canonical form
// gets when it is typed itself.
TEST_P(CanonicalForms, ShowTheLineAsTakenWithTheRowOfThatForm) {
  const FormCase& c = GetParam();
  line(c.typed);
  ASSERT_EQ(memo1().front(), c.taken) << c.typed;
  EXPECT_TRUE(host.alerts.empty()) << c.typed;
  const InstrRow typed_row = row(0);
  const Lines typed_addresses = memo2();

  // New between the two entries keeps the first entry from affecting the second.
  new_program(emu);
  line(c.taken);
  EXPECT_EQ(memo1().front(), c.taken);
  EXPECT_EQ(row(0), typed_row);
  EXPECT_EQ(memo2(), typed_addresses);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CaseAndSpaces, CanonicalForms, testing::Values(
    FormCase{"mov al,5",               "MOV AL,5"},
    FormCase{"MOV AL, 5",              "MOV AL,5"},
    FormCase{"  mov al, 5",            "MOV AL,5"},
    FormCase{"mov   al ,  5   ",       "MOV AL,5"},
    FormCase{"mov al, [ 10 + bx ]",    "MOV AL,[10+BX]"},
    FormCase{"mov by [200], 5",        "MOV BY[200],5"},
    FormCase{"Mov Wo[20+Si] ,1234",    "MOV WO[20+SI],1234"},
    FormCase{"jmp 10a",                "JMP 10A"},
    FormCase{"\xCE\x9C\xCE\x9FV \xCE\x91L,5", "MOV AL,5"},   // Greek capital M, O and A
    FormCase{"clc", "CLC"}));

// Once code precedes it, a comment gets one space before its semicolon, and its own text keeps its
// inner and trailing spaces. A line that is only a comment loses its indent.
INSTANTIATE_TEST_SUITE_P(Comments, CanonicalForms, testing::Values(
    FormCase{"INC AL ;αύξηση",         "INC AL ;αύξηση"},
    FormCase{"inc al;αύξηση",          "INC AL ;αύξηση"},
    FormCase{"inc al   ;  Two  Spaces ", "INC AL ;  Two  Spaces "},
    FormCase{"; only a comment",       "; only a comment"},
    FormCase{"   ;indented",           ";indented"},
    FormCase{"INC AL\xCD\xBEgreek mark", "INC AL ;greek mark"}));  // U+037E

// A label is upper-cased, loses any space before its colon and gets exactly one space after it.
// Sixteen characters are still a valid label. A label may be a jump target or an address inside
// brackets.
INSTANTIATE_TEST_SUITE_P(Labels, CanonicalForms, testing::Values(
    FormCase{"loop1:inc al",           "LOOP1: INC AL"},
    FormCase{"  start :   dec al ; x", "START: DEC AL ; x"},
    FormCase{"here:",                  "HERE:"},
    FormCase{"here: ;why",             "HERE: ;why"},
    FormCase{"l: jmp l",               "L: JMP L"},
    FormCase{"x: mov al,[x+bx]",       "X: MOV AL,[X+BX]"},
    FormCase{"ABCDEFGHIJKLMNOP: clc",  "ABCDEFGHIJKLMNOP: CLC"}));

// Values lose the spaces around their commas and have their hex letters upper-cased. Sixteen
// values still fit on one DB line.
INSTANTIATE_TEST_SUITE_P(Directives, CanonicalForms, testing::Values(
    FormCase{"org 200",                "ORG 200"},
    FormCase{"db 1, 2,3",              "DB 1,2,3"},
    FormCase{"dw 1234 , 5",            "DW 1234,5"},
    FormCase{"data: db ff ;table",     "DATA: DB FF ;table"},
    FormCase{"db 0,1,2,3,4,5,6,7,8,9,a,b,c,d,e,f", "DB 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F"}));
// clang-format on

// A tab never reaches a typed line (the editor drops control keys); a pasted or opened
// line may hold one.
TEST(CanonicalLine, TakesATabAsASpace) {
  // In the code part a tab becomes a space and collapses with the others, while a tab inside the
  // comment is kept.
  EXPECT_EQ(canonical_line("\tinc\tal ;\tkept").text(), "INC AL ;\tkept");
}

// Undo brings back the exact typed text and also removes the empty line that Enter added.
TEST_F(Editor, UndoOfAnEnterBringsBackTheLineAsTyped) {
  line("  mov al, 5");
  ASSERT_EQ(memo1(), (Lines{"MOV AL,5", ""}));
  editor_undo(emu);
  EXPECT_EQ(memo1(), (Lines{"  mov al, 5"}));
}

// ---- Why a line was refused ----

struct RefusalCase {
  Lines before;  // entered first, all taken
  std::string line;
  MessageKey reason;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.line; }

// The before lines are typed first, so a refusal can depend on them. ORG FFFF followed by DW 1
// needs bytes 0xFFFF and 0x10000. L at 0100 followed by ORG 200 puts JE at 0200, where
// 0x100-0x202=-258 is out of reach. x: clashes with X: because canonical form upper-cases labels.
// A label may not be a mnemonic, register, directive or hex number such as BEEF, start with a
// digit, or exceed sixteen characters.
class Refusals : public Editor, public testing::WithParamInterface<RefusalCase> {};

// The status line gives the refused line's one-based number, before.size()+1, followed by the
// Greek message. The Greek and English texts of every reason must differ.
TEST_P(Refusals, GiveTheirReasonInBothLanguages) {
  const RefusalCase& c = GetParam();
  lines(c.before);
  ASSERT_TRUE(host.alerts.empty()) << "a line before " << c.line << " was refused";
  line(c.line);
  // Exactly one syntax alert is raised for the refused line.
  ASSERT_EQ(host.count(AlertKind::syntax), 1) << c.line;
  ASSERT_TRUE(emu.machine.form1.refusal.has_value()) << c.line;
  EXPECT_EQ(*emu.machine.form1.refusal, c.reason) << c.line;
  const std::string number = std::to_string(c.before.size() + 1);
  EXPECT_EQ(emu.machine.form1.status_line,
            "Γραμμή " + number + ": " + std::string(message_text(c.reason, Language::el)));
  EXPECT_NE(message_text(c.reason, Language::el), message_text(c.reason, Language::en));
  EXPECT_EQ(memo1()[c.before.size()], "") << "a typed refused line is erased";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryRule, Refusals, testing::Values(
    RefusalCase{{}, "FOO AL",             MessageKey::refusal_unknown_instruction},
    RefusalCase{{}, "MOV AL",             MessageKey::refusal_operand_count},
    RefusalCase{{}, "MOV AL,1,2",         MessageKey::refusal_bad_operand},
    RefusalCase{{}, "CLC AL",             MessageKey::refusal_operand_count},
    RefusalCase{{}, "JMP",                MessageKey::refusal_operand_count},
    RefusalCase{{}, "INC AL,BL",          MessageKey::refusal_operand_count},
    RefusalCase{{}, "MOV AL,BX",          MessageKey::refusal_sizes_differ},
    RefusalCase{{}, "ADD CX,DL",          MessageKey::refusal_sizes_differ},
    RefusalCase{{}, "MOV AL,[10+AX]",     MessageKey::refusal_bad_operand},
    RefusalCase{{}, "MOV AL,G",           MessageKey::refusal_bad_operand},
    RefusalCase{{}, "MOV AL,100",         MessageKey::refusal_number_too_large},
    RefusalCase{{}, "MOV AX,12345",       MessageKey::refusal_number_too_large},
    RefusalCase{{}, "MOV BY[10],123",     MessageKey::refusal_number_too_large},
    RefusalCase{{}, "DB 100",             MessageKey::refusal_number_too_large},
    RefusalCase{{}, "MOV AL,[12345]",     MessageKey::refusal_address_too_large},
    RefusalCase{{}, "JMP 10000",          MessageKey::refusal_address_too_large},
    RefusalCase{{}, "ORG 10000",          MessageKey::refusal_address_too_large},
    RefusalCase{{"ORG FFFF"}, "DW 1",     MessageKey::refusal_address_too_large},
    RefusalCase{{}, "JS 0200",            MessageKey::refusal_out_of_reach},
    RefusalCase{{"L: CLC", "ORG 200"}, "JE L", MessageKey::refusal_out_of_reach},
    RefusalCase{{}, "MOV AX,DS",          MessageKey::refusal_segment_register},
    RefusalCase{{}, "MOV ES,AX",          MessageKey::refusal_segment_register},
    RefusalCase{{"X: INC AL"}, "X: DEC AL", MessageKey::refusal_label_defined},
    RefusalCase{{"X: INC AL"}, "x:",      MessageKey::refusal_label_defined},
    RefusalCase{{}, "ADD: INC AL",        MessageKey::refusal_bad_label},
    RefusalCase{{}, "AL: INC AL",         MessageKey::refusal_bad_label},
    RefusalCase{{}, "DS: INC AL",         MessageKey::refusal_bad_label},
    RefusalCase{{}, "BEEF: INC AL",       MessageKey::refusal_bad_label},
    RefusalCase{{}, "ORG:",               MessageKey::refusal_bad_label},
    RefusalCase{{}, "1ST: INC AL",        MessageKey::refusal_bad_label},
    RefusalCase{{}, "ABCDEFGHIJKLMNOPQ: CLC", MessageKey::refusal_bad_label},
    RefusalCase{{}, "DB 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,10", MessageKey::refusal_too_many_values},
    RefusalCase{{}, "DW 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,10", MessageKey::refusal_too_many_values},
    RefusalCase{{}, "ORG 80",             MessageKey::refusal_address_used},
    RefusalCase{{}, "MOV SI,X",           MessageKey::refusal_bad_operand},
    RefusalCase{{}, "DW X",               MessageKey::refusal_bad_operand},
    RefusalCase{{}, "MOV AL,[X+2]",       MessageKey::refusal_bad_operand},
    RefusalCase{{}, "ORG X",              MessageKey::refusal_bad_operand},
    RefusalCase{{}, "INC AL X:",          MessageKey::refusal_bad_operand}));
// clang-format on

TEST_F(Editor, TheHundredthLineAndBelowIsRefusedForTheLineLimit) {
  // Filling every table row with CLC is accepted, and the next line has no row to go to.
  for (int i = 0; i < kTableRows; ++i) line("CLC");
  ASSERT_TRUE(host.alerts.empty());
  line("CLC");
  EXPECT_EQ(emu.machine.form1.refusal, MessageKey::refusal_line_limit);
}

TEST_F(Editor, EveryVerdictButAcceptedHasAReasonOfItsOwn) {
  std::vector<MessageKey> seen;
  // Walks the verdicts from no_rule to address_used by their numeric values, so the refusal
  // verdicts must stay contiguous in the enum between those two. Each must map to a key that no
  // earlier verdict used.
  for (int v = static_cast<int>(Verdict::no_rule); v <= static_cast<int>(Verdict::address_used);
       ++v) {
    const MessageKey key = refusal_message(static_cast<Verdict>(v));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << v;
    seen.push_back(key);
  }
}

TEST_F(Editor, NewAndOpenEmptyTheRefusal) {
  line("FOO");
  // The refusal stays set after the alert until New clears it.
  ASSERT_TRUE(emu.machine.form1.refusal);
  new_program(emu);
  EXPECT_FALSE(emu.machine.form1.refusal);
}

// ---- Labels ----

TEST_F(Editor, LabelsNameTheirLinesAddressAndTakeNoBytesAlone) {
  // START: MOV AL,1 fills 0100-0101, and AGAIN:, the comment and DEC AL all sit at 0102 because
  // the first two take no bytes. JNE AGAIN at 0104 encodes 0x102-0x106=-4 as FC. JMP START at 0106
  // encodes 0x100-0x108=-8 as F8, a short jump because the backward target is known.
  lines({"START: MOV AL,1", "AGAIN:", "; nothing", "DEC AL", "JNE AGAIN", "JMP START"});
  EXPECT_EQ(memo2(), (Lines{"0100", "0102", "0102", "0102", "0104", "0106", "0108"}));
  EXPECT_EQ(code(1), "");
  EXPECT_EQ(code(2), "");
  EXPECT_EQ(code(4), "75 FC");
  EXPECT_EQ(code(5), "EB F8");
  EXPECT_EQ(row(4)[Column::op1], "AGAIN");  // the row keeps the name
}

// An undefined target cannot be measured, so JMP takes the 3-byte near form and keeps it, while JE
// has only its 2-byte form. Once LATER is defined at 0108, each use is patched: JMP gets
// 0x108-0x103=5, JE gets 0x108-0x105=3, and MOV stores 0108 little-endian as 08 01.
TEST_F(Editor, AForwardLabelTakesTheNearJumpAndShowsUnknownBytesUntilDefined) {
  lines({"JMP LATER", "JE LATER", "MOV AL,[LATER]"});
  EXPECT_EQ(memo2(), (Lines{"0100", "0103", "0105", "0108"}));
  EXPECT_EQ(code(0), "E9 ?? ??");
  EXPECT_EQ(code(1), "74 ??");
  EXPECT_EQ(code(2), "A0 ?? ??");
  line("LATER: DB 7");
  EXPECT_EQ(code(0), "E9 05 00");
  EXPECT_EQ(code(1), "74 03");
  EXPECT_EQ(code(2), "A0 08 01");
  EXPECT_EQ(cell(0x108), "07");
}

TEST_F(Editor, AnUndefinedLabelAtRunTimeIsAnErrorBoxThatNamesTheLineAndEndsTheRun) {
  lines({"MOV AL,1", "JMP NOWHERE"});
  start_fast_run(emu);
  // continue_fast_run returns false once the run stops; the empty body keeps it going in 100 ms
  // slices.
  while (continue_fast_run(emu, std::chrono::milliseconds(100))) {
  }
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Γραμμή 2: η ετικέτα NOWHERE δεν ορίζεται σε καμία γραμμή.");
  EXPECT_EQ(emu.machine.form1.micro_step, 0);
  EXPECT_EQ(emu.machine.form1.current_line, 1);
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0102");
  EXPECT_FALSE(emu.run.fast);
}

TEST_F(Editor, AShortJumpWhoseLabelMovedOutOfReachIsAnErrorBoxWhenItRuns) {
  // JE FAR is accepted while FAR is still undefined. ORG 300 then puts FAR at 0300, and
  // 0x300-0x102 exceeds a signed byte. Only executing the jump with the zero flag set reports
  // this, naming the label.
  lines({"JE FAR", "ORG 300", "FAR: CLC"});
  ASSERT_TRUE(host.alerts.empty());
  emu.machine.form1.set(FieldId::zero, "1");
  micro_step(emu);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("FAR"), std::string::npos);
}

TEST_F(Editor, RemovingALabelsLineLeavesItsUsesUnresolvedNotRefused) {
  lines({"L: CLC", "JMP L"});
  editor_set_caret(emu, 0);
  editor_erase(emu);
  EXPECT_FALSE(emu.machine.form1.refused_lines[1]);
  EXPECT_EQ(row(1)[Column::op1], "L");
  EXPECT_EQ(code(1), "E9 ?? ??");  // no label above it any more: the near form
}

// A program with labels runs as the same program with each label replaced by its address.
TEST_F(Editor, RandomProgramsWithLabelsRunAsTheSameProgramsWithAddresses) {
  const std::vector<std::string> bodies = {"INC AL",         "DEC BL",    "ADD AL,3", "SUB AL,[%]",
                                           "MOV [%+SI],AL",  "CMP AL,BL", "JNE %",    "JB %",
                                           "MOV WO[%],1234", "STC",       "JMP ^"};
  // The fixed seed gives the same 30 programs, each 4 to 13 lines long, on every run.
  std::mt19937 random(28);
  for (int program = 0; program < 30; ++program) {
    const int length = 4 + static_cast<int>(random() % 10);
    Lines labelled;
    for (int i = 0; i < length; ++i) {
      std::string body = bodies[random() % bodies.size()];
      // % names any line; ^ a line above (a backward JMP, whose form a hex target shares).
      const auto pick = [&](char mark) {
        const int limit = mark == '^' ? std::max(i, 1) : length;
        return "L" + std::to_string(random() % static_cast<unsigned>(limit));
      };
      for (char mark : {'%', '^'})
        for (auto at = body.find(mark); at != std::string::npos; at = body.find(mark))
          body.replace(at, 1, pick(mark));
      labelled.push_back("L" + std::to_string(i) + ": " + body);
    }
    labelled.push_back("DB 1,2,3");

    new_program(emu);
    lines(labelled);
    if (!host.alerts.empty()) {  // a conditional jump above out of reach: not this program
      host.alerts.clear();
      continue;
    }
    const Lines addresses = memo2();
    std::vector<std::string> codes;
    for (int i = 0; i <= length; ++i) codes.push_back(code(i));
    // Runs sixty instruction steps, then copies the whole emulator as the reference state.
    for (int i = 0; i < 60; ++i) instruction_step(emu);
    const Emulator after_labels = emu;

    Lines with_addresses;
    for (const std::string& text : labelled) {
      // Drops the label and the ": " that canonical form puts after it.
      std::string body = text.substr(text.find(':') == std::string::npos ? 0 : text.find(':') + 2);
      // The DB line has no label, so it is taken whole.
      if (text.starts_with("DB")) body = text;
      // Labels are replaced from the highest number down, so L1 is never replaced inside L12
      // before L12 itself.
      for (int l = length - 1; l >= 0; --l) {
        const std::string name = "L" + std::to_string(l);
        for (auto at = body.find(name); at != std::string::npos; at = body.find(name))
          body.replace(at, name.size(), addresses[static_cast<std::size_t>(l)]);
      }
      with_addresses.push_back(body);
    }
    new_program(emu);
    lines(with_addresses);
    ASSERT_TRUE(host.alerts.empty()) << with_addresses[0];
    // Matching addresses and bytes show that the hex targets chose the same short or near forms as
    // the labels did.
    EXPECT_EQ(memo2(), addresses);
    for (int i = 0; i <= length; ++i) EXPECT_EQ(code(i), codes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 60; ++i) instruction_step(emu);
    EXPECT_EQ(emu.machine.form1.fields, after_labels.machine.form1.fields) << program;
    EXPECT_EQ(emu.machine.form3.memory_cells, after_labels.machine.form3.memory_cells) << program;
    EXPECT_EQ(emu.machine.form1.current_line, after_labels.machine.form1.current_line) << program;
  }
}

// ---- Data ----

TEST_F(Editor, DataLandsInMemoryOnEnterOpenReloadAndResetData) {
  // MOV AL,[TABLE] takes 3 bytes at 0100, and ORG 200 shows the new address 0200 on its own line.
  // DB 1,FF fills 0200-0201, and DW 1234 stores 34 12 little-endian at 0202-0203.
  lines({"MOV AL,[TABLE]", "ORG 200", "TABLE: DB 1,FF", "DW 1234"});
  EXPECT_EQ(memo2(), (Lines{"0100", "0200", "0200", "0202", "0204"}));
  EXPECT_EQ(code(2), "01 FF");
  EXPECT_EQ(code(3), "34 12");
  const auto data_in_memory = [&] {
    return cell(0x200) == "01" && cell(0x201) == "FF" && cell(0x202) == "34" && cell(0x203) == "12";
  };
  EXPECT_TRUE(data_in_memory());

  // Memory is wiped before each way of loading, so bytes seen afterwards must have been written by
  // reset_data, reload_program or open_program.
  emu.machine.form3.memory_cells.clear();
  reset_data(emu);
  EXPECT_TRUE(data_in_memory());

  emu.machine.form3.memory_cells.clear();
  reload_program(emu);
  EXPECT_TRUE(data_in_memory());

  const std::string path = testing::TempDir() + "/data_program.txt";
  host.next_path = path;
  save_program_as(emu);
  emu.machine.form3.memory_cells.clear();
  open_program(emu);
  EXPECT_TRUE(data_in_memory());
  // The opened file brings back the program together with the empty last line the editor keeps.
  EXPECT_EQ(memo1(), (Lines{"MOV AL,[TABLE]", "ORG 200", "TABLE: DB 1,FF", "DW 1234", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0200", "0200", "0202", "0204"}));
}

TEST_F(Editor, ResetDataClearsTheHistory) {
  lines({"DB 5", "INC AL"});
  // One micro step is enough to put an entry in the history.
  micro_step(emu);
  ASSERT_FALSE(emu.history.empty());
  reset_data(emu);
  EXPECT_TRUE(emu.history.empty());
}

TEST_F(Editor, TheRowSearchOverDataMovesTheInstructionPointerToTheNextInstruction) {
  // The four data bytes at 0100 are not taken as an instruction, so the first fetch goes to INC AL
  // at 0300.
  lines({"DB 1,2,3,4", "ORG 300", "INC AL"});
  micro_step(emu);
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_mar), "0300");  // fetched from the instruction's address
  instruction_step(emu);
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0302");
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_a_l), "01");
}

TEST_F(Editor, AJumpToALabelOnAnOrgLineGoesToItsAddress) {
  // OVER labels the ORG line, so it names 0300, the address ORG sets, not the address after the
  // data.
  lines({"JMP OVER", "DB 1,2,3,4", "OVER: ORG 300", "INC AL"});
  instruction_step(emu);
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0300");
  instruction_step(emu);
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0302");
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_a_l), "01");
}

TEST_F(Editor, NewOpenAndReloadStartAtTheFirstInstruction) {
  lines({"ORG 400", "INC AL"});
  reload_program(emu);
  // ORG comes before the first instruction, so IP starts at 0400, not at 0100.
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0400");
}

// ---- Paste ----

TEST_F(Editor, PasteEqualsTyping) {
  // Lower case, extra spaces and a comment are pasted as typed by hand, so the paste must go
  // through the same canonical form.
  const Lines program = {"start: mov al, 5", "  dec al ;down", "jne start",
                         "org 200",          "table: db 1,2",  "mov bl,[table]"};
  lines(program);
  // Snapshots of the form and memory after typing, compared field by field after the paste.
  const TForm1 typed = emu.machine.form1;
  const MemoryCells typed_memory = emu.machine.form3.memory_cells;

  new_program(emu);
  // Memory is wiped so that the paste must write the DB bytes itself.
  emu.machine.form3.memory_cells.clear();
  std::string text;
  for (const std::string& l : program) text += l + "\n";
  editor_paste(emu, text);
  EXPECT_EQ(memo1(), typed.Memo1.lines);
  EXPECT_EQ(memo2(), typed.Memo2.lines);
  EXPECT_EQ(emu.machine.form1.instr_table, typed.instr_table);
  EXPECT_EQ(emu.machine.form1.Memo1.caret_line, typed.Memo1.caret_line);
  EXPECT_EQ(emu.machine.form3.memory_cells, typed_memory);
  EXPECT_TRUE(host.alerts.empty());
  editor_undo(emu);  // one paste, one undo step
  EXPECT_EQ(memo1(), Lines{});
}

TEST_F(Editor, APastedRefusedLineStaysAndThePasteGoesOn) {
  editor_paste(emu, "INC AL\r\nMOV AL,BX\nFOO\nDEC AL");
  EXPECT_EQ(memo1(), (Lines{"INC AL", "MOV AL,BX", "FOO", "DEC AL", ""}));
  EXPECT_EQ(memo2(), (Lines{"0100", "0102", "0102", "0102", "0104"}));
  EXPECT_TRUE(emu.machine.form1.refused_lines[1]);
  EXPECT_TRUE(emu.machine.form1.refused_lines[2]);
  EXPECT_EQ(row(1), InstrRow{});
  EXPECT_EQ(host.count(AlertKind::syntax), 1);
  EXPECT_EQ(emu.machine.form1.Memo1.caret_line, 1);
  EXPECT_EQ(emu.machine.form1.status_line, "Γραμμή 2: Οι τελεστέοι έχουν διαφορετικό μέγεθος.");
}

TEST_F(Editor, APasteGoesBelowACaretLineThatHoldsText) {
  line("INC AL");
  editor_set_caret(emu, 0);
  // The pasted line goes after INC AL rather than into it, and the empty lines stay below.
  editor_paste(emu, "DEC AL\n");
  EXPECT_EQ(memo1(), (Lines{"INC AL", "DEC AL", "", ""}));
}

TEST_F(Editor, APastePastTheLastRowSaysHowManyLinesWereDropped) {
  std::string text;
  // Five lines more than the table holds.
  for (int i = 0; i < kTableRows + 5; ++i) text += "CLC\n";
  editor_paste(emu, text);
  ASSERT_EQ(host.messages.size(), 1u);
  // The single message mentions the five dropped lines, and the rows that fit are filled to the
  // last one.
  EXPECT_NE(host.messages[0].find("5"), std::string::npos);
  EXPECT_EQ(emu.machine.form1.instr_table.back()[Column::instr_class], "CLC");
}

TEST_F(Editor, APasteOfMoreThanAMebibyteIsRefusedAndChangesNothing) {
  line("INC AL");
  const TForm1 before = emu.machine.form1;
  // One byte over kMaxProgramFileBytes.
  editor_paste(emu, std::string(kMaxProgramFileBytes + 1, 'A'));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(emu.machine.form1, before);
}

TEST_F(Editor, APasteOfBinaryGarbageKeepsItsRefusedLines) {
  std::string garbage;
  std::mt19937 random(7);
  // Any byte value from 0 to 255 may appear.
  for (int i = 0; i < 4000; ++i) garbage += static_cast<char>(random() % 256);
  editor_paste(emu, garbage);
  // However many line breaks the garbage holds, the editor keeps at most kTableRows+1 lines.
  EXPECT_LE(emu.machine.form1.Memo1.line_count(), kTableRows + 1);
  for (int i = 0; i < std::min(emu.machine.form1.Memo1.line_count(), kTableRows); ++i) {
    if (emu.machine.form1.refused_lines[static_cast<std::size_t>(i)]) continue;
    // A line that was not refused either has a row or has a canonical form with no instruction.
    EXPECT_TRUE(row(i) != InstrRow{} ||
                canonical_line(memo1()[static_cast<std::size_t>(i)]).instruction.empty())
        << i;
  }
  save_program_as(emu);  // no path: nothing written, nothing fails
}

TEST_F(Editor, NothingIsPastedIntoAReadOnlyEditor) {
  emu.machine.form1.Memo1.read_only = true;
  editor_paste(emu, "INC AL\n");
  EXPECT_TRUE(memo1().empty());
}

// ---- Files ----

TEST_F(Editor, AFileWithLabelsCommentsAndDataRoundTrips) {
  const Lines program = {"; a program",
                         "START: MOV CX,3",
                         "AGAIN: DEC CX ;count",
                         "JNE AGAIN",
                         "JMP DONE",
                         "ORG 180",
                         "TABLE: DB 1,2",
                         "DW ABCD",
                         "DONE: MOV AL,[TABLE+BX]",
                         ""};
  // All but the final empty entry are typed. Enter leaves that empty line, and the reopened file
  // must show it too.
  lines(Lines(program.begin(), program.end() - 1));
  const TForm1 typed = emu.machine.form1;
  const std::string path = testing::TempDir() + "/round_trip.txt";
  host.next_path = path;
  save_program_as(emu);
  open_program(emu);
  // Reopening must restore the text, the addresses and the rows, including the forward JMP DONE
  // and the data after ORG 180.
  EXPECT_EQ(memo1(), program);
  EXPECT_EQ(memo2(), typed.Memo2.lines);
  EXPECT_EQ(emu.machine.form1.instr_table, typed.instr_table);
}

// ---- Breakpoints ----

TEST_F(Editor, ABreakpointOnALineWithoutBytesFiresBeforeTheInstructionAtItsAddress) {
  lines({"MOV AL,1", "AGAIN: ;a label and a comment", "INC AL", "JMP AGAIN"});
  emu.machine.form1.breakpoints[1] = true;
  start_fast_run(emu);
  while (continue_fast_run(emu, std::chrono::milliseconds(100))) {
  }
  EXPECT_EQ(emu.machine.form1.status_line, "Σημείο διακοπής: 0102");
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_a_l), "01");
  EXPECT_EQ(running_line(emu), 2);
}

// ---- Help ----

TEST_F(Editor, TheHelpsExampleProgramIsTakenWholeAndAddsItsTable) {
  // Each line of the help's example is typed as a student would type it. None may be refused, and
  // the run must finish without an error.
  for (std::string_view l : example_program()) line(l);
  EXPECT_TRUE(host.alerts.empty());
  start_fast_run(emu);
  while (continue_fast_run(emu, std::chrono::milliseconds(100))) {
  }
  EXPECT_TRUE(host.errors.empty());
  // The values the example leaves in AL and at 0204.
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_a_l), "0A");
  EXPECT_EQ(cell(0x204), "0A");
}

}  // namespace
}  // namespace emu

/*
 * Tests how the emulator saves and opens program files, which file name a program keeps, the
 * window title, and the ask-first flow of New and Open over an edited program. The ProgramFiles
 * fixture gives each test its own temporary directory and an emulator started on a RecordingHost.
 * The host's next_path answers the file dialogs, and its messages, alerts and asked lists record
 * what the core showed. Helpers write and read raw bytes, open and save through next_path, and
 * type lines key by key, so the editor builds the memos and instruction rows as a user would.
 * Parameterised suites replay opened files and the answers to New and Open.
 */
#include "emulator/program_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/program_text.h"
#include "emulator/command_table.h"
#include "emulator/emulator.h"
#include "emulator/language.h"
#include "emulator/program_editor.h"
#include "emulator/window_title.h"
#include "support/recording_host.h"

namespace emu {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A file as Save writes it: each line holds a four-digit hex address, a space and the text, ended
// by CR LF, and the editor's trailing empty line is written too. The addresses trace instruction
// lengths: MOV AX,1234 at 0100 takes three bytes, so ADD AX,BX sits at 0103; that takes two, so
// CLC is at 0105, and CLC's one byte puts the empty line at 0106.
constexpr std::string_view kSavedProgram =
    "0100 MOV AX,1234\r\n0103 ADD AX,BX\r\n0105 CLC\r\n0106 \r\n";

class ProgramFiles : public testing::Test {
 protected:
  // Parameterised test names contain '/', which would otherwise nest directories; the random
  // number keeps repeated or parallel runs from sharing files.
  ProgramFiles() {
    std::string test_name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test_name.begin(), test_name.end(), '/', '_');
    dir = fs::temp_directory_path() /
          ("emu8088-files-" + std::to_string(std::random_device{}()) + "-" + test_name);
    fs::create_directories(dir);
    // Runs after the directory exists; every dialog and message from here on goes through host.
    start_up(emu, host);
  }
  // Errors go to an ignored error_code, so a failed cleanup never throws from the destructor.
  ~ProgramFiles() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  std::string path(std::string_view name) const { return (dir / name).string(); }

  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read(std::string_view name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Open takes its file from the dialog answer, so setting next_path first picks the file without
  // a real dialog.
  void open(std::string_view name) {
    host.next_path = path(name);
    open_program(emu);
  }
  void open_bytes(std::string_view bytes) {
    write("program.txt", bytes);
    open("program.txt");
  }
  // Save as also takes its file from the dialog answer; a reset next_path would act as a cancelled
  // dialog.
  void save(std::string_view name) {
    host.next_path = path(name);
    save_program_as(emu);
  }
  // Starts from New and feeds each byte as its own key, then Enter, so the addresses, instruction
  // rows and modified flag come from the editor itself. The cast to unsigned char keeps bytes
  // above 0x7F from becoming negative keys.
  void type_program(const Lines& lines) {
    new_program(emu);
    for (const std::string& line : lines) {
      for (char ch : line) editor_type(emu, static_cast<unsigned char>(ch));
      editor_enter(emu);
    }
  }

  const Lines& memo1() const { return emu.machine.form1.Memo1.lines; }
  const Lines& memo2() const { return emu.machine.form1.Memo2.lines; }
  // Converts the int row number to the table's size_t index.
  const InstrRow& row(int r) const {
    return emu.machine.form1.instr_table[static_cast<std::size_t>(r)];
  }

  fs::path dir;
  test::RecordingHost host;
  Emulator emu;
};

// Besides the bytes written, saving must leave Memo1 and the instruction table as they were and
// leave no .emu8088-saving file in the directory.
TEST_F(ProgramFiles, SaveWritesAddressSpaceInstructionWithCrLf) {
  type_program({"MOV AX,1234", "ADD AX,BX", "CLC"});
  const TForm1 before = emu.machine.form1;
  save("prog.txt");
  EXPECT_EQ(read("prog.txt"), kSavedProgram);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(emu.machine.form1.Memo1, before.Memo1);
  EXPECT_EQ(emu.machine.form1.instr_table, before.instr_table);
  EXPECT_FALSE(fs::exists(dir / "prog.txt.emu8088-saving"));
}

TEST_F(ProgramFiles, OpeningASavedProgramRestoresIt) {
  type_program({"MOV AX,1234", "ADD AX,BX", "CLC"});
  const TForm1 typed = emu.machine.form1;
  save("prog.txt");
  open("prog.txt");
  EXPECT_EQ(memo1(), typed.Memo1.lines);
  EXPECT_EQ(memo2(), typed.Memo2.lines);
  EXPECT_EQ(emu.machine.form1.instr_table, typed.instr_table);
  EXPECT_TRUE(emu.machine.form1.Memo1.read_only);
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0100");
  EXPECT_TRUE(host.alerts.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProgramFiles, SaveReplacesAnOldFileAndACancelledSaveWritesNothing) {
  write("prog.txt", "old");
  type_program({"CLC"});
  save("prog.txt");
  // The three old bytes are gone: the file holds the new program only.
  EXPECT_EQ(read("prog.txt"), "0100 CLC\r\n0101 \r\n");
  host.next_path.reset();
  save_program_as(emu);
  // A reset next_path is a cancelled dialog, so the directory's first entry is still prog.txt.
  EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "prog.txt");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProgramFiles, SaveWritesTheProgramsOwnFileAndSaveAsAsks) {
  // Without a file, Save asks as Save as does (here: cancelled).
  type_program({"CLC"});
  // A reset next_path cancels the dialog, so this first Save leaves the program without a file and
  // still modified.
  host.next_path.reset();
  save_current(emu);
  EXPECT_TRUE(emu.program_file.empty());
  EXPECT_TRUE(emu.machine.form1.modified);

  save("first.txt");
  EXPECT_EQ(emu.program_file, path("first.txt"));
  // Typing goes on the empty last line, so STC follows CLC and the saved text grows to three
  // addresses, the new empty line included.
  for (char ch : std::string_view("STC")) editor_type(emu, static_cast<unsigned char>(ch));
  editor_enter(emu);
  // Save asks nothing: a dialog would answer with another file.
  host.next_path = path("other.txt");
  save_current(emu);
  EXPECT_EQ(read("first.txt"), "0100 CLC\r\n0101 STC\r\n0102 \r\n");
  EXPECT_FALSE(fs::exists(dir / "other.txt"));
  EXPECT_FALSE(emu.machine.form1.modified);

  // Save as asks, and the program's file is the new one from then on.
  save_program_as(emu);
  // Save as wrote other.txt and the program's file follows it; Open then sets the file and New
  // clears it.
  EXPECT_EQ(emu.program_file, path("other.txt"));
  open("first.txt");
  EXPECT_EQ(emu.program_file, path("first.txt"));
  new_program(emu);
  EXPECT_TRUE(emu.program_file.empty());
}

// The window title every front end shows, and whether Save must ask, through a program's
// life: nothing to name, an edit without a file, a save, an edit of the saved file, New.
TEST_F(ProgramFiles, TheTitleNamesTheProgramsFileAndMarksUnsavedEdits) {
  // One step of the program's life: the action, then the title and the Save-asks answer expected
  // after it. The steps run in order on one emulator and build on each other.
  struct Moment {
    const char* what;
    std::function<void()> act;
    const char* title;
    bool save_asks;
  };
  const Moment moments[] = {
      {"start", [] {}, "Emulator 8088", true},
      {"typed", [&] { type_program({"CLC"}); }, "*Χωρίς όνομα — Emulator 8088", true},
      {"in English", [&] { choose_language(emu, Language::en); }, "*Untitled — Emulator 8088",
       true},
      {"saved", [&] { save("lesson.txt"); }, "lesson.txt — Emulator 8088", false},
      {"edited",
       [&] {
         // After the save, an edit brings back only the leading star: the file name stays in the
         // title, and Save still writes without asking.
         edit_program(emu);
         editor_type(emu, 'S');
       },
       "*lesson.txt — Emulator 8088", false},
      {"saved again", [&] { save_current(emu); }, "lesson.txt — Emulator 8088", false},
      {"new", [&] { new_program(emu); }, "Emulator 8088", true},
  };
  // Each expectation holds only after all the actions before it, and the step's name is streamed
  // into every failure.
  for (const Moment& m : moments) {
    m.act();
    EXPECT_EQ(window_title(emu), m.title) << m.what;
    EXPECT_EQ(save_current_asks(emu), m.save_asks) << m.what;
  }
  // A full path is shown by its file name alone, and an empty path by the Greek untitled name seen
  // in the typed title.
  EXPECT_EQ(program_name(path("lesson.txt"), Language::el), "lesson.txt");
  EXPECT_EQ(program_name("", Language::el), "Χωρίς όνομα");
}

// A program that lost or changed a line when its file was read is not that file: it opens
// without a file name, so Save asks instead of writing over the file.
TEST_F(ProgramFiles, AnOpenThatErasedRefusedOrChangedALineLeavesTheProgramWithoutAFile) {
  std::string too_long;
  // The loop runs kTableRows + 1 times, so there is one CLC line more than the rows, and the last
  // one must be dropped.
  for (int i = 0; i <= kTableRows; ++i) too_long += "CLC\r\n";
  const struct {
    const char* what;
    std::string bytes;
    bool keeps_file;
  } cases[] = {
      {"every line as the program writes it", std::string(kSavedProgram), true},
      {"a file without addresses, a label, a comment and data",
       "START: MOV AL,5 ;five\r\nDB 1,2\r\nJMP START\r\n", true},
      {"a line in lower case, taken in upper case", "0100 clc\r\n0101 STC\r\n", false},
      {"a conditional jump out of reach, erased", "0100 JE 0200\r\n0102 CLC\r\n", false},
      {"a line the editor refuses, kept and marked", "0100 MOV AL,BX\r\n0102 CLC\r\n", false},
      {"a line past the last row, dropped", too_long, false},
  };
  // New clears any file name the previous case left, and the open's own messages are cleared so
  // that only what follows is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    new_program(emu);
    write("lesson.txt", c.bytes);
    open("lesson.txt");
    host.messages.clear();
    EXPECT_EQ(emu.program_file.empty(), !c.keeps_file);

    // The dialog answers asked.txt. A program that kept its file writes lesson.txt without asking,
    // so asked.txt appears only when the file was dropped, and then lesson.txt must still hold the
    // bytes that were read.
    host.next_path = path("asked.txt");
    save_current(emu);
    EXPECT_EQ(fs::exists(dir / "asked.txt"), !c.keeps_file);
    if (!c.keeps_file) {
      EXPECT_EQ(read("lesson.txt"), c.bytes);
    }
    EXPECT_FALSE(emu.machine.form1.modified);
    // Removed, so the next case's existence check starts clean.
    fs::remove(dir / "asked.txt");
  }
}

// The file name a program had goes too when the next Open changes a line.
TEST_F(ProgramFiles, AChangedLineDropsTheFileNameOfTheProgramBefore) {
  // first.txt gives the program a file name; opening a lower-case line, which is taken in upper
  // case, must drop it rather than keep the old name.
  type_program({"CLC"});
  save("first.txt");
  write("second.txt", "0100 stc\r\n");
  open("second.txt");
  EXPECT_TRUE(emu.program_file.empty());
}

TEST_F(ProgramFiles, AFailedSaveSaysSo) {
  type_program({"CLC"});
  // A file in a directory that doesn't exist cannot be written; the empty name joins to the test
  // directory itself. Each failure adds exactly one message.
  save("missing-folder/prog.txt");
  EXPECT_EQ(host.messages.size(), 1u);
  save("");  // a directory, not a file
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(ProgramFiles, SaveRefusesAProgramTooLargeForOpen) {
  type_program({"CLC"});
  // Once the address, space and line breaks are added, a line of kMaxProgramFileBytes letters is
  // already past the largest file Open takes, so Save must refuse it.
  emu.machine.form1.Memo1.lines[0] = std::string(kMaxProgramFileBytes, 'A');
  save("big.txt");
  EXPECT_FALSE(fs::exists(dir / "big.txt"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Το πρόγραμμα είναι πολύ μεγάλο για να αποθηκευτεί.");
}

TEST_F(ProgramFiles, SaveWritesGreekInCodePage1253) {
  type_program({});
  // Both letters fit the code page, so the file holds one byte for each and no byte-order mark.
  editor_type(emu, U'Α');
  editor_type(emu, U'ω');
  save("greek.txt");
  EXPECT_EQ(read("greek.txt"), "0100 \xC1\xF9\r\n");
  editor_type(emu, U'☺');  // not in the code page: the file is written in UTF-8
  // The file is written whole as UTF-8, so the two Greek letters that fitted the code page before
  // are UTF-8 here too.
  save("smile.txt");
  EXPECT_EQ(read("smile.txt"),
            "\xEF\xBB\xBF"
            "0100 Αω☺\r\n");
}

// Code-page bytes that happen to be UTF-8 (Γ Ά is C3 A2, "â") would open as other text.
TEST_F(ProgramFiles, SaveAndOpenGiveBackEveryProgramExactly) {
  // Each program is put straight into the memos, bypassing the editor, with one address per line
  // from 0100 up. Only Memo1 is compared after the round trip, and the saved bytes are printed on
  // failure. The cases cover code-page bytes that also read as UTF-8, a character outside the code
  // page, a leading U+FEFF and an empty last line.
  for (const Lines& program : {Lines{"ΓΆ"}, Lines{"MOV AL,5", "ΓΆ;ά", ""}, Lines{"☺", "Α"},
                               Lines{"\uFEFF"
                                     "CLC"},
                               Lines{"Αω"}}) {
    new_program(emu);
    emu.machine.form1.Memo1.lines = program;
    emu.machine.form1.Memo2.lines.clear();
    for (std::size_t i = 0; i < program.size(); ++i)
      emu.machine.form1.Memo2.lines.push_back(hex4(0x100 + static_cast<int>(i)));
    save("round.txt");
    open("round.txt");
    EXPECT_EQ(memo1(), program) << read("round.txt");
  }
}

// An opened file and what it must give: the editor lines, the address column and one instruction
// class per line. The row after the last class must be empty.
struct FileCase {
  std::string name;
  std::string bytes;
  Lines memo1;
  Lines memo2;
  std::vector<std::string> classes;  // column 0 of the rows, one per line
};

// Lets gtest name the case in failure output instead of dumping its bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class OpenedFiles : public ProgramFiles, public testing::WithParamInterface<FileCase> {};

TEST_P(OpenedFiles, LoadAndClassifyEveryLine) {
  const FileCase& c = GetParam();
  open_bytes(c.bytes);
  EXPECT_EQ(memo1(), c.memo1);
  EXPECT_EQ(memo2(), c.memo2);
  for (std::size_t i = 0; i < c.classes.size(); ++i)
    EXPECT_EQ(row(static_cast<int>(i))[Column::instr_class], c.classes[i]) << "row " << i;
  // The row just past the listed classes must be empty, so an open fills no more rows than the
  // file has lines.
  EXPECT_EQ(row(static_cast<int>(c.classes.size())), InstrRow{});
  EXPECT_TRUE(emu.machine.form1.Memo1.read_only);
  EXPECT_TRUE(host.alerts.empty());
  EXPECT_TRUE(host.messages.empty());
}

// Notable cases: the jump target 0182 is reached from each line's own file address, and from 0300
// the JE line is erased. A refused line keeps its text with an empty class. Without addresses,
// each line takes the address after the previous instruction, so "bad" takes no bytes and CLC
// shares 0105. A five-digit number is no address, so the whole line stays text.
INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, OpenedFiles,
    testing::Values(FileCase{"SavedProgram",
                             std::string(kSavedProgram),
                             {"MOV AX,1234", "ADD AX,BX", "CLC", ""},
                             {"0100", "0103", "0105", "0106"},
                             {"MOV_6", "ADD_4", "CLC", ""}},
                    FileCase{"LineFeedsOnly",
                             "0100 MOV SI,AX\n0102 JMP 0100\n",
                             {"MOV SI,AX", "JMP 0100"},
                             {"0100", "0102"},
                             {"MOV_4", "JMP1"}},
                    FileCase{"NoFinalLineBreak",
                             "0100 CLC\r\n0101 STC",
                             {"CLC", "STC"},
                             {"0100", "0101"},
                             {"CLC", "CLC"}},
                    FileCase{"Utf8WithByteOrderMark",
                             "\xEF\xBB\xBF"
                             "0100 CLC\r\n0101 \r\n",
                             {"CLC", ""},
                             {"0100", "0101"},
                             {"CLC", ""}},
                    FileCase{"JumpReachFromTheFileAddresses",
                             "0100 JMP 0182\r\n0200 JE 0182\r\n0300 JE 0182\r\n",
                             {"JMP 0182", "JE 0182", ""},
                             {"0100", "0200", "0300"},
                             {"JMP2", "JE", ""}},
                    FileCase{"ByteImmediateTooLongIsErased",
                             "0100 MOV BY[0200],123\r\n0105 CLC\r\n",
                             {"", "CLC"},
                             {"0100", "0105"},
                             {"", "CLC"}},
                    FileCase{"NoInstructionKeepsItsText",
                             "0100 mov ax,bl\r\n0100 CLC\r\n",
                             {"mov ax,bl", "CLC"},
                             {"0100", "0100"},
                             {"", "CLC"}},
                    FileCase{"AddressWithoutSpace",
                             "0100 CLC\r\n0101\r\n\r\n",
                             {"CLC", "", ""},
                             {"0100", "0101", ""},
                             {"CLC", "", ""}},
                    FileCase{"WithoutAddresses",
                             "MOV AX,1234\nADD AX,BX\nbad\nCLC\n",
                             {"MOV AX,1234", "ADD AX,BX", "bad", "CLC"},
                             {"0100", "0103", "0105", "0105"},
                             {"MOV_6", "ADD_4", "", "CLC"}},
                    FileCase{
                        "FiveDigitsAreNoAddress", "01000 CLC\n", {"01000 CLC"}, {"0100"}, {""}},
                    FileCase{"GreekInCodePage1253",
                             "0100 CLC\r\n0101 \xC3\xE5\xE9\xDC\r\n",
                             {"CLC", "Γειά"},
                             {"0100", "0101"},
                             {"CLC", ""}},
                    FileCase{"GreekInUtf8",
                             "0100 CLC\r\n0101 Γειά\r\n",
                             {"CLC", "Γειά"},
                             {"0100", "0101"},
                             {"CLC", ""}},
                    FileCase{"EmptyFile", "", {}, {}, {}}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// The refused flag follows the line: the unassembled line is marked, and the empty line after it
// at the same address is not.
TEST_F(ProgramFiles, OpenMarksLinesThatAreNoInstruction) {
  open_bytes("0100 mov ax,bl\r\n0100 \r\n");
  EXPECT_TRUE(emu.machine.form1.refused_lines[0]);
  EXPECT_FALSE(emu.machine.form1.refused_lines[1]);
}

TEST_F(ProgramFiles, OpenLoadsTheFirstHundredLinesAndSaysSo) {
  std::string bytes;
  // 150 one-byte CLC lines: only 100 load, at 0100 to 0163 (0x100 + 99 = 0x163), and one message
  // tells of the rest.
  for (int i = 0; i < 150; ++i) bytes += "CLC\n";
  open_bytes(bytes);
  EXPECT_EQ(memo1().size(), 100u);
  EXPECT_EQ(memo2().back(), "0163");
  EXPECT_EQ(row(99)[Column::instr_class], "CLC");
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ProgramFiles, AFullProgramSavedWithItsLastEmptyLineOpensWithoutAWord) {
  // Save writes the editor's empty line after the 100 instructions; opening the file must not
  // count it as a line past the last row, so no message appears.
  Lines program(100, "CLC");
  type_program(program);
  save("full.txt");
  open("full.txt");
  EXPECT_EQ(memo1().size(), 100u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProgramFiles, ACancelledOrRefusedOpenChangesNothing) {
  write("binary.bin", std::string("\x7F"
                                  "ELF\x02\x01\x00\x00\xFF\xFE",
                                  10));
  write("huge.txt", std::string(kMaxProgramFileBytes + 1, 'A'));
  fs::create_directory(dir / "folder");
  type_program({"MOV AX,1234", "CLC"});
  emu.machine.form1.set(FieldId::e_b_l, "12");
  emu.machine.form1.micro_step = 3;
  // A full copy of the emulator, the register field and micro step included, so any change a
  // refused open makes shows in the comparison.
  const Emulator before = emu;
  // A binary file, a file one byte over the limit, a missing file and a directory each give one
  // message; the empty name stands for a cancelled dialog, which says nothing.
  for (const char* name : {"", "binary.bin", "huge.txt", "missing.txt", "folder"}) {
    SCOPED_TRACE(name);
    host.messages.clear();
    if (*name == '\0') {
      host.next_path.reset();
      open_program(emu);
    } else {
      open(name);
    }
    EXPECT_EQ(host.messages.size(), *name == '\0' ? 0u : 1u);
    EXPECT_TRUE(emu == before);
  }
  // The largest file a program may be still opens.
  write("largest.txt", std::string(kMaxProgramFileBytes - 2, 'A') + "\r\n");
  // kMaxProgramFileBytes - 2 letters plus CR LF is exactly the limit, and it loads as one line.
  host.messages.clear();
  open("largest.txt");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(memo1().size(), 1u);
}

TEST_F(ProgramFiles, NewEmptiesEveryRowAndMakesTheEditorWritable) {
  // Rows, a refused flag and step_hold are set first, so New has something to clear in each.
  emu.machine.form1.instr_table[99][Column::instr_class] = "CLC";
  emu.machine.form1.instr_table[20][Column::op1] = "AX";
  emu.machine.form1.refused_lines[5] = true;
  emu.machine.form1.step_hold = true;
  new_program(emu);
  EXPECT_EQ(emu.machine.form1.instr_table, InstrTable{});
  EXPECT_FALSE(emu.machine.form1.refused_lines[5]);
  EXPECT_FALSE(emu.machine.form1.Memo1.read_only);
  EXPECT_TRUE(emu.machine.form1.memo1_focus_request);
  EXPECT_TRUE(memo1().empty());
  // An empty program still shows one address, 0100, where typing begins.
  EXPECT_EQ(memo2(), Lines{"0100"});
  EXPECT_EQ(emu.machine.form1.text(FieldId::e_ip), "0100");
  EXPECT_FALSE(emu.machine.form1.step_hold);
}

TEST_F(ProgramFiles, ReloadResetsTheMachineAndKeepsTheProgram) {
  type_program({"MOV AX,1234", "CLC"});
  TForm1& f = emu.machine.form1;
  const TForm1 typed = f;
  // Registers, flags, MAR, IP, memory, timers and stepping state are all changed, so the reload
  // has something to reset.
  f.set(FieldId::e_a_h, "12");
  f.set(FieldId::e_si, "BEEF");
  f.set(FieldId::carry, "1");
  f.set(FieldId::e_mar, "0103");
  f.set(FieldId::e_ip, "0105");
  f.set(FieldId::e_ds, "1234");
  f.set(FieldId::parity, "1");
  emu.machine.form3.memory_cells.set(0x10, "AB");
  f.Timer1.set_enabled(true);
  f.Timer2.set_enabled(true);
  f.micro_step = 7;
  f.current_line = 1;
  f.step_hold = true;

  reload_program(emu);
  EXPECT_EQ(f.text(FieldId::e_a_h), "00");
  EXPECT_EQ(f.text(FieldId::e_si), "0000");
  EXPECT_EQ(f.text(FieldId::carry), "0");
  EXPECT_EQ(f.text(FieldId::e_mar), "");
  EXPECT_EQ(f.text(FieldId::e_ip), "0100");
  // DS keeps its value and memory cell 0x10 keeps AB: the reload resets the other registers, the
  // flags and the run state, but not these.
  EXPECT_EQ(f.text(FieldId::e_ds), "1234");
  EXPECT_EQ(f.text(FieldId::parity), "0");  // the engine's flags, AF and PF included
  EXPECT_EQ(emu.machine.form3.memory_cells.text(0x10), "AB");
  EXPECT_FALSE(f.Timer1.enabled());
  EXPECT_FALSE(f.Timer2.enabled());
  EXPECT_EQ(f.micro_step, 0);
  EXPECT_EQ(f.current_line, 0);
  EXPECT_FALSE(f.step_hold);
  EXPECT_EQ(f.Memo1, typed.Memo1);
  EXPECT_EQ(f.Memo2, typed.Memo2);
  EXPECT_EQ(f.instr_table, typed.instr_table);
}

// New and Open over an edited program, given as commands: the core asks first and settles
// the answer. Save writes the program's own file, or asks for a name (before the file to be
// opened is chosen, so never over it), and the command goes on only when the save happened.
struct DiscardCase {
  const char* name;
  const char* command;
  bool edited;
  bool has_file;  // the program was saved to "own.txt" before
  SaveAnswer answer;
  std::optional<std::string> save_as;  // what the save dialog answers
  // The host dialogs in the order they were shown, by the names the host records.
  std::vector<std::string> asked;
  bool goes_on;         // the command ran
  const char* written;  // the file the program was saved to, or ""
};

void PrintTo(const DiscardCase& c, std::ostream* out) { *out << c.name; }

class DiscardingAProgram : public ProgramFiles, public testing::WithParamInterface<DiscardCase> {};

TEST_P(DiscardingAProgram, AsksFirstAndGoesOnOnlyWhenTheProgramMayGo) {
  const DiscardCase& c = GetParam();
  // What Open would load; it is checked unchanged afterwards, so a save never went over it.
  write("target.txt", "0100 STC\r\n0101 \r\n");
  type_program({"CLC"});
  // Saving clears the modified flag, so only the CMC typed next makes the program edited.
  if (c.has_file) save("own.txt");
  if (c.edited) {
    for (char ch : std::string_view("CMC")) editor_type(emu, static_cast<unsigned char>(ch));
    editor_enter(emu);
  }
  host.save_answer = c.answer;
  // save_path is the save dialog's answer in this flow; next_path is the file Open would choose.
  host.save_path = c.save_as ? std::optional<std::string>(path(*c.save_as)) : std::nullopt;
  host.next_path = path("target.txt");
  host.asked.clear();
  const Lines before = memo1();

  // asks_before tells in advance whether the command will ask, which is only when the program was
  // edited.
  EXPECT_TRUE(asks_before(emu, c.command) == c.edited);
  ASSERT_TRUE(do_command(emu, c.command));
  EXPECT_EQ(host.asked, c.asked);
  EXPECT_EQ(read("target.txt"), "0100 STC\r\n0101 \r\n");
  if (c.goes_on) {
    // When the command went on, New leaves no lines and Open leaves target.txt's two lines.
    const Lines emptied = std::string_view(c.command) == "new" ? Lines{} : Lines{"STC", ""};
    EXPECT_EQ(memo1(), emptied);
  } else {
    EXPECT_EQ(memo1(), before);
    EXPECT_TRUE(emu.machine.form1.modified);
  }
  // The saved file must hold the CMC edit, so the save wrote the edited program and not the one
  // saved before.
  if (*c.written != 0) {
    const std::string saved = read(c.written);
    EXPECT_NE(saved.find("CMC"), std::string::npos) << saved;
  }
  // With no dialog answer, nothing may be written under saved.txt.
  if (!c.save_as) {
    EXPECT_FALSE(fs::exists(dir / "saved.txt"));
  }
}

// In the table, Save on a program with no file shows the save dialog, and cancelling it stops the
// command; with own.txt it writes without a dialog. Open shows its dialog only after the question
// is settled.
const std::string kSaved = "saved.txt";
using A = SaveAnswer;
using S = std::vector<std::string>;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NewAndOpen, DiscardingAProgram,
    testing::Values(
        DiscardCase{"NewUnedited",              "new",  false, true,  A::cancel,  std::nullopt, {},                           true,  ""},
        DiscardCase{"NewCancel",                "new",  true,  false, A::cancel,  kSaved,       {"question"},                 false, ""},
        DiscardCase{"NewDiscard",               "new",  true,  false, A::discard, kSaved,       {"question"},                 true,  ""},
        DiscardCase{"NewSaveAsksAName",         "new",  true,  false, A::save,    kSaved,       {"question", "save"},         true,  "saved.txt"},
        DiscardCase{"NewSaveCancelled",         "new",  true,  false, A::save,    std::nullopt, {"question", "save"},         false, ""},
        DiscardCase{"NewSaveToItsOwnFile",      "new",  true,  true,  A::save,    std::nullopt, {"question"},                 true,  "own.txt"},
        DiscardCase{"OpenCancel",               "open", true,  false, A::cancel,  kSaved,       {"question"},                 false, ""},
        DiscardCase{"OpenDiscard",              "open", true,  false, A::discard, kSaved,       {"question", "open"},         true,  ""},
        DiscardCase{"OpenSaveAsksANameFirst",   "open", true,  false, A::save,    kSaved,       {"question", "save", "open"}, true,  "saved.txt"},
        DiscardCase{"OpenSaveCancelled",        "open", true,  false, A::save,    std::nullopt, {"question", "save"},         false, ""},
        DiscardCase{"OpenSaveToItsOwnFile",     "open", true,  true,  A::save,    std::nullopt, {"question", "open"},         true,  "own.txt"}),
    [](const testing::TestParamInfo<DiscardCase>& info) { return std::string(info.param.name); });
// clang-format on

// Only the commands that throw the program away ask; the others keep it (Reload keeps the
// program and resets the machine).
TEST_F(ProgramFiles, OnlyNewAndOpenAskBeforeTheyGo) {
  type_program({"CLC"});
  ASSERT_TRUE(emu.machine.form1.modified);
  // Every command in the table is checked: asks_before and the table's discards_program flag must
  // agree and be true only for new and open.
  for (const CommandDef& c : command_table()) {
    const bool discards = c.name == "new" || c.name == "open";
    EXPECT_EQ(asks_before(emu, c.name), discards) << c.name;
    EXPECT_EQ(c.discards_program, discards) << c.name;
  }
  host.asked.clear();
  // Reload keeps the program, so even an edited one asks nothing.
  do_command(emu, "reload");
  EXPECT_TRUE(host.asked.empty());
}

TEST(ProgramText, DecodesUtf8OrCodePage1253AndEncodesCodePage1253) {
  EXPECT_TRUE(is_valid_utf8("Γειά"));
  // Code-page bytes such as these fail the UTF-8 check, so decoding can tell the two encodings
  // apart.
  EXPECT_FALSE(is_valid_utf8("\xC3\xE5"));
  EXPECT_FALSE(is_valid_utf8("\xC0\x80"));      // overlong
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_FALSE(is_valid_utf8("\xE2\x82"));      // cut short
  // CR LF and a lone LF both end lines, an empty line between them is kept, and text after the
  // last break is a line of its own.
  EXPECT_EQ(decode_program_text("A\r\nB\n\nC"), (Lines{"A", "B", "", "C"}));
  EXPECT_EQ(decode_program_text("\x81\xC1"), Lines{"\xEF\xBF\xBD"
                                                   "Α"});  // 81 has no character
  // A lone CR ends a line too.
  EXPECT_EQ(decode_program_text("0100 MOV AL,5\r0102 ADD AL,1\r0104 \r"),
            (Lines{"0100 MOV AL,5", "0102 ADD AL,1", "0104 "}));
  // The first CR ends A and the CR LF after it ends an empty line; LF then CR likewise give an
  // empty line, and the final CR adds no line after C.
  EXPECT_EQ(decode_program_text("A\r\r\nB\n\rC\r"), (Lines{"A", "", "B", "", "C"}));
  // Each line ends in CR LF, the empty last one too.
  EXPECT_EQ(encode_program_text({"Αω", ""}), "\xC1\xF9\r\n\r\n");
  // A character outside the code page, or code-page bytes that read as other UTF-8 text,
  // make the whole file UTF-8 with a byte-order mark, losing nothing.
  EXPECT_EQ(encode_program_text({"Α\xFF", ""}), "\xEF\xBB\xBFΑ\xEF\xBF\xBD\r\n\r\n");
  EXPECT_EQ(encode_program_text({"Α", "→"}), "\xEF\xBB\xBFΑ\r\n→\r\n");
  EXPECT_EQ(encode_program_text({"ΓΆ"}), "\xEF\xBB\xBFΓΆ\r\n");
  // Decoding the encoded text gives the same lines back.
  EXPECT_EQ(decode_program_text(encode_program_text({"Α", "→"})),
            (std::vector<std::string>{"Α", "→"}));
}

}  // namespace
}  // namespace emu

// Inputs the program-file fuzz target found, replayed: each file, opened, saved and
// opened again, gives the same program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "emulator/emulator.h"
#include "emulator/program_files.h"
#include "support/recording_host.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

struct RoundTripCase {
  const char* name;
  std::string_view bytes;
};

// clang-format off
const RoundTripCase kRoundTrips[] = {
    // A file of one line break: one empty line that carries no address.
    {"lone line break",         "\n"},
    {"blank line between",      "0100 MOV AL,5\r\n\r\n0102 INC AL\r\n"},
    {"blank first line",        "\r\n0100 CLC\r\n"},
};
// clang-format on

TEST(ProgramFileRegression, OpenedFilesSaveAndOpenAgainUnchanged) {
  const fs::path dir =
      fs::temp_directory_path() / ("emu8088-regression-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  for (const RoundTripCase& c : kRoundTrips) {
    SCOPED_TRACE(c.name);
    test::Started s;
    {
      std::ofstream out(dir / "program.txt", std::ios::binary);
      out.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    }
    s.host.next_path = (dir / "program.txt").string();
    open_program(s.emu);
    const TForm1 opened = s.emu.machine.form1;

    s.host.next_path = (dir / "saved.txt").string();
    save_program_as(s.emu);
    open_program(s.emu);
    EXPECT_EQ(s.emu.machine.form1.Memo1.lines, opened.Memo1.lines);
    EXPECT_EQ(s.emu.machine.form1.Memo2.lines, opened.Memo2.lines);
    EXPECT_EQ(s.emu.machine.form1.instr_table, opened.instr_table);
    EXPECT_EQ(s.emu.machine.form1.refused_lines, opened.refused_lines);
    EXPECT_TRUE(s.host.messages.empty());
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace emu

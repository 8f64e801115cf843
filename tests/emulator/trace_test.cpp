// Trace export: a CSV reader reads the file back, one row per step, and the changes of
// the rows, applied in order to the state before the run, give the state after it.

#include "emulator/trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "emulator/program_fixture.h"
#include "emulator/register_handlers.h"
#include "emulator/step_back.h"
#include "emulator/trace_export.h"

namespace emu::test {
namespace {

using Row = std::vector<std::string>;

// A plain CSV reader: quoted fields with doubled quotes, CRLF between records.
std::vector<Row> read_csv(std::string_view text) {
  // Only records ending in CRLF are returned, so text after the last CRLF is not read. A lone CR
  // or LF is kept inside the field.
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote gives one quote character and a single quote closes the
      // field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      ++i;
    } else {
      field += c;
    }
  }
  return rows;
}

// Columns used below: 0 call number, 1 line index, 2 address, 3 instruction text, 6 transfer, 8
// changes as name=value pairs joined by ';'.
const Row kHeader = {"call",  "line",     "address", "instruction", "micro_step",
                     "phase", "transfer", "text",    "changes"};

// Every field text and memory cell, as `name=value`, for comparing states.
std::map<std::string, std::string> texts(const Emulator& emu) {
  // Keys use the same names as the changes column, field_name() and "mem.XXXX", so a change can be
  // looked up and applied directly.
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    out[std::string(field_name(static_cast<FieldId>(i)))] = emu.machine.form1.fields[i].text;
  for (int a = 0; a < kMemorySize; ++a)
    out["mem." + hex4(a)] = std::string(emu.machine.form3.memory_cells.text(a));
  return out;
}

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override { start_up(emu, host); }
  std::vector<Row> rows() {
    const std::string csv = trace_csv(emu);
    // The file starts with the UTF-8 byte order mark, which is removed before parsing.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<Row> all = read_csv(std::string_view(csv).substr(3));
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(all.front(), kHeader);
    // With the header removed, an empty result means the trace held the header alone.
    all.erase(all.begin());
    return all;
  }
  RecordingHost host;
  Emulator emu;
};

TEST_F(TraceTest, TheChangesOfEveryRowReplayTheRun) {
  ASSERT_TRUE(type_program(
      emu, {"MOV AL,[0010]", "ADD AL,BL", "MOV [0020+SI],AL", "MOV WO[0030],ABCD", "JNE @0"}));
  seed_values(emu);
  std::map<std::string, std::string> state = texts(emu);
  for (int i = 0; i < 7; ++i) instruction_step(emu);
  const std::vector<Row> all = rows();
  ASSERT_FALSE(all.empty());

  std::string last_call;
  int steps_of_call = 0;
  for (const Row& row : all) {
    ASSERT_EQ(row.size(), kHeader.size());
    // A call's changes stand on each of its rows; apply them once.
    steps_of_call = row[0] == last_call ? steps_of_call + 1 : 1;
    last_call = row[0];
    // The line index must give the instruction's text in Memo1 and its address in Memo2.
    EXPECT_EQ(row[3], emu.machine.form1.Memo1.lines.at(std::stoul(row[1])));
    EXPECT_EQ(row[2], emu.machine.form1.Memo2.lines.at(std::stoul(row[1])));
    EXPECT_FALSE(row[6].empty()) << "call " << row[0];
    if (steps_of_call > 1 || row[8].empty()) continue;
    std::istringstream changes(row[8]);
    for (std::string change; std::getline(changes, change, ';');) {
      const auto eq = change.find('=');
      ASSERT_NE(eq, std::string::npos) << change;
      ASSERT_TRUE(state.count(change.substr(0, eq))) << change;
      // A listed change must differ from the value it replaces.
      EXPECT_NE(state[change.substr(0, eq)], change.substr(eq + 1)) << "not a change: " << change;
      state[change.substr(0, eq)] = change.substr(eq + 1);
    }
  }
  // Calls are numbered from 1, so the last number equals the number of calls in the history.
  EXPECT_EQ(std::stoul(last_call), emu.history.size());
  EXPECT_EQ(state, texts(emu));
}

TEST_F(TraceTest, BackForgetsCallsAndNewForgetsAll) {
  ASSERT_TRUE(type_program(emu, {"MOV AL,5", "INC AL"}));
  EXPECT_TRUE(rows().empty());  // the header alone
  for (int i = 0; i < 6; ++i) micro_step(emu);
  const std::vector<Row> six = rows();
  back_micro_step(emu);
  back_micro_step(emu);
  const std::vector<Row> four = rows();
  ASSERT_FALSE(four.empty());
  EXPECT_EQ(four.back()[0], "4");
  // Two back steps remove the last two calls; the rows that remain must match the first rows of
  // the six-step trace exactly.
  EXPECT_EQ(four, std::vector<Row>(six.begin(), six.begin() + static_cast<long>(four.size())));
  // The trace holds the calls the history holds: typing into a flag clears both, and calls
  // count again from there.
  field_typed(emu, FieldId::carry, "1");
  EXPECT_TRUE(emu.history.empty());
  EXPECT_TRUE(rows().empty());
  micro_step(emu);
  micro_step(emu);
  ASSERT_FALSE(rows().empty());
  EXPECT_EQ(rows().front()[0], "1");
  EXPECT_EQ(rows().back()[0], "2");
  new_program(emu);
  EXPECT_TRUE(rows().empty());
}

TEST_F(TraceTest, ExportWritesTheFileOrSaysWhyNot) {
  ASSERT_TRUE(type_program(emu, {"STC"}));
  micro_step(emu);
  const auto dir = std::filesystem::temp_directory_path() / "emu8088_trace_test";
  std::filesystem::create_directories(dir);
  // A Greek file name checks that a non-ASCII path is written.
  const std::string path = (dir / "ίχνος.csv").string();
  export_trace(emu, path);
  // The bytes of path are read back as UTF-8 through u8string, so the file opened is the one
  // named.
  std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())),
                   std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written, trace_csv(emu));
  EXPECT_TRUE(host.messages.empty());
  // The directory does not exist, so export fails and its message must name the path.
  export_trace(emu, (dir / "missing" / "x.csv").string());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("missing"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace emu::test

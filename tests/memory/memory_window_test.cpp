/*
 * Tests the memory window TForm3 through its free functions. The confirmed start address picks the
 * grid's first row, paging moves it, Enter writes changed cells back, and bytes show as
 * characters. Row r, column c (both from 1) shows address first_row + 16*(r-1) + (c-1). Column 0
 * holds the row address and kCharColumn the characters. Rows run to 15, so the grid shows F0 bytes
 * and its highest first row is FF10.
 */
#include <gtest/gtest.h>

#include "memory/form3.h"
#include "support/recording_host.h"

namespace emu {
namespace {

// The fixture gives each test a fresh machine and host, so alert counts start at zero.
struct MemoryWindow : ::testing::Test {
  test::Started s;
  TForm3& form = s.emu.machine.form3;

  // Types an address into the start field and confirms it with Enter, as the user does.
  void start(const char* text) {
    form.Edit1.text = text;
    confirm_start_address(s.emu.machine.form3, s.emu, kKeyEnter);
  }
};

// FF0F and FF10 are shown as typed. FFFF would run past the end of memory, so the first row falls
// back to FF10, whose last cell is FF10 + EF = FFFF. The field keeps the typed text either way.
TEST_F(MemoryWindow, StartAddressChoosesTheRowsAndKeepsTheLastPageInMemory) {
  struct {
    const char* typed;
    const char* first_row;
  } const cases[] = {{"0005", "0005"}, {"FF0F", "FF0F"}, {"FF10", "FF10"}, {"FFFF", "FF10"}};
  for (const auto& c : cases) {
    start(c.typed);
    EXPECT_EQ(form.grid[1][0], c.first_row) << c.typed;
    EXPECT_EQ(form.Edit1.text, c.typed);
  }
  // Row 15 starts at FF10 + 14*16 = FFF0, and its column 16 is FFFF.
  form.memory_cells.set(0xFFFF, "AB");
  start("FFFF");
  EXPECT_EQ(form.grid[15][0], "FFF0");
  EXPECT_EQ(form.grid[15][16], "AB");
}

TEST_F(MemoryWindow, WrongStartAddressAlertsAndResets) {
  // Starting at 0040 first gives a known non-zero first row, which the refusals below must leave
  // unchanged.
  start("0040");
  for (const char* bad : {"", "12345", "ff", "G"}) {
    form.Edit1.text = bad;
    confirm_start_address(s.emu.machine.form3, s.emu, kKeyEnter);
    EXPECT_EQ(form.Edit1.text, "0000");
    EXPECT_EQ(form.grid[1][0], "0040") << "the grid keeps its addresses";
  }
  EXPECT_EQ(s.host.alerts, std::vector<AlertKind>(4, AlertKind::wrong_address));
}

// Paging moves the start by F0, one page, and keeps it when the move would leave memory. 0000 down
// gives 00F0, FE1F down gives FF0F, 00F0 up gives 0000, 0050 up stays, and FFFF up gives FFFF - F0
// = FF0F.
TEST_F(MemoryWindow, PagingStaysWithinMemory) {
  struct {
    const char* from;
    int key;
    const char* edit_after;
    const char* first_row;
  } const cases[] = {
      {"0000", kKeyPageDown, "00F0", "00F0"}, {"FE1F", kKeyPageDown, "FF0F", "FF0F"},
      {"FE20", kKeyPageDown, "FE20", "FE20"}, {"FFFF", kKeyPageDown, "FFFF", "FE20"},
      {"00F0", kKeyPageUp, "0000", "0000"},   {"0050", kKeyPageUp, "0050", "0050"},
      {"FFFF", kKeyPageUp, "FF0F", "FF0F"},
  };
  for (const auto& c : cases) {
    form.Edit1.text = c.from;
    page_memory_grid(s.emu.machine.form3, c.key);
    EXPECT_EQ(form.Edit1.text, c.edit_after) << c.from;
    EXPECT_EQ(form.grid[1][0], c.first_row) << c.from;
  }
  // After paging down from FE1F the first row is FF0F, so row 15, column 16 is FF0F + E0 + F =
  // FFFE.
  start("FE1F");
  page_memory_grid(s.emu.machine.form3, kKeyPageDown);
  EXPECT_EQ(form.grid[15][16], form.memory_cells.text(0xFFFE));
}

// Text typed but never confirmed, and not an address, leaves the field, the grid and the alerts
// untouched when paging.
TEST_F(MemoryWindow, PagingIgnoresAnUnconfirmedTextThatIsNoAddress) {
  start("0040");
  form.Edit1.text = "zz";
  page_memory_grid(s.emu.machine.form3, kKeyPageDown);
  EXPECT_EQ(form.Edit1.text, "zz");
  EXPECT_EQ(form.grid[1][0], "0040");
  EXPECT_TRUE(s.host.alerts.empty());
}

// Starting at 0100, grid[1][1] is 0100, grid[2][2] 0111, grid[1][3] 0102, grid[3][1] 0120 and
// grid[1][5] 0104.
TEST_F(MemoryWindow, EnterWritesBackTheChangedCellsAndRefusesBadOnesInColumnOrder) {
  start("0100");
  // A running program writes while the window is open; cells the user leaves alone keep
  // what it wrote.
  form.memory_cells.set(0x0100, "11");
  form.memory_cells.set(0x0111, "22");
  // The cell at 0105 is never edited in the grid, so it keeps 33.
  form.memory_cells.set(0x0105, "33");
  form.grid[1][1] = "ab";  // refused, memory keeps 11
  form.grid[2][2] = "";    // refused, memory keeps 22
  form.grid[1][3] = "7";
  form.grid[3][1] = "41";
  // The grid still shows "00" for 0104. The edited "0" differs from that text, so Enter writes it
  // back as "00" over the 55.
  form.memory_cells.set(0x0104, "55");
  form.grid[1][5] = "0";  // a changed text, though the same value as shown
  write_changed_cells(s.emu.machine.form3, s.emu, kKeyEnter);
  // Two refusals, one wrong_hex alert each; the refused grid cells show "00".
  EXPECT_EQ(s.host.alerts, std::vector<AlertKind>(2, AlertKind::wrong_hex));
  EXPECT_EQ(form.grid[1][1], "00");
  EXPECT_EQ(form.memory_cells.text(0x0100), "11");
  EXPECT_EQ(form.memory_cells.text(0x0111), "22");
  EXPECT_EQ(form.memory_cells.text(0x0105), "33");
  EXPECT_EQ(form.grid[1][3], "07");
  EXPECT_EQ(form.memory_cells.text(0x0102), "07");
  EXPECT_EQ(form.memory_cells.text(0x0120), "41");
  EXPECT_EQ(form.memory_cells.text(0x0104), "00");
  EXPECT_EQ(form.grid[1][5], "00");
  EXPECT_EQ(form.grid[3][kCharColumn].substr(0, 1), "A");

  // A written cell counts as refreshed; a refused one shows "00", which the next Enter
  // writes where the window had shown another value.
  form.memory_cells.set(0x0102, "44");
  // The second start refreshes the grid, so 0110 shows 5A and 0102 shows 44. The refused "zz"
  // leaves 0110 at 5A but shows "00". A later Enter writes that "00", while 0102, unedited since
  // the refresh, keeps the 66 written behind it. The third alert comes from "zz".
  form.memory_cells.set(0x0110, "5A");
  start("0100");
  form.grid[2][1] = "zz";
  write_changed_cells(s.emu.machine.form3, s.emu, kKeyEnter);
  EXPECT_EQ(form.memory_cells.text(0x0110), "5A");
  form.memory_cells.set(0x0102, "66");
  write_changed_cells(s.emu.machine.form3, s.emu, kKeyEnter);
  EXPECT_EQ(form.memory_cells.text(0x0102), "66");
  EXPECT_EQ(form.memory_cells.text(0x0110), "00");
  EXPECT_EQ(s.host.alerts.size(), 3u);
}

// Bytes with no printable character show "□"; the others show their character in the Greek code
// page.
TEST_F(MemoryWindow, CharacterViewUsesTheGreekCodePage) {
  struct {
    const char* byte;
    const char* shown;
  } const cases[] = {{"41", "A"}, {"0A", "□"}, {"00", "□"}, {"1F", "□"}, {"20", " "}, {"C1", "Α"},
                     {"E1", "α"}, {"80", "€"}, {"FF", "□"}, {"D2", "□"}, {"A2", "Ά"}, {"7F", "□"}};
  for (const auto& c : cases) EXPECT_EQ(character_of(c.byte), c.shown) << c.byte;
}

// Showing the window fills the grid from memory without any start address being confirmed.
TEST_F(MemoryWindow, ShowingRefreshesFromMemory) {
  form.memory_cells.set(0, "5A");
  show_memory_window(s.emu);
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(form.grid[1][1], "5A");
  EXPECT_EQ(form.grid[1][kCharColumn].substr(0, 1), "Z");
}

}  // namespace
}  // namespace emu

#include "machine/memory_cells.h"

#include <gtest/gtest.h>

#include "emulator/emulator.h"
#include "engine/engine_fixture.h"
#include "memory/form3.h"

namespace emu {
namespace {

// A cell shows exactly the text last written into it, whether or not it is a clean byte.
TEST(MemoryCells, ShowWhatWasWritten) {
  MemoryCells cells;
  for (const char* text : {"41", "00", "FF", "5", "", "4a", "ABC", "-1", "Z9"}) {
    cells.set(0x1234, text);
    EXPECT_EQ(cells.text(0x1234), text);
    EXPECT_EQ(cells.text(0x1235), "00");
  }
  cells.set(0x1234, "5");
  cells.set(0x1234, "7E");  // a clean byte replaces the odd text
  EXPECT_EQ(cells.text(0x1234), "7E");
  EXPECT_EQ(cells, [] {
    MemoryCells clean;
    clean.set(0x1234, "7E");
    return clean;
  }());
}

TEST(MemoryCells, AddressesWrapAndClearEmptiesEverything) {
  MemoryCells cells;
  cells.set(0x10000, "12");
  cells.set(-1, "5");
  EXPECT_EQ(cells.text(0), "12");
  EXPECT_EQ(cells.text(0xFFFF), "5");
  cells.clear();
  EXPECT_EQ(cells, MemoryCells{});
  EXPECT_EQ(cells.text(0xFFFF), "00");
}

// The engine writes a BY immediate as typed: one digit stays one digit in the cell and in
// the memory window, as before memory became bytes.
using OneDigitImmediate = test::EngineTest;
TEST_F(OneDigitImmediate, StaysOneDigitInTheCellAndTheGrid) {
  load({{"0100", "MOV BY[0200],5", {"MOV_5", "0200", "", "5", "", "BY"}}}, "0106");
  run_instruction();
  EXPECT_EQ(emu.machine.form3.memory_cells.text(0x0200), "5");
  emu.machine.form3.Edit1.text = "0200";
  confirm_start_address(emu.machine.form3, emu, kKeyEnter);
  EXPECT_EQ(emu.machine.form3.grid[1][1], "5");
  EXPECT_EQ(emu.machine.form3.grid[1][kCharColumn].substr(0, 3), std::string(kNoCharacter));
}

}  // namespace
}  // namespace emu

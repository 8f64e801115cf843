#pragma once
// The memory window: the 64 KiB of memory and a grid that shows 240 bytes of it.

#include <array>
#include <string>
#include <vector>

#include "machine/widgets.h"
#include "memory/memory_cells.h"

namespace emu {

struct Emulator;

inline constexpr int kGridRows = 16;     // row 0 is the header
inline constexpr int kGridColumns = 18;  // address, 16 bytes, characters
inline constexpr int kCharColumn = 17;

// Key codes the window reacts to.
inline constexpr char kKeyEnter = '\r';
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;

// Shown in the character view for a byte without a printable character.
inline constexpr std::string_view kNoCharacter = "□";

struct TForm3 {
  MemoryCells memory_cells;
  EditField Edit1;
  std::array<std::array<std::string, kGridColumns>, kGridRows> grid{};  // [row][column]
  // The grid as it was last filled from memory: Enter writes back only the cells the user
  // changed since, so a running program's writes are not undone by stale texts.
  std::array<std::array<std::string, kGridColumns>, kGridRows> refreshed_grid{};
  bool visible = false;

  bool operator==(const TForm3&) const = default;
};

void set_start_up_state(TForm3& form);
void refresh_memory_window(TForm3& form);
void close_memory_window(TForm3& form);

void confirm_start_address(Emulator& emu, char key);  // Enter: set the start address
void page_memory_grid(Emulator& emu, int key);        // Page Down, Page Up
void write_changed_cells(Emulator& emu, char key);    // Enter: write the changed cells back

// The character-view text of one byte text ("41" gives "A").
std::string character_of(const std::string& byte_text);

}  // namespace emu

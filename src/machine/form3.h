#pragma once
// The memory window as a model: the 64 KiB of memory and a grid that shows 240 bytes of it.

#include <array>
#include <string>
#include <string_view>

#include "machine/memory_cells.h"
#include "machine/widgets.h"

namespace emu {

inline constexpr int kGridRows = 16;     // row 0 is the header
inline constexpr int kGridColumns = 18;  // address, 16 bytes, characters
inline constexpr int kCharColumn = 17;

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

}  // namespace emu

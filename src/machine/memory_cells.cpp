/*
 * Keeps each cell as one byte in a dense vector. Any text that is not two hex digits goes into a
 * side map, which text() checks first. set() keeps the map and the vector in step.
 */
#include "machine/memory_cells.h"

#include <algorithm>

#include "machine/hex.h"

namespace emu {

namespace {

// Maps '0'..'9' to 0..9 and 'A'..'F' to 10..15, so 'B' gives 11.
int digit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

}  // namespace

std::string_view MemoryCells::text(std::int32_t address) const {
  const std::uint16_t a = wrap(address);
  if (!other_texts_.empty()) {
    const auto it = other_texts_.find(a);
    if (it != other_texts_.end()) return it->second;
  }
  return byte_text(bytes_[a]);
}

void MemoryCells::set(std::int32_t address, std::string_view text) {
  const std::uint16_t a = wrap(address);
  if (text.size() == 2 && is_hex_text(text)) {
    bytes_[a] = static_cast<std::uint8_t>(digit(text[0]) << 4 | digit(text[1]));
    if (!other_texts_.empty()) other_texts_.erase(a);
    return;
  }
  // Zeroes the byte, so the map entry alone carries what the cell shows.
  bytes_[a] = 0;
  other_texts_.insert_or_assign(a, std::string(text));
}

void MemoryCells::clear() {
  std::fill(bytes_.begin(), bytes_.end(), 0);
  other_texts_.clear();
}

}  // namespace emu

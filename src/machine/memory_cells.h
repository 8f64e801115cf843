#pragma once
// The 64 KiB of memory as bytes. A cell shows two upper-case hex digits; the engine may
// also leave a text that is not one (the one or two digits of a BY immediate as typed,
// whatever a field held), which is kept beside the bytes and shown as it was written.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

inline constexpr int kMemorySize = 0x10000;

class MemoryCells {
 public:
  MemoryCells() : bytes_(kMemorySize, 0) {}

  // What the window and the driver show for the cell; the address wraps to 16 bits.
  std::string_view text(std::int32_t address) const;
  // The one place a cell is written.
  void set(std::int32_t address, std::string_view text);
  // Every cell "00".
  void clear();

  static constexpr int size() { return kMemorySize; }
  // The cells whose text is no clean byte, by address; every other cell shows its byte.
  const std::map<std::uint16_t, std::string>& other_texts() const { return other_texts_; }

  bool operator==(const MemoryCells&) const = default;

 private:
  static std::uint16_t wrap(std::int32_t address) { return static_cast<std::uint16_t>(address); }

  std::vector<std::uint8_t> bytes_;
  std::map<std::uint16_t, std::string> other_texts_;  // cells whose text is no clean byte
};

}  // namespace emu

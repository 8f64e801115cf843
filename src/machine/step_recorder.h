#pragma once
// The writes of the step call in progress, as the history needs them to undo the call.
// The core writes a field's text in one place (TForm1::set) and a memory cell in one
// place; each hands the old text here first, so no step table knows about the history.

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/fields.h"

namespace emu {

class StepRecorder {
 public:
  // What a record holds: a field's text (tag = the field's number), a memory cell's text,
  // the colours and read-only states a step may change, the engine's kept jump values.
  static constexpr std::uint8_t kCellTag = 0xFF;
  static constexpr std::uint8_t kLooksTag = 0xFE;
  static constexpr std::uint8_t kJumpTag = 0xFD;
  static_assert(kFieldCount < kJumpTag);

  void field_written(FieldId id, std::string_view old_text) {
    bytes_.push_back(static_cast<std::uint8_t>(id));
    put_text(old_text);
  }
  void cell_written(std::uint32_t address, std::string_view old_text) {
    bytes_.push_back(kCellTag);
    bytes_.push_back(static_cast<std::uint8_t>(address));
    bytes_.push_back(static_cast<std::uint8_t>(address >> 8));
    put_text(old_text);
  }

  void put_byte(std::uint8_t b) { bytes_.push_back(b); }
  // Small numbers in one byte, any 32-bit number in at most five (zigzag, then 7 bits a byte).
  void put_number(std::int64_t value) {
    auto v = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    while (v >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(v));
  }
  void put_text(std::string_view text) {
    put_number(static_cast<std::int64_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  std::size_t capacity() const { return bytes_.capacity(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The recorder of the step call in progress, or nullptr outside one. The emulator runs on
// one thread; the history sets it around each call it records.
inline StepRecorder* active_step_recorder = nullptr;

}  // namespace emu

#pragma once
// The writes of the step call in progress, as the history needs them to undo the call.
// A step writes a field's text in one place (StepContext::set) and a memory cell in one
// place; each hands the old text to the recorder the call was given, so no step table
// knows about the history.

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/fields.h"
#include "machine/record_bytes.h"

namespace emu {

class StepRecorder : public RecordWriter {
 public:
  // What a record holds: a field's text (tag = the field's number), a memory cell's text,
  // the colours and read-only states a step may change, the engine's kept jump values.
  static constexpr std::uint8_t kCellTag = 0xFF;
  static constexpr std::uint8_t kLooksTag = 0xFE;
  static constexpr std::uint8_t kJumpTag = 0xFD;
  static_assert(kFieldCount < kJumpTag);

  // Out of line, so that a write point stays small where no call is recorded.
  void field_written(FieldId id, std::string_view old_text);
  void cell_written(std::uint32_t address, std::string_view old_text);
};

// Reads the address of a memory cell write, after its tag.
inline std::uint16_t cell_address(RecordReader& in) {
  std::uint16_t address = in.byte();
  address |= static_cast<std::uint16_t>(in.byte() << 8);
  return address;
}

// Passes over one write of a step record after its tag.
inline void skip_write(RecordReader& in, std::uint8_t tag) {
  if (tag == StepRecorder::kCellTag) in.skip(2);
  if (tag == StepRecorder::kLooksTag) {
    in.skip(4);
    return;
  }
  if (tag == StepRecorder::kJumpTag) in.number();
  in.text();
}

}  // namespace emu

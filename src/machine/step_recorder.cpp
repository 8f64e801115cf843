/*
 * Appends one write to the step record: a tag byte, for a cell two little-endian address bytes,
 * then the old text.
 */
#include "machine/step_recorder.h"

namespace emu {

void StepRecorder::field_written(FieldId id, std::string_view old_text) {
  put_byte(static_cast<std::uint8_t>(id));
  put_text(old_text);
}

void StepRecorder::cell_written(std::uint32_t address, std::string_view old_text) {
  put_byte(kCellTag);
  put_byte(static_cast<std::uint8_t>(address));
  put_byte(static_cast<std::uint8_t>(address >> 8));
  put_text(old_text);
}

}  // namespace emu

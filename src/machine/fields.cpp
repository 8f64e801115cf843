/*
 * Looks a field's id up by exact name; nullopt when no field has it.
 */
#include "machine/fields.h"

namespace emu {

std::optional<FieldId> field_by_name(std::string_view name) {
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (kFieldNames[i] == name) return static_cast<FieldId>(i);
  return std::nullopt;
}

}  // namespace emu

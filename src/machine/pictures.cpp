/*
 * Looks a picture up by its name text, scanning the name table in enum order.
 */
#include "machine/pictures.h"

namespace emu {

std::optional<PictureId> picture_by_name(std::string_view name) {
  for (std::size_t i = 0; i < kPictureCount; ++i)
    if (kPictureNames[i] == name) return static_cast<PictureId>(i);
  return std::nullopt;
}

}  // namespace emu

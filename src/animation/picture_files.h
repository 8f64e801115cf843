#pragma once
// The bitmap files that may replace the built-in drawings of the animated pictures.

#include <string_view>

#include "machine/pictures.h"

namespace emu {

// The file a picture shows in its normal or highlighted ("_II") look; empty for the
// pictures the player never swaps (segment registers and their arrows). Names are
// matched without regard to case.
std::string_view picture_file(PictureId id, bool highlighted);

}  // namespace emu

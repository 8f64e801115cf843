#pragma once
// JSON texts for the driver's dump and the page: every string comes out as UTF-8,
// whatever bytes a text holds.

#include <string>
#include <string_view>

namespace emu::cli {

// `text` as a JSON string, quotes included.
std::string json_quoted(std::string_view text);

}  // namespace emu::cli

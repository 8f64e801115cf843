#pragma once
// The datapath figure and its themes as one JSON text, for the page's painter.

#include <string>

namespace emu::web {

std::string scene_json();

}  // namespace emu::web

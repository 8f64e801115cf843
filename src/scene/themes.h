#pragma once
// The looks the figure can be drawn in, as plain colours and widths. In every theme a
// highlighted picture differs from its normal look by a thicker outline and a hatched
// fill as well as by colour, so it shows on a washed-out projector and to students who
// do not tell the colours apart.

#include <cstdint>
#include <span>
#include <string_view>

namespace emu::scene {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

struct Theme {
  std::string_view name;  // the key kept in the settings
  Colour background;
  Colour unit_fill;
  Colour unit_outline;
  Colour bus;
  Colour bus_outline;
  Colour arrow;
  Colour lit;          // a highlighted picture's fill
  Colour lit_outline;  // and its outline, drawn thicker
  Colour lit_hatch;    // the hatch lines over the highlighted fill
  Colour lit_text;     // a highlighted unit's name
  Colour text;
  Colour panel;
  Colour panel_outline;
  Colour field;            // an edit field's background
  Colour field_read_only;  // a field the user cannot type into
  Colour field_text;
  Colour red;               // a field's red background
  Colour red_text;          // a field's red text, and the mark around a flag that changed
  float outline_width = 2;  // scene units
  float lit_outline_width = 4;
};

std::span<const Theme> themes();
// The theme of that name; the first (light) one for a name it does not know.
const Theme& theme(std::string_view name);

// The band behind the program's running line: the lit colour over a field, pale enough
// that the program's text (`field_text`) reads on it.
Colour running_line_band(const Theme& theme);

}  // namespace emu::scene

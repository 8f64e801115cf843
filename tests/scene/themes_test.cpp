// Every text of every theme reads from the back of a room: contrast of at least 4.5:1
// against what it is drawn on, 7:1 in the high-contrast theme (WCAG's ratio of relative
// luminances).

#include "scene/themes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace emu::scene {
namespace {

double luminance(Colour c) {
  const auto channel = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Colour a, Colour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
  const char* what;
  Colour Theme::*text;
  Colour Theme::*ground;
};

// Each text colour with every colour it is drawn on.
constexpr Pair kPairs[] = {
    {"caption on the background", &Theme::text, &Theme::background},
    {"caption on a card", &Theme::text, &Theme::panel},
    {"unit name", &Theme::text, &Theme::unit_fill},
    {"bus label", &Theme::text, &Theme::bus},
    {"lit unit name", &Theme::lit_text, &Theme::lit},
    {"field", &Theme::field_text, &Theme::field},
    {"locked field", &Theme::field_text, &Theme::field_read_only},
    {"field on red", &Theme::field_text, &Theme::red},
    {"changed flag", &Theme::red_text, &Theme::field},
    {"changed flag, locked", &Theme::red_text, &Theme::field_read_only},
};

TEST(Themes, EveryTextHasContrastEnough) {
  for (const Theme& theme : themes()) {
    const double least = theme.name == "contrast" ? 7.0 : 4.5;
    for (const Pair& pair : kPairs)
      EXPECT_GE(contrast(theme.*pair.text, theme.*pair.ground), least)
          << theme.name << ": " << pair.what;
  }
}

TEST(Themes, TheRunningLineReads) {
  for (const Theme& theme : themes()) {
    const double least = theme.name == "contrast" ? 7.0 : 4.5;
    EXPECT_GE(contrast(theme.field_text, running_line_band(theme)), least) << theme.name;
    // and the band still shows against the rest of the program
    EXPECT_GE(contrast(running_line_band(theme), theme.field), 1.1) << theme.name;
  }
}

TEST(Themes, LockedFieldsLookLocked) {
  // A locked register is told from an open one at a glance, not by a shade.
  for (const Theme& theme : themes())
    EXPECT_GE(contrast(theme.field, theme.field_read_only), 1.1) << theme.name;
}

}  // namespace
}  // namespace emu::scene

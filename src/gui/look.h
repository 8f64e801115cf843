#pragma once
// The colours and fonts of the desktop program, in one place.

#include <QColor>
#include <QFont>

namespace emu::gui::look {

inline const QColor kUnitOutline{0x2C, 0x4A, 0x6E};
inline const QColor kLit{0xFF, 0xB0, 0x00};         // saturated amber
inline const QColor kLitOutline{0x7A, 0x45, 0x00};  // darker, drawn thicker
inline const QColor kText{0x1B, 0x26, 0x33};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kLocked{0xDD, 0xE0, 0xE4};  // muted: a field the user cannot type into

// Sans-serif for labels and texts, monospaced for hex values; sizes in pixels.
QFont sans(int pixels, bool bold = false);
QFont mono(int pixels, bool bold = false);

}  // namespace emu::gui::look

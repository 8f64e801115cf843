#pragma once
// The colours and fonts of the desktop program, in one place.

#include <QColor>
#include <QFont>

namespace emu::gui::look {

inline const QColor kBackground{0xF5, 0xF6, 0xF8};
inline const QColor kUnitFill{0xDD, 0xE8, 0xF6};
inline const QColor kUnitOutline{0x2C, 0x4A, 0x6E};
inline const QColor kBus{0xA4, 0xAB, 0xB4};
inline const QColor kBusOutline{0x80, 0x88, 0x92};
inline const QColor kArrow{0x5A, 0x63, 0x6E};
inline const QColor kLit{0xFF, 0xB0, 0x00};         // saturated amber
inline const QColor kLitOutline{0x7A, 0x45, 0x00};  // darker, drawn thicker
inline const QColor kText{0x1B, 0x26, 0x33};
inline const QColor kPanel{0xFF, 0xFF, 0xFF};
inline const QColor kPanelOutline{0xB4, 0xBC, 0xC6};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kRedText{0xD0, 0x00, 0x00};
inline const QColor kLocked{0xDD, 0xE0, 0xE4};  // muted: a field the user cannot type into

inline constexpr int kOutline = 2;
inline constexpr int kLitOutlineWidth = 4;

// Sans-serif for labels and texts, monospaced for hex values; sizes in pixels.
QFont sans(int pixels, bool bold = false);
QFont mono(int pixels, bool bold = false);

}  // namespace emu::gui::look

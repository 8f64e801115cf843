#pragma once
// Windows that fit the screen: the main window and every dialog lie, frame and title
// included, wholly inside the screen's available area, whatever the scale factor.

#include <QMargins>
#include <QSize>

class QWidget;

namespace emu::gui {

// The frame the window system puts around `window`; before it is known (the window not
// yet framed), an allowance for a title bar and borders.
QMargins frame_margins(const QWidget& window);
// The room a window's contents have on its screen once its frame is around it.
QSize room_inside_frame(const QWidget& window);
// Sizes `window` to `wanted`, or as much of it as fits, and centres it over its parent
// (or its screen), moved as far as needed to lie wholly on the screen.
void fit_on_screen(QWidget& window, QSize wanted);
// Shrinks and moves `window` only as far as needed to lie wholly on the screen.
void keep_on_screen(QWidget& window);

}  // namespace emu::gui

/*
 * Keeps a window and its frame inside the available area of its screen. frame_margins gives the
 * frame the window system reports, or, while that is still zero on a framed window, a fixed
 * allowance converted to logical pixels. room_inside_frame takes those margins off the available
 * area. fit_on_screen sizes and centres a window, and keep_on_screen only shrinks and shifts one.
 * Both pass the frame's top-left corner through inside, so the result is the nearest position that
 * still fits.
 */
#include "gui/screen_fit.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace emu::gui {

namespace {

// A title bar and borders in device pixels: window managers draw them unscaled.
constexpr QMargins kFrameAllowance(6, 40, 6, 6);

QRect available(const QWidget& window) { return window.screen()->availableGeometry(); }

// The top-left corner that keeps a frame of `outer` size inside `room`, nearest `wanted`.
QPoint inside(QRect room, QSize outer, QPoint wanted) {
  // The max keeps the upper bound from falling below room.left(), so a frame wider than the room
  // gets a valid range and is pinned to the left edge; e.g. left 0, right 1919, width 800 gives a
  // bound of 1120, and a wanted x of 1500 becomes 1120.
  const int x =
      std::clamp(wanted.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
  const int y =
      std::clamp(wanted.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
  return {x, y};
}

}  // namespace

QMargins frame_margins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), inner = window.geometry();
  const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom());
  // Zero margins stand for a frame not known yet, unless the window is visible, has a native
  // handle and is frameless, where zero is the real answer.
  if (!known.isNull() || (window.isVisible() && window.windowHandle() &&
                          (window.windowFlags() & Qt::FramelessWindowHint)))
    return known;
  const qreal dpr = window.devicePixelRatioF();
  // Rounding up never leaves less room than the allowance; e.g. a top of 40 at ratio 1.5 gives
  // 26.67, so 27.
  const auto logical = [dpr](int device) { return int(std::ceil(device / dpr)); };
  return {logical(kFrameAllowance.left()), logical(kFrameAllowance.top()),
          logical(kFrameAllowance.right()), logical(kFrameAllowance.bottom())};
}

QSize room_inside_frame(const QWidget& window) {
  const QMargins m = frame_margins(window);
  return available(window).size() - QSize(m.left() + m.right(), m.top() + m.bottom());
}

void fit_on_screen(QWidget& window, QSize wanted) {
  // The screen's room is applied first, so the window's minimum size wins over it and the maximum
  // size wins over both.
  const QSize size = wanted.boundedTo(room_inside_frame(window))
                         .expandedTo(window.minimumSize())
                         .boundedTo(window.maximumSize());
  window.resize(size);
  // The margins are read again after the resize.
  const QMargins m = frame_margins(window);
  const QSize outer = size.grownBy(m);
  const QRect room = available(window);
  const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  const QPoint centre =
      parent && parent->isVisible() ? parent->frameGeometry().center() : room.center();
  const QPoint corner = inside(room, outer, centre - QPoint(outer.width(), outer.height()) / 2);
  window.move(corner);
}

void keep_on_screen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen()) return;
  const QSize room = room_inside_frame(window);
  if (window.width() > room.width() || window.height() > room.height())
    window.resize(window.size().boundedTo(room));
  const QMargins m = frame_margins(window);
  const QRect frame(window.pos(), window.size().grownBy(m));
  const QPoint corner = inside(available(window), frame.size(), frame.topLeft());
  if (corner != frame.topLeft()) window.move(corner);
}

}  // namespace emu::gui

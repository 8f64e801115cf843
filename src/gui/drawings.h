#pragma once
// The built-in drawings of the window's pictures: a flat textbook figure of the
// datapath. Each animated picture has a normal and a highlighted drawing.

#include <QPixmap>

#include "gui/layout.h"
#include "machine/host.h"
#include "machine/messages.h"

namespace emu::gui {

// Drawn at `dpr` device pixels per logical pixel, sized to the picture's place.
QPixmap draw_picture(const PicturePlace& place, bool highlighted, qreal dpr);

// Everything that never changes: background, editor frame, speed panel texts.
QPixmap draw_background(qreal dpr);

QPixmap draw_step_button(qreal dpr);
QPixmap draw_run_button(qreal dpr);
QPixmap draw_memory_button(qreal dpr);

// The alert's message picture (368x94) and the pointing hand that closes it (60x31).
inline constexpr QSize kAlertSize{368, 94};
inline constexpr QSize kHandSize{60, 31};
QPixmap draw_alert(AlertKind kind, Language language, qreal dpr);
QPixmap draw_hand(qreal dpr);

}  // namespace emu::gui

#pragma once
// The built-in drawings of the window: the datapath figure drawn as vectors from the
// scene's description, in any theme, at any scale (the painter maps scene units).

#include <QPainter>
#include <QPixmap>

#include "machine/host.h"
#include "machine/messages.h"
#include "scene/scene.h"
#include "scene/themes.h"

namespace emu::gui {

inline QRectF to_qrectf(scene::Rect r) { return QRectF(r.x, r.y, r.width, r.height); }
inline QRect to_qrect(scene::Rect r) { return QRect(r.x, r.y, r.width, r.height); }
QColor to_qcolor(scene::Colour c);

// Each paints in scene units through the painter's transform.
void paint_picture(QPainter& p, const scene::Picture& picture, bool lit, const scene::Theme& theme);
void paint_background(QPainter& p, const scene::Theme& theme);  // fill, panels, frames
void paint_captions(QPainter& p, const scene::Theme& theme, const QRectF& only = {});
// Where a caption of `pixels` high lies when drawn centred or left in `rect`: captions
// are drawn from one font, scaled.
QRectF caption_box(QRectF rect, const QString& text, int pixels, bool bold, Qt::Alignment align);
// The change mark around a field (a flag that the last instruction changed).
void paint_mark(QPainter& p, scene::Rect field, const scene::Theme& theme);

// The clickable pictures, drawn to fill `size` logical pixels.
QPixmap draw_step_button(QSize size, qreal dpr, const scene::Theme& theme);
QPixmap draw_run_button(QSize size, qreal dpr, const scene::Theme& theme);
QPixmap draw_memory_button(QSize size, qreal dpr, const scene::Theme& theme);

// The alert's message picture (368x94) and the pointing hand that closes it (60x31).
inline constexpr QSize kAlertSize{368, 94};
inline constexpr QSize kHandSize{60, 31};
QPixmap draw_alert(AlertKind kind, Language language, qreal dpr);
QPixmap draw_hand(qreal dpr);

}  // namespace emu::gui

/*
 * Draws each piece of the datapath figure in scene units with QPainter: pictures by shape, the
 * background panels, captions and change marks. It also draws the separate pixmaps of the step,
 * run and memory buttons, the alert box and the pointing hand. Most shapes show a highlight the
 * same way: the theme's lit fill, a diagonal hatch clipped to the shape, then a thick outline, so
 * a highlight shows without colour. Every caption is drawn from one reference font scaled by the
 * painter, and words go through Qt's translation under the "Drawings" context.
 */
#include "gui/drawings.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <cmath>

#include "gui/look.h"
#include "machine/alerts.h"

namespace emu::gui {

using scene::Picture;
using scene::Shape;
using scene::Theme;

QColor to_qcolor(scene::Colour c) { return QColor(c.r, c.g, c.b); }

namespace {

using namespace look;

QPointF to_qpointf(scene::Point p) { return QPointF(p.x, p.y); }

void draw_text(QPainter& p, QRectF rect, const QString& text, const QFont& font, QColor colour,
               Qt::Alignment align = Qt::AlignCenter) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(rect, align, text);
}

// Every caption is drawn from one font scaled to its size, the largest: a font of each
// size would cost the start-up a font look-up each.
constexpr int kCaptionPixels = 16;

// 12 pixels gives 0.75; 16 gives 1.
qreal caption_scale(int pixels) { return qreal(pixels) / kCaptionPixels; }

// `text` in `rect` at `pixels` high.
void draw_caption(QPainter& p, QRectF rect, const QString& text, int pixels, bool bold,
                  QColor colour, Qt::Alignment align) {
  const qreal k = caption_scale(pixels);
  p.save();
  p.translate(rect.topLeft());
  // The painter is scaled by k, so the rect is divided by k to cover the same area: at 12 pixels a
  // 120×20 rect becomes 160×26.7 in the scaled frame.
  p.scale(k, k);
  draw_text(p, QRectF(QPointF(0, 0), rect.size() / k), text, sans(kCaptionPixels, bold), colour,
            align);
  p.restore();
}

// The figure's captions that are words, named here for Qt's translation tools; the other
// captions are names of registers and units, the same in both languages.
[[maybe_unused]] constexpr const char* kWordCaptions[] = {
    QT_TRANSLATE_NOOP("Drawings", "διάρκεια βήματος:")};

void draw_label(QPainter& p, const scene::Label& label, const Theme& theme, bool lit = false) {
  // A caption in the window's language; the units' names are the same in both.
  const QString text = QCoreApplication::translate("Drawings", std::string(label.text).c_str());
  const Qt::Alignment align =
      label.align == scene::Align::left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
  if (lit) {
    // The name stays readable over the hatch.
    const QRectF box = caption_box(to_qrectf(label.rect), text, label.pixels, label.bold, align);
    p.setPen(Qt::NoPen);
    p.setBrush(to_qcolor(theme.lit));
    p.drawRoundedRect(box.adjusted(-3, 0, 3, 0), 3, 3);
  }
  draw_caption(p, to_qrectf(label.rect), text, label.pixels, label.bold,
               to_qcolor(lit ? theme.lit_text : theme.text), align);
}

// Diagonal lines across `shape`: a highlight shows without colour.
void hatch(QPainter& p, const QPainterPath& shape, const Theme& theme) {
  p.save();
  p.setClipPath(shape, Qt::IntersectClip);
  p.setPen(QPen(to_qcolor(theme.lit_hatch), 2.5));
  const QRectF r = shape.boundingRect();
  // Lines run from bottom-left to top-right, 8 units apart. Starting one height left of the box
  // makes the first line pass through the lower-left corner, so the whole shape is covered.
  for (qreal x = r.left() - r.height(); x < r.right(); x += 8)
    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  p.restore();
}

// Fills and outlines `shape` as a normal or a highlighted picture.
void fill_shape(QPainter& p, const QPainterPath& shape, bool lit, const Theme& theme,
                QColor normal_fill, QPen normal_pen) {
  if (!lit) {
    p.setPen(normal_pen);
    p.setBrush(normal_fill);
    p.drawPath(shape);
    return;
  }
  // The outline is drawn after the hatch, so the hatch's cut ends at the border are covered.
  p.setPen(Qt::NoPen);
  p.setBrush(to_qcolor(theme.lit));
  p.drawPath(shape);
  hatch(p, shape, theme);
  p.setPen(QPen(to_qcolor(theme.lit_outline), theme.lit_outline_width, Qt::SolidLine, Qt::SquareCap,
                Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
}

QPen outline_pen(const Theme& theme) {
  return QPen(to_qcolor(theme.unit_outline), theme.outline_width);
}

void draw_unit(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  QPainterPath box;
  // The 2.5 inset keeps the outline stroke inside the picture's rect.
  box.addRoundedRect(to_qrectf(picture.rect).adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
  fill_shape(p, box, lit, theme, to_qcolor(theme.unit_fill), outline_pen(theme));
}

void draw_alu(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  QPolygonF outline;
  for (scene::Point corner : picture.outline_points()) outline << to_qpointf(corner);
  QPainterPath shape;
  shape.addPolygon(outline);
  // Joins the last corner back to the first.
  shape.closeSubpath();
  fill_shape(p, shape, lit, theme, to_qcolor(theme.unit_fill), outline_pen(theme));
}

// A mark beside + and −: its label is its symbol. It is shown only while lit, so its
// amber is plain (a hatch and a thick outline would cover so small a symbol).
void draw_alu_symbol(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  p.setPen(QPen(to_qcolor(lit ? theme.lit_outline : theme.unit_outline), 1.5));
  p.setBrush(to_qcolor(lit ? theme.lit : theme.panel));
  p.drawEllipse(to_qrectf(picture.rect).adjusted(1, 1, -1, -1));
  // The first label is the symbol; paint_picture returns after this shape, so the label is not
  // drawn a second time.
  const scene::Label& symbol = picture.labels[0];
  draw_caption(p, to_qrectf(symbol.rect),
               QString::fromUtf8(symbol.text.data(), qsizetype(symbol.text.size())), symbol.pixels,
               symbol.bold, to_qcolor(lit ? theme.lit_text : theme.text), Qt::AlignCenter);
}

void draw_alu_sign(QPainter& p, const Picture& picture, bool lit, const Theme& theme, bool plus) {
  const QRectF circle = to_qrectf(picture.rect).adjusted(1.5, 1.5, -1.5, -1.5);
  QPainterPath shape;
  shape.addEllipse(circle);
  fill_shape(p, shape, lit, theme, to_qcolor(theme.panel),
             QPen(to_qcolor(theme.unit_outline), theme.outline_width * 0.75));
  const QColor ink = to_qcolor(lit ? theme.lit_outline : theme.unit_outline);
  p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
  const QPointF c = circle.center();
  p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
  // The horizontal bar serves both signs; plus adds the vertical one, both 10 units long.
  if (plus) p.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
}

void draw_internal_bus(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  QPainterPath bus;
  for (scene::Rect bar : picture.bar_list())
    bus.addRoundedRect(to_qrectf(bar).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  // simplified merges overlapping bars into one outline, so the joints show no inner edges.
  fill_shape(p, bus.simplified(), lit, theme, to_qcolor(theme.bus),
             QPen(to_qcolor(theme.bus_outline), 1));
}

void draw_external_bus(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  const QRectF r = to_qrectf(picture.rect).adjusted(1.5, 1.5, -1.5, -1.5);
  // The bus becomes a double-headed arrow with heads 14 units long and a shaft 7 units in from the
  // top and bottom.
  const qreal head = 14, inset = 7, mid = r.center().y();
  const QPolygonF outline({{r.left(), mid},
                           {r.left() + head, r.top()},
                           {r.left() + head, r.top() + inset},
                           {r.right() - head, r.top() + inset},
                           {r.right() - head, r.top()},
                           {r.right(), mid},
                           {r.right() - head, r.bottom()},
                           {r.right() - head, r.bottom() - inset},
                           {r.left() + head, r.bottom() - inset},
                           {r.left() + head, r.bottom()}});
  QPainterPath shape;
  shape.addPolygon(outline);
  shape.closeSubpath();
  fill_shape(p, shape, lit, theme, to_qcolor(theme.bus).lighter(118),
             QPen(to_qcolor(theme.bus_outline), 1.5));
}

// The head's triangle at `tip`, pointing along from -> tip.
QPolygonF arrow_head(QPointF from, QPointF tip, qreal length, qreal half_width) {
  const QPointF d = tip - from;
  const qreal n = std::hypot(d.x(), d.y());
  // A zero-length direction falls back to pointing right.
  const QPointF u = n > 0 ? d / n : QPointF(1, 0);
  const QPointF side(-u.y(), u.x());
  const QPointF base = tip - u * length;
  return QPolygonF({tip, base + side * half_width, base - side * half_width});
}

void draw_arrow(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  // A highlighted arrow gets a wider shaft and a larger head.
  const qreal width = lit ? 7 : 5, length = lit ? 15 : 13, half = lit ? 10 : 8;
  QPainterPath shape;
  for (const scene::Leg& leg : picture.leg_list()) {
    QPainterPath line(to_qpointf(leg.tail()));
    // Stop the shaft inside the head so the tip stays sharp.
    const QPointF from = to_qpointf(leg.points[static_cast<std::size_t>(leg.count - 2)]);
    const QPointF tip = to_qpointf(leg.tip());
    const QPointF d = tip - from;
    const qreal n = std::hypot(d.x(), d.y());
    for (int i = 1; i < leg.count - 1; ++i)
      line.lineTo(to_qpointf(leg.points[static_cast<std::size_t>(i)]));
    // The shaft ends length − 2 units before the tip, 2 units inside the head's base.
    line.lineTo(tip - d / n * (length - 2));
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    // Each shaft becomes a filled outline, so it can be merged with its head into one shape.
    shape.addPath(stroker.createStroke(line));
    QPainterPath head;
    head.addPolygon(arrow_head(from, tip, length, half));
    head.closeSubpath();
    shape.addPath(head);
  }
  // The winding fill and simplification merge shafts and heads, so a lit outline traces only the
  // outer edge.
  shape.setFillRule(Qt::WindingFill);
  shape = shape.simplified();
  if (lit) {
    p.setPen(QPen(to_qcolor(theme.lit_outline), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(to_qcolor(theme.lit));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(to_qcolor(theme.arrow));
  }
  p.drawPath(shape);
}

void draw_panel(QPainter& p, QRectF rect, const Theme& theme) {
  p.setPen(QPen(to_qcolor(theme.panel_outline), 1.5));
  p.setBrush(to_qcolor(theme.panel));
  p.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
}

QPolygonF triangle(QPointF left_top, qreal width, qreal height) {
  // At (0, 0) with width 20 and height 26, the corners are (0, 0), (20, 13) and (0, 26).
  return QPolygonF(
      {left_top, left_top + QPointF(width, height / 2), left_top + QPointF(0, height)});
}

// A button's pixmap: `base` is its size in scene units, drawn to fill `size`.
template <class Draw>
QPixmap draw_button(QSize size, QSizeF base, qreal dpr, const Theme& theme, Draw draw) {
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The painter works in the button's scene units: a 80×40 base drawn into 120×60 pixels scales by
  // 1.5.
  p.scale(size.width() / base.width(), size.height() / base.height());
  const QRectF rect(QPointF(0, 0), base);
  p.setPen(QPen(to_qcolor(theme.unit_outline), 2));
  p.setBrush(to_qcolor(theme.panel));
  // The frame comes first; draw then adds the symbol in the same base units.
  p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 9, 9);
  draw(p, rect);
  return pixmap;
}

QSizeF base_size(scene::Control control) {
  const scene::Rect r = scene::control(control);
  return QSizeF(r.width, r.height);
}

}  // namespace

QRectF caption_box(QRectF rect, const QString& text, int pixels, bool bold, Qt::Alignment align) {
  const qreal k = caption_scale(pixels);
  // The text is measured with the reference font in the scaled frame and the result mapped back by
  // k, as draw_caption draws it.
  const QRectF used = QFontMetricsF(sans(kCaptionPixels, bold))
                          .boundingRect(QRectF(QPointF(0, 0), rect.size() / k), int(align), text);
  return QRectF(rect.topLeft() + used.topLeft() * k, used.size() * k);
}

void paint_picture(QPainter& p, const Picture& picture, bool lit, const Theme& theme) {
  // Pictures marked only_lit draw nothing, labels included, while unlit.
  if (picture.only_lit && !lit) return;
  switch (picture.shape) {
    case Shape::unit:
      draw_unit(p, picture, lit, theme);
      break;
    case Shape::alu:
      draw_alu(p, picture, lit, theme);
      break;
    case Shape::alu_plus:
      draw_alu_sign(p, picture, lit, theme, true);
      break;
    case Shape::alu_minus:
      draw_alu_sign(p, picture, lit, theme, false);
      break;
    case Shape::alu_operation:
      draw_alu_symbol(p, picture, lit, theme);
      // Returns rather than breaks: draw_alu_symbol has already drawn its only label.
      return;
    case Shape::flag_register:
      draw_unit(p, picture, lit, theme);
      break;
    case Shape::internal_bus:
      draw_internal_bus(p, picture, lit, theme);
      break;
    case Shape::external_bus:
      draw_external_bus(p, picture, lit, theme);
      break;
    case Shape::arrow:
      draw_arrow(p, picture, lit, theme);
      break;
  }
  for (const scene::Label& label : picture.label_list()) draw_label(p, label, theme, lit);
}

void paint_background(QPainter& p, const Theme& theme) {
  p.fillRect(to_qrectf(scene::kBounds), to_qcolor(theme.background));
  for (const scene::Panel& panel : scene::panels()) {
    // The program stands beside the figure, in its own view.
    if (panel.editor) continue;
    if (panel.kind == scene::PanelKind::panel) {
      draw_panel(p, to_qrectf(panel.rect), theme);
    } else {
      // Field panels get a square frame in the field colour instead of a rounded panel.
      p.setPen(QPen(to_qcolor(theme.panel_outline), scene::kFrameWidth));
      p.setBrush(to_qcolor(theme.field));
      p.drawRect(to_qrectf(panel.rect).adjusted(1, 1, -1, -1));
    }
  }
}

void paint_captions(QPainter& p, const Theme& theme, const QRectF& only) {
  for (const scene::Label& label : scene::captions())
    if (only.isNull() || only.intersects(to_qrectf(label.rect))) draw_label(p, label, theme);
}

void paint_mark(QPainter& p, scene::Rect field, const Theme& theme) {
  p.setPen(QPen(to_qcolor(theme.red_text), 2.5));
  p.setBrush(Qt::NoBrush);
  // The mark lies 1.5 units outside the field, so the field's own frame stays visible.
  p.drawRoundedRect(to_qrectf(field).adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);
}

QPixmap draw_step_button(QSize size, qreal dpr, const Theme& theme) {
  return draw_button(
      size, base_size(scene::Control::step_button), dpr, theme, [&](QPainter& p, QRectF rect) {
        p.setPen(Qt::NoPen);
        p.setBrush(to_qcolor(theme.unit_outline));
        // A triangle 26 high and a bar after a 2-unit gap, centred vertically.
        const qreal h = 26, top = (rect.height() - h) / 2, left = rect.width() / 2 - 14;
        p.drawPolygon(triangle({left, top}, 20, h));
        p.drawRect(QRectF(left + 22, top, 6, h));
      });
}

QPixmap draw_run_button(QSize size, qreal dpr, const Theme& theme) {
  return draw_button(
      size, base_size(scene::Control::run_button), dpr, theme, [&](QPainter& p, QRectF rect) {
        p.setPen(Qt::NoPen);
        p.setBrush(to_qcolor(theme.unit_outline));
        // Two triangles, 34 units together, centred on the button: the left one starts 17 left of
        // the middle.
        const qreal h = 26, top = (rect.height() - h) / 2, left = rect.width() / 2 - 17;
        p.drawPolygon(triangle({left, top}, 17, h));
        p.drawPolygon(triangle({left + 17, top}, 17, h));
      });
}

QPixmap draw_memory_button(QSize size, qreal dpr, const Theme& theme) {
  return draw_button(size, base_size(scene::Control::memory_button), dpr, theme,
                     [&](QPainter& p, QRectF rect) {
                       // A small memory grid beside the caption.
                       p.setPen(QPen(to_qcolor(theme.unit_outline), 1.5));
                       p.setBrush(to_qcolor(theme.unit_fill));
                       // A 3×3 grid of 7-unit squares from (12, 9), with the caption to the right
                       // of x = 36.
                       for (int r = 0; r < 3; ++r)
                         for (int c = 0; c < 3; ++c)
                           p.drawRect(QRectF(12 + 7 * c, 9 + 7 * r, 7, 7));
                       draw_caption(p, QRectF(36, 0, rect.width() - 40, rect.height()),
                                    QCoreApplication::translate("Drawings", "εμφάνιση μνήμης"), 14,
                                    true, to_qcolor(theme.text), Qt::AlignCenter);
                     });
}

QPixmap draw_alert(AlertKind kind, Language language, qreal dpr) {
  // The alert has a fixed size in scene pixels, backed by device pixels at dpr.
  QPixmap pixmap(kAlertSize * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF rect(QPointF(0, 0), QSizeF(kAlertSize));
  p.setPen(QPen(kLitOutline, 2));
  p.setBrush(QColor(0xFF, 0xF8, 0xE6));
  p.drawRect(rect.adjusted(1, 1, -1, -1));
  // The warning triangle.
  const QPolygonF warning({{40, 12}, {70, 66}, {10, 66}});
  p.setPen(QPen(kLitOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kLit);
  p.drawPolygon(warning);
  p.setPen(Qt::NoPen);
  p.setBrush(kText);
  // The warning sign's bar and dot, centred on the triangle's axis at x = 40.
  p.drawRoundedRect(QRectF(37, 29, 6, 22), 2, 2);
  p.drawEllipse(QRectF(37, 55, 6, 6));
  // The title and message come from the core in the chosen language, not through Qt's translation.
  const std::string_view title = alert_title(language);
  draw_text(p, QRectF(84, 8, 270, 28), QString::fromUtf8(title.data(), title.size()),
            sans(20, true), kText, Qt::AlignLeft | Qt::AlignVCenter);
  const std::string_view message = alert_message(kind, language);
  draw_text(p, QRectF(84, 34, 280, 22), QString::fromUtf8(message.data(), message.size()), sans(15),
            kText, Qt::AlignLeft | Qt::AlignVCenter);
  return pixmap;
}

QPixmap draw_hand(qreal dpr) {
  QPixmap pixmap(kHandSize * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(sans(40));
  p.setPen(kUnitOutline);
  // The text box reaches 8 above and 4 below the pixmap, so the centred glyph sits 2 units higher
  // than in the plain rect.
  p.drawText(QRectF(0, -8, kHandSize.width(), kHandSize.height() + 12), Qt::AlignCenter,
             QString(QChar(0x261B)));
  return pixmap;
}

}  // namespace emu::gui

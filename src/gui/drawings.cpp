#include "gui/drawings.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QtMath>

#include "gui/look.h"
#include "machine/alerts.h"

namespace emu::gui {

namespace {

using namespace look;

// A transparent pixmap for `rect`; the painter works in window coordinates.
struct Canvas {
  QPixmap pixmap;
  QPainter painter;

  Canvas(QRect rect, qreal dpr)
      : pixmap([&] {
          QPixmap p(rect.size() * dpr);
          p.setDevicePixelRatio(dpr);
          p.fill(Qt::transparent);
          return p;
        }()),
        painter(&pixmap) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-rect.topLeft());
  }
  QPixmap finish() {
    painter.end();
    return pixmap;
  }
};

void set_outline(QPainter& p, bool lit) {
  p.setPen(lit ? QPen(kLitOutline, kLitOutlineWidth) : QPen(kUnitOutline, kOutline));
  p.setBrush(lit ? kLit : kUnitFill);
}

void draw_text(QPainter& p, QRectF rect, const QString& text, const QFont& font,
               Qt::Alignment align = Qt::AlignCenter) {
  p.setFont(font);
  p.setPen(kText);
  p.drawText(rect, align, text);
}

void draw_unit(QPainter& p, const PicturePlace& place, bool lit) {
  const QRectF box = QRectF(place.rect).adjusted(2.5, 2.5, -2.5, -2.5);
  set_outline(p, lit);
  p.drawRoundedRect(box, 8, 8);
  if (place.id == PictureId::im_mdr) {
    // Memory data register below, scratch register halves above it.
    draw_text(p, QRectF(692, 552, 44, 22), "MDR", sans(14, true));
    draw_text(p, QRectF(737, 528, 39, 16), "SCR", sans(11, true));
    return;
  }
  draw_text(p, QRectF(box.left(), box.top() + 1, box.width(), 22), place.label, sans(16, true));
}

void draw_alu(QPainter& p, const PicturePlace& place, bool lit) {
  QPolygonF shape;
  for (QPoint corner : kAluOutline) shape << corner;
  set_outline(p, lit);
  p.drawPolygon(shape);
  draw_text(p, QRectF(571, 186, 40, 22), place.label, sans(15, true));
}

void draw_alu_sign(QPainter& p, const PicturePlace& place, bool lit, bool plus) {
  const QRectF circle = QRectF(place.rect).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(lit ? QPen(kLitOutline, 3) : QPen(kUnitOutline, 1.5));
  p.setBrush(lit ? kLit : kPanel);
  p.drawEllipse(circle);
  QPen sign(lit ? kLitOutline : kUnitOutline, 2.5, Qt::SolidLine, Qt::RoundCap);
  p.setPen(sign);
  const QPointF c = circle.center();
  p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
  if (plus) p.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
}

void draw_flag_register(QPainter& p, const PicturePlace& place, bool lit) {
  const QRectF box = QRectF(place.rect).adjusted(2.5, 2.5, -2.5, -2.5);
  set_outline(p, lit);
  p.drawRoundedRect(box, 8, 8);
  draw_text(p, QRectF(box.left(), box.top() + 4, box.width(), 24), place.label, sans(15, true));
  for (const FlagLabel& label : kFlagLabels)
    draw_text(p, QRectF(flag_box_x(label.bit) - 4, kFlagBoxY + 23, kFlagBoxWidth + 8, 16),
              label.text, sans(11, true));
}

void draw_internal_bus(QPainter& p, const PicturePlace& place, bool lit) {
  QPainterPath bus;
  for (int i = 0; i < place.bar_count; ++i)
    bus.addRoundedRect(
        QRectF(place.bars[static_cast<std::size_t>(i)]).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  p.setPen(lit ? QPen(kLitOutline, 3) : QPen(kBusOutline, 1));
  p.setBrush(lit ? kLit : kBus);
  p.drawPath(bus.simplified());
}

void draw_external_bus(QPainter& p, const PicturePlace& place, bool lit) {
  const QRectF r = QRectF(place.rect).adjusted(1.5, 1.5, -1.5, -1.5);
  const qreal head = 14, inset = 7, mid = r.center().y();
  const QPolygonF shape({{r.left(), mid},
                         {r.left() + head, r.top()},
                         {r.left() + head, r.top() + inset},
                         {r.right() - head, r.top() + inset},
                         {r.right() - head, r.top()},
                         {r.right(), mid},
                         {r.right() - head, r.bottom()},
                         {r.right() - head, r.bottom() - inset},
                         {r.left() + head, r.bottom() - inset},
                         {r.left() + head, r.bottom()}});
  p.setPen(lit ? QPen(kLitOutline, 3) : QPen(kBusOutline, 1.5));
  p.setBrush(lit ? kLit : kBus.lighter(118));
  p.drawPolygon(shape);
  draw_text(p, QRectF(r.left(), r.top() + inset + 1, r.width(), 22), place.label, sans(12, true));
}

// The head's triangle at `tip`, pointing along from -> tip.
QPolygonF arrow_head(QPointF from, QPointF tip, qreal length, qreal half_width) {
  const QPointF d = tip - from;
  const qreal n = std::hypot(d.x(), d.y());
  const QPointF u = n > 0 ? d / n : QPointF(1, 0);
  const QPointF side(-u.y(), u.x());
  const QPointF base = tip - u * length;
  return QPolygonF({tip, base + side * half_width, base - side * half_width});
}

void draw_arrow(QPainter& p, const PicturePlace& place, bool lit) {
  const qreal width = lit ? 7 : 5, length = lit ? 15 : 13, half = lit ? 10 : 8;
  QPainterPath shape;
  auto add_leg = [&](const QPointF* points, int count) {
    QPainterPath line(points[0]);
    // Stop the shaft inside the head so the tip stays sharp.
    const QPointF from = points[count - 2], tip = points[count - 1];
    const QPointF d = tip - from;
    const qreal n = std::hypot(d.x(), d.y());
    for (int i = 1; i < count - 1; ++i) line.lineTo(points[i]);
    line.lineTo(tip - d / n * (length - 2));
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    shape.addPath(stroker.createStroke(line));
    QPainterPath head;
    head.addPolygon(arrow_head(from, tip, length, half));
    head.closeSubpath();
    shape.addPath(head);
  };
  for (int i = 0; i < place.leg_count; ++i) {
    const ArrowLeg& leg = place.legs[static_cast<std::size_t>(i)];
    QPointF points[3];
    for (int j = 0; j < leg.count; ++j) points[j] = leg.points[static_cast<std::size_t>(j)];
    add_leg(points, leg.count);
  }
  shape.setFillRule(Qt::WindingFill);
  shape = shape.simplified();
  p.setPen(lit ? QPen(kLitOutline, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : Qt::NoPen);
  p.setBrush(lit ? kLit : kArrow);
  p.drawPath(shape);
}

QRect window_rect() { return QRect(QPoint(0, 0), kClientSize); }

void draw_panel(QPainter& p, QRectF rect) {
  p.setPen(QPen(kPanelOutline, 1.5));
  p.setBrush(kPanel);
  p.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
}

void draw_button(QPainter& p, QRectF rect) {
  p.setPen(QPen(kUnitOutline, 2));
  p.setBrush(kPanel);
  p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 9, 9);
}

QPolygonF triangle(QPointF left_top, qreal width, qreal height) {
  return QPolygonF(
      {left_top, left_top + QPointF(width, height / 2), left_top + QPointF(0, height)});
}

}  // namespace

QPixmap draw_picture(const PicturePlace& place, bool highlighted, qreal dpr) {
  Canvas canvas(place.rect, dpr);
  QPainter& p = canvas.painter;
  switch (place.shape) {
    case Shape::unit:
      draw_unit(p, place, highlighted);
      break;
    case Shape::alu:
      draw_alu(p, place, highlighted);
      break;
    case Shape::alu_plus:
      draw_alu_sign(p, place, highlighted, true);
      break;
    case Shape::alu_minus:
      draw_alu_sign(p, place, highlighted, false);
      break;
    case Shape::flag_register:
      draw_flag_register(p, place, highlighted);
      break;
    case Shape::internal_bus:
      draw_internal_bus(p, place, highlighted);
      break;
    case Shape::external_bus:
      draw_external_bus(p, place, highlighted);
      break;
    case Shape::arrow:
      draw_arrow(p, place, highlighted);
      break;
  }
  return canvas.finish();
}

QPixmap draw_background(qreal dpr) {
  Canvas canvas(window_rect(), dpr);
  QPainter& p = canvas.painter;
  p.fillRect(window_rect(), kBackground);
  draw_panel(p, kEditorFrameRect);
  draw_panel(p, kSpeedPanelRect);
  draw_text(p, kSpeedCaptionRect, QCoreApplication::translate("Drawings", "διάρκεια βήματος:"),
            sans(kSpeedCaptionFont, true), Qt::AlignVCenter | Qt::AlignLeft);
  draw_text(p, kSecondsRect, QStringLiteral("sec"), sans(kSpeedCaptionFont, true),
            Qt::AlignVCenter | Qt::AlignLeft);
  p.setPen(QPen(kPanelOutline, kMemoFrameWidth));
  p.setBrush(Qt::white);
  for (QRectF frame : {QRectF(kMemo1Frame), QRectF(kMemo2Frame)})
    p.drawRect(frame.adjusted(1, 1, -1, -1));
  return canvas.finish();
}

QPixmap draw_step_button(qreal dpr) {
  const QRect rect(QPoint(0, 0), kStepButtonRect.size());
  Canvas canvas(rect, dpr);
  QPainter& p = canvas.painter;
  draw_button(p, rect);
  p.setPen(Qt::NoPen);
  p.setBrush(kUnitOutline);
  const qreal h = 26, top = (rect.height() - h) / 2, left = rect.width() / 2.0 - 14;
  p.drawPolygon(triangle({left, top}, 20, h));
  p.drawRect(QRectF(left + 22, top, 6, h));
  return canvas.finish();
}

QPixmap draw_run_button(qreal dpr) {
  const QRect rect(QPoint(0, 0), kRunButtonRect.size());
  Canvas canvas(rect, dpr);
  QPainter& p = canvas.painter;
  draw_button(p, rect);
  p.setPen(Qt::NoPen);
  p.setBrush(kUnitOutline);
  const qreal h = 26, top = (rect.height() - h) / 2, left = rect.width() / 2.0 - 17;
  p.drawPolygon(triangle({left, top}, 17, h));
  p.drawPolygon(triangle({left + 17, top}, 17, h));
  return canvas.finish();
}

QPixmap draw_memory_button(qreal dpr) {
  const QRect rect(QPoint(0, 0), kMemoryButtonRect.size());
  Canvas canvas(rect, dpr);
  QPainter& p = canvas.painter;
  draw_button(p, rect);
  // A small memory grid beside the caption.
  p.setPen(QPen(kUnitOutline, 1.5));
  p.setBrush(kUnitFill);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(12 + 7 * c, 9 + 7 * r, 7, 7));
  draw_text(p, QRectF(36, 0, rect.width() - 40, rect.height()),
            QCoreApplication::translate("Drawings", "εμφάνιση μνήμης"), sans(14, true));
  return canvas.finish();
}

QPixmap draw_alert(AlertKind kind, Language language, qreal dpr) {
  const QRect rect(QPoint(0, 0), kAlertSize);
  Canvas canvas(rect, dpr);
  QPainter& p = canvas.painter;
  p.setPen(QPen(kLitOutline, 2));
  p.setBrush(QColor(0xFF, 0xF8, 0xE6));
  p.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  // The warning triangle.
  const QPolygonF warning({{40, 12}, {70, 66}, {10, 66}});
  p.setPen(QPen(kLitOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kLit);
  p.drawPolygon(warning);
  p.setPen(Qt::NoPen);
  p.setBrush(kText);
  p.drawRoundedRect(QRectF(37, 29, 6, 22), 2, 2);
  p.drawEllipse(QRectF(37, 55, 6, 6));
  const std::string_view title = alert_title(language);
  draw_text(p, QRectF(84, 8, 270, 28), QString::fromUtf8(title.data(), title.size()),
            sans(20, true), Qt::AlignLeft | Qt::AlignVCenter);
  const std::string_view message = alert_message(kind, language);
  draw_text(p, QRectF(84, 34, 280, 22), QString::fromUtf8(message.data(), message.size()), sans(15),
            Qt::AlignLeft | Qt::AlignVCenter);
  return canvas.finish();
}

QPixmap draw_hand(qreal dpr) {
  const QRect rect(QPoint(0, 0), kHandSize);
  Canvas canvas(rect, dpr);
  QPainter& p = canvas.painter;
  p.setFont(sans(40));
  p.setPen(kUnitOutline);
  p.drawText(QRectF(rect).adjusted(0, -8, 0, 4), Qt::AlignCenter, QString(QChar(0x261B)));
  return canvas.finish();
}

}  // namespace emu::gui

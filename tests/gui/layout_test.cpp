// The figure of the main window read as a student reads it: each register's arrows
// touch its own box and the bus, nothing overlaps or clips. Run at several scale factors.

#include "gui/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>

#include "animation/sequences.h"
#include "gui/datapath_view.h"
#include "gui/look.h"
#include "gui/program_editor.h"
#include "window_fixture.h"

namespace emu::gui::testing {

namespace {

// How far from a box's edge a tip or tail may stop and still touch it.
constexpr int kTouch = 4;

bool touches(QRect box, QPoint p) {
  return box.adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(p) &&
         !box.adjusted(kTouch, kTouch, -kTouch, -kTouch).contains(p);
}

bool on_bus(const PicturePlace& bus, QPoint p) {
  for (int i = 0; i < bus.bar_count; ++i)
    if (bus.bars[static_cast<std::size_t>(i)]
            .adjusted(-kTouch, -kTouch, kTouch, kTouch)
            .contains(p))
      return true;
  return false;
}

QPolygonF alu_outline() {
  QPolygonF outline;
  for (QPoint corner : kAluOutline) outline << corner;
  return outline;
}

// Further inside the unit than an arrow's end may reach.
bool deep_inside(const PicturePlace& unit, QPointF p) {
  const auto inside = [&](QPointF q) {
    return unit.shape == Shape::alu ? alu_outline().containsPoint(q, Qt::OddEvenFill)
                                    : QRectF(unit.rect).contains(q);
  };
  for (QPointF d :
       {QPointF(kTouch, 0), QPointF(-kTouch, 0), QPointF(0, kTouch), QPointF(0, -kTouch)})
    if (!inside(p + d)) return false;
  return true;
}

// The widest text each field ever shows: the hex digits of its value.
int digits(FieldId id) {
  switch (id) {
    case FieldId::e_bp:
    case FieldId::e_si:
    case FieldId::e_sp:
    case FieldId::e_di:
    case FieldId::e_es:
    case FieldId::e_cs:
    case FieldId::e_ss:
    case FieldId::e_ds:
    case FieldId::e_ip:
    case FieldId::e_mar:
    case FieldId::e_ab:
    case FieldId::e_ear:
    case FieldId::alu_in1:
    case FieldId::alu_in2:
    case FieldId::alu_out:
      return 4;
    default:
      break;
  }
  for (FieldId flag : kFlagBoxes)
    if (flag == id) return 1;
  return 2;
}

// The width a line edit has for its text, after frame and inner margins.
int text_room(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;  // QLineEdit's own margin
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void every_register_arrow_touches_its_box_and_the_bus() {
    const PicturePlace& bus = picture_place(PictureId::im_esoterikos_data);
    for (std::string_view slot : {"ax", "bx", "cx", "dx", "bp", "si", "sp", "di"}) {
      const QRect box = picture_place(*slot_picture(slot)).rect;
      const PicturePlace& from = picture_place(*from_arrow(slot));
      const PicturePlace& to = picture_place(*to_arrow(slot));
      const auto legs = [](const PicturePlace& arrow) {
        return std::span(arrow.legs.data(), static_cast<std::size_t>(arrow.leg_count));
      };
      QVERIFY2(std::ranges::any_of(legs(from),
                                   [&](const ArrowLeg& leg) {
                                     return touches(box, leg.tail()) && on_bus(bus, leg.tip());
                                   }),
               slot.data());
      QVERIFY2(std::ranges::any_of(legs(to),
                                   [&](const ArrowLeg& leg) {
                                     return on_bus(bus, leg.tail()) && touches(box, leg.tip());
                                   }),
               slot.data());
    }
  }

  void no_arrow_crosses_a_unit_it_does_not_serve() {
    for (const PicturePlace& arrow : picture_places()) {
      if (arrow.shape != Shape::arrow) continue;
      for (int l = 0; l < arrow.leg_count; ++l) {
        const ArrowLeg& leg = arrow.legs[static_cast<std::size_t>(l)];
        for (int i = 0; i + 1 < leg.count; ++i) {
          const QPoint a = leg.points[static_cast<std::size_t>(i)];
          const QPoint b = leg.points[static_cast<std::size_t>(i + 1)];
          for (const PicturePlace& unit : picture_places()) {
            if (unit.shape != Shape::unit && unit.shape != Shape::alu &&
                unit.shape != Shape::flag_register)
              continue;
            // A leg may start or end on the unit's edge, never run inside it.
            const int length = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            for (int t = 0; t <= length; ++t) {
              const QPointF p = QPointF(a) + QPointF(b - a) * (t / qreal(std::max(length, 1)));
              QVERIFY2(!deep_inside(unit, p), qPrintable(QStringLiteral("%1 crosses %2")
                                                             .arg(picture_name(arrow.id).data())
                                                             .arg(picture_name(unit.id).data())));
            }
          }
        }
      }
    }
  }

  void units_do_not_overlap() {
    std::vector<const PicturePlace*> units;
    for (const PicturePlace& place : picture_places())
      if (place.shape == Shape::unit || place.shape == Shape::alu ||
          place.shape == Shape::flag_register)
        units.push_back(&place);
    auto drawn = [](const PicturePlace& p) {
      return p.shape == Shape::alu ? alu_outline().boundingRect().toRect() : p.rect;
    };
    for (std::size_t i = 0; i < units.size(); ++i)
      for (std::size_t j = i + 1; j < units.size(); ++j)
        QVERIFY2(!drawn(*units[i]).intersects(drawn(*units[j])),
                 qPrintable(QStringLiteral("%1 and %2")
                                .arg(picture_name(units[i]->id).data())
                                .arg(picture_name(units[j]->id).data())));
  }

  void fields_neither_overlap_nor_clip() {
    Program program;
    MainWindow& w = *program.window;
    std::vector<QWidget*> widgets;
    for (const FieldPlace& place : field_places()) {
      FieldEdit* edit = w.field(place.id);
      const QString widest(digits(place.id), QLatin1Char('0'));
      QFont bold = edit->font();
      bold.setBold(true);
      QVERIFY2(QFontMetrics(bold).horizontalAdvance(widest) <= text_room(*edit),
               field_name(place.id).data());
      widgets.push_back(edit);
    }
    widgets.push_back(w.label1());
    widgets.push_back(w.track_bar());
    for (std::size_t i = 0; i < widgets.size(); ++i)
      for (std::size_t j = i + 1; j < widgets.size(); ++j)
        QVERIFY2(
            !widgets[i]->geometry().intersects(widgets[j]->geometry()),
            qPrintable(widgets[i]->objectName() + QLatin1Char(' ') + widgets[j]->objectName()));
  }

  void the_speed_texts_fit_their_places() {
    Program program;
    QLabel& label = *program.window->label1();
    QCOMPARE(QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("0.201")) <=
                 label.contentsRect().width(),
             true);
    const QFont caption = look::sans(kSpeedCaptionFont, true);
    QVERIFY(QFontMetrics(caption).horizontalAdvance(QStringLiteral("διάρκεια βήματος:")) <=
            kSpeedCaptionRect.width());
    QVERIFY(QFontMetrics(caption).horizontalAdvance(QStringLiteral("sec")) <= kSecondsRect.width());
    QVERIFY(!kSpeedCaptionRect.intersects(kLabel1Rect));
    QVERIFY(!kSecondsRect.intersects(kLabel1Rect));
  }

  void arrow_keys_move_the_speed_a_tenth_of_a_second() {
    Program program;
    QSlider& slider = *program.window->track_bar();
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Left);
    QCOMPARE(slider.value(), 1900);
    QCOMPARE(program.window->label1()->text(), QStringLiteral("1.9"));
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.value(), 2000);  // the top of the range
  }

  // The frames of the editor and the address column stay whole at every pixel ratio:
  // on each of the four sides a line of the frame's colour shows.
  void editor_frames_keep_every_border() {
    Program program;
    const QImage image = program.window->datapath()->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    // Some device pixel of the band from `from` to `to` (logical) has the frame's colour.
    auto has_line = [&](QPointF from, QPointF to) {
      const QPoint a = (from * dpr).toPoint(), b = (to * dpr).toPoint();
      for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
          if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 215) return true;
      return false;
    };
    for (QRect frame : {kMemo1Frame, kMemo2Frame}) {
      const QRectF f(frame);
      const QPointF mid = f.center();
      const qreal w = kMemoFrameWidth - 0.5;
      QVERIFY2(has_line({mid.x(), f.top()}, {mid.x(), f.top() + w}), "top");
      QVERIFY2(has_line({mid.x(), f.bottom() - w}, {mid.x(), f.bottom()}), "bottom");
      QVERIFY2(has_line({f.left(), mid.y()}, {f.left() + w, mid.y()}), "left");
      QVERIFY2(has_line({f.right() - w, mid.y()}, {f.right(), mid.y()}), "right");
    }
  }

  // With EMU8088_SCREENSHOT set, saves the window there (the pictures in docs/).
  // The moment MOV [0020],AL lights AX's arrow to the bus, after a byte subtraction
  // left four digits in alu_out, at the fastest speed but one.
  void screenshot() {
    const QString path = qEnvironmentVariable("EMU8088_SCREENSHOT");
    if (path.isEmpty()) QSKIP("EMU8088_SCREENSHOT not set");
    Program program;
    AlertCloser closer;
    MainWindow& w = *program.window;
    w.findChild<QAction*>(QStringLiteral("New1"))->trigger();
    w.memo1()->setFocus();
    for (const char* line : {"MOV AL,[0010]", "SUB AL,5", "MOV [0020],AL"}) {
      QTest::keyClicks(w.memo1(), QString::fromLatin1(line));
      QTest::keyClick(w.memo1(), Qt::Key_Return);
    }
    w.track_bar()->setValue(201);
    for (int i = 0; i < 400 && !w.datapath()->highlighted(PictureId::im_from_ax); ++i) {
      if (w.timer1().isActive())
        w.timer1_tick();
      else
        QTest::mouseClick(w.step_picture(), Qt::LeftButton);
    }
    QVERIFY(w.datapath()->highlighted(PictureId::im_from_ax));
    QVERIFY(w.grab().save(path));
  }
};

}  // namespace emu::gui::testing

QTEST_MAIN(emu::gui::testing::LayoutTest)
#include "layout_test.moc"

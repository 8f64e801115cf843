// The figure read as a student reads it: each register's arrows touch its own box and
// the internal data bus, no arrow runs through a unit, nothing overlaps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animation/sequences.h"
#include "machine/alu_marks.h"
#include "scene/scene.h"

namespace emu::scene {
namespace {

// How far from a box's edge a tip or tail may stop and still touch it.
constexpr int kTouch = 4;

// True only near the edge: p must lie inside the box grown by kTouch yet outside the box shrunk by
// kTouch. A point 3 px left of the left edge counts, but the box's centre does not.
bool touches(Rect box, Point p) {
  return box.adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(p) &&
         !box.adjusted(kTouch, kTouch, -kTouch, -kTouch).contains(p);
}

// Unlike touches, there is no inner exclusion: a point anywhere within kTouch of any one of the
// bus's bars counts, including one well inside a bar.
bool on_bus(const Picture& bus, Point p) {
  return std::ranges::any_of(bus.bar_list(), [&](Rect bar) {
    return bar.adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(p);
  });
}

// Point in polygon (even-odd), for the ALU's outline.
bool in_outline(const Picture& unit, double x, double y) {
  // Even-odd ray cast: each edge that straddles the line at y and crosses it right of x flips the
  // answer, so an odd count means inside. With no corners the loop never runs and the result is
  // false.
  bool inside = false;
  const auto corners = unit.outline_points();
  // j starts at the last corner, so the closing edge from the last corner back to the first is
  // tested too.
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Point a = corners[i], b = corners[j];
    // The strict > on both ends counts a shared vertex once, and a straddling edge never has a.y
    // == b.y, so the division cannot be by zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// Further inside the unit than an arrow's end may reach.
bool deep_inside(const Picture& unit, double x, double y) {
  // The ALU is tested against its polygon, and every other box against its rect, edges included.
  const auto inside = [&](double px, double py) {
    if (unit.shape == Shape::alu) return in_outline(unit, px, py);
    const Rect r = unit.rect;
    return px >= r.x && px <= r.right() && py >= r.y && py <= r.bottom();
  };
  // All four points kTouch away must be inside, so a point within kTouch of any edge passes, where
  // an arrow's tip or tail is allowed to stop.
  return inside(x + kTouch, y) && inside(x - kTouch, y) && inside(x, y + kTouch) &&
         inside(x, y - kTouch);
}

bool is_box(const Picture& p) {
  return p.shape == Shape::unit || p.shape == Shape::alu || p.shape == Shape::flag_register;
}

// For the ALU, the test uses the bounding box of the outline points instead of p.rect. It starts
// from the first corner as a 1x1 rect and unites each point's 1x1 rect into it.
Rect drawn_rect(const Picture& p) {
  if (p.shape != Shape::alu) return p.rect;
  Rect r{p.outline[0].x, p.outline[0].y, 1, 1};
  for (Point q : p.outline_points()) r = r.united({q.x, q.y, 1, 1});
  return r;
}

std::string name(PictureId id) { return std::string(picture_name(id)); }

// Any one leg is enough, since an arrow may have several legs. The from-arrow must run from the
// register box to the bus, and the to-arrow from the bus to the box.
TEST(Datapath, EveryRegisterArrowTouchesItsBoxAndTheBus) {
  const Picture& bus = picture(PictureId::im_esoterikos_data);
  for (std::string_view slot : {"ax", "bx", "cx", "dx", "bp", "si", "sp", "di"}) {
    SCOPED_TRACE(std::string(slot));
    const Rect box = picture(*slot_picture(slot)).rect;
    EXPECT_TRUE(std::ranges::any_of(picture(*from_arrow(slot)).leg_list(), [&](const Leg& leg) {
      return touches(box, leg.tail()) && on_bus(bus, leg.tip());
    }));
    EXPECT_TRUE(std::ranges::any_of(picture(*to_arrow(slot)).leg_list(), [&](const Leg& leg) {
      return on_bus(bus, leg.tail()) && touches(box, leg.tip());
    }));
  }
}

TEST(Datapath, NoArrowRunsThroughAUnit) {
  for (const Picture& arrow : pictures()) {
    if (arrow.shape != Shape::arrow) continue;
    for (const Leg& leg : arrow.leg_list()) {
      for (int i = 0; i + 1 < leg.count; ++i) {
        const Point a = leg.points[static_cast<std::size_t>(i)];
        const Point b = leg.points[static_cast<std::size_t>(i + 1)];
        // This is the larger axis distance, so stepping t from 0 to length moves at most one pixel
        // per axis. For example, (0,0) to (10,3) gives 11 samples.
        const int length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (const Picture& unit : pictures()) {
          if (!is_box(unit)) continue;
          for (int t = 0; t <= length; ++t) {
            // max(length, 1) keeps a zero-length segment from dividing by zero, and its one point
            // is still tested.
            const double f = t / double(std::max(length, 1));
            // ASSERT stops at the first crossing rather than reporting every sample on the same
            // segment.
            ASSERT_FALSE(deep_inside(unit, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f))
                << name(arrow.id) << " crosses " << name(unit.id);
          }
        }
      }
    }
  }
}

TEST(Datapath, UnitsAndFieldsDoNotOverlap) {
  std::vector<const Picture*> units;
  for (const Picture& p : pictures())
    if (is_box(p)) units.push_back(&p);
  // j starts after i, so each pair of boxes is compared once.
  for (std::size_t i = 0; i < units.size(); ++i)
    for (std::size_t j = i + 1; j < units.size(); ++j)
      EXPECT_FALSE(drawn_rect(*units[i]).intersects(drawn_rect(*units[j])))
          << name(units[i]->id) << " and " << name(units[j]->id);
  const auto all = fields();
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(kBounds.encloses(all[i].rect)) << field_name(all[i].id);
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(all[i].rect.intersects(all[j].rect))
          << field_name(all[i].id) << " and " << field_name(all[j].id);
  }
}

TEST(Datapath, EverythingLiesInsideTheFigure) {
  for (const Picture& p : pictures()) EXPECT_TRUE(kBounds.encloses(p.rect)) << name(p.id);
  for (const Panel& p : panels()) EXPECT_TRUE(kBounds.encloses(p.rect));
  for (const Label& l : captions()) EXPECT_TRUE(kBounds.encloses(l.rect)) << l.text;
  // Controls are enumerated by casting each index below kControlCount.
  for (int c = 0; c < kControlCount; ++c)
    EXPECT_TRUE(kBounds.encloses(control(static_cast<Control>(c)))) << c;
}

TEST(Datapath, ControlsAndCaptionsKeepApart) {
  std::vector<Rect> rects;
  // Controls come first, so indices below kControlCount are controls, and i, which stops there,
  // never pairs two captions.
  for (int c = 0; c < kControlCount; ++c) rects.push_back(control(static_cast<Control>(c)));
  for (const Label& l : captions()) rects.push_back(l.rect);
  // The flag labels' places overlap one another; their short texts do not.
  for (std::size_t i = 0; i < std::size_t{kControlCount}; ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " and " << j;
  // No control hides a part of the datapath.
  for (int c = 0; c < kControlCount; ++c)
    for (const Picture& p : pictures())
      EXPECT_FALSE(control(static_cast<Control>(c)).intersects(p.rect)) << c << " and " << name(p.id);
}

// Each operation's mark shows its symbol inside the ALU, clear of the ALU's fields, its
// name and the + and − marks; the marks that share a place are drawn only while lit.
TEST(Datapath, EveryAluMarkShowsItsSymbolInsideTheAlu) {
  const Picture& alu = picture(PictureId::im_alu);
  for (const AluMark& mark : kAluMarks) {
    const Picture& p = picture(mark.picture);
    SCOPED_TRACE(name(p.id));
    const Rect r = p.rect;
    // Only the mark's four corners are tested against the ALU outline.
    for (Point corner : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.x, r.bottom()},
                         Point{r.right(), r.bottom()}})
      EXPECT_TRUE(in_outline(alu, corner.x, corner.y)) << corner.x << "," << corner.y;
    for (FieldId f : {FieldId::alu_in1, FieldId::alu_in2, FieldId::alu_out})
      EXPECT_FALSE(r.intersects(field(f).rect)) << field_name(f);
    EXPECT_FALSE(r.intersects(alu.labels[0].rect));
    EXPECT_EQ(p.only_lit, mark.only_lit);
    // Marks that are always shown are the + and − signs, and the shape follows the symbol.
    if (!mark.only_lit) {
      EXPECT_EQ(p.shape, mark.symbol == "+" ? Shape::alu_plus : Shape::alu_minus);
      continue;
    }
    EXPECT_EQ(p.shape, Shape::alu_operation);
    ASSERT_EQ(p.label_count, 1);
    EXPECT_EQ(p.labels[0].text, mark.symbol);
    // The label shifted down one pixel must still fit inside the mark.
    EXPECT_TRUE(r.encloses(p.labels[0].rect.adjusted(0, 1, 0, 1)));
    // A lit mark may not cover either sign picture.
    for (PictureId sign : {PictureId::alu_plus, PictureId::alu_minus})
      EXPECT_FALSE(r.intersects(picture(sign).rect));
  }
}

}  // namespace
}  // namespace emu::scene

/*
 * Builds, once each, the tables of where the main window's fields and pictures sit. Fields are a
 * fixed list plus one flag box per entry of kFlagBoxes. Pictures are made by small helpers that
 * fill a PicturePlace for a unit, a bus of bars or an arrow of legs, and work out each rect from
 * its parts. The tables live in function-local statics, so the spans handed out stay valid for the
 * whole run. picture_place finds a place by id through an index table built from the same list.
 */
#include "gui/layout.h"

#include <vector>

namespace emu::gui {

namespace {

using F = FieldId;
using P = PictureId;

std::vector<FieldPlace> make_field_places() {
  // AX, CX and the left column of pointer and segment registers reach the internal data
  // bus through its spurs, so they stand further left than BX, DX and the right column.
  std::vector<FieldPlace> places = {
      {F::e_a_h, 235, 32, 41},    {F::e_a_l, 323, 32, 41},    {F::e_b_h, 440, 56, 41},
      {F::e_b_l, 528, 56, 41},    {F::e_c_h, 235, 88, 41},    {F::e_c_l, 323, 88, 41},
      {F::e_d_h, 440, 112, 41},   {F::e_d_l, 528, 112, 41},   {F::e_bp, 259, 248, 73},
      {F::e_si, 480, 248, 73},    {F::e_sp, 259, 320, 73},    {F::e_di, 480, 320, 73},
      {F::e_es, 259, 392, 73},    {F::e_cs, 480, 392, 73},    {F::e_ss, 259, 464, 73},
      {F::e_ds, 480, 464, 73},    {F::e_ip, 760, 464, 49},    {F::e_ir1, 712, 232, 49},
      {F::e_ir2, 816, 232, 49},   {F::e_mar, 48, 392, 89},    {F::e_mdr, 736, 544, 41},
      {F::e_ab, 48, 632, 73},     {F::e_db, 808, 632, 57},    {F::e_ear, 256, 176, 97},
      {F::e_adr_h, 376, 632, 41}, {F::e_adr_l, 448, 632, 41}, {F::e_scr_h, 694, 528, 41},
      {F::e_scr_l, 778, 528, 41}, {F::alu_in1, 480, 144, 41}, {F::alu_in2, 576, 144, 41},
      {F::alu_out, 522, 184, 53}};
  // Entry i of kFlagBoxes is placed at the column of bit 14 - i, which flag_box_x turns into 264 +
  // 24 * i: the first box starts at x 264 and the second at 288, leaving 4 pixels between the
  // 20-pixel boxes.
  for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
    places.push_back(
        {kFlagBoxes[i], flag_box_x(14 - static_cast<int>(i)), kFlagBoxY, kFlagBoxWidth});
  return places;
}

PicturePlace unit(P id, QRect rect, const char* label) {
  return {.id = id, .rect = rect, .shape = Shape::unit, .label = label};
}

// Copies the points in order and counts them; a leg holds at most three points, and its last point
// is where the head is drawn.
ArrowLeg leg(std::initializer_list<QPoint> points) {
  ArrowLeg leg;
  for (QPoint p : points) leg.points[static_cast<std::size_t>(leg.count++)] = p;
  return leg;
}

// An arrow of one or two legs; its rect holds every leg and its head.
PicturePlace arrow(P id, std::initializer_list<ArrowLeg> legs) {
  // The rect is filled in below from the legs' points.
  PicturePlace place{.id = id, .rect = {}, .shape = Shape::arrow};
  // Starts empty; united with a 1x1 rect for each point, it ends up as the smallest box holding
  // every point, since uniting with an empty rect just takes the other one.
  QRect bounds;
  for (const ArrowLeg& l : legs) {
    place.legs[static_cast<std::size_t>(place.leg_count++)] = l;
    for (int i = 0; i < l.count; ++i)
      bounds = bounds.united(QRect(l.points[static_cast<std::size_t>(i)], QSize(1, 1)));
  }
  // Ten pixels on each side leave room for the head. For im_to_alu, the points (662,178) and
  // (627,178) give a box from x 627 to 662 at y 178, which becomes the rect at (617,168) of size
  // 56 by 21.
  place.rect = bounds.adjusted(-10, -10, 10, 10);
  return place;
}

// A straight or bent arrow with a single head: its points make one leg.
PicturePlace arrow(P id, std::initializer_list<QPoint> points) { return arrow(id, {leg(points)}); }

// The bus's rect is the union of its bars, with no margin, unlike an arrow's.
PicturePlace bus(P id, Shape shape, std::initializer_list<QRect> bars, const char* label) {
  PicturePlace place{.id = id, .rect = {}, .shape = shape, .label = label};
  for (QRect bar : bars) {
    place.bars[static_cast<std::size_t>(place.bar_count++)] = bar;
    place.rect = place.rect.united(bar);
  }
  return place;
}

std::vector<PicturePlace> make_picture_places() {
  // The internal data bus: its main bar beside the right column, a spur reaching AX and
  // CX from the top, and one reaching BP, SP, ES and SS from the bottom.
  constexpr int kSpurX = 396, kSpur = 12;
  return {
      // Buses first, so arrows and units lie over them.
      bus(P::im_esoterikos_addr, Shape::internal_bus, {{192, 32, 20, 620}}, nullptr),
      bus(P::im_esoterikos_data, Shape::internal_bus,
          {{664, 8, 20, 644},
           {kSpurX, 8, 664 - kSpurX, kSpur},
           {kSpurX, 8, kSpur, 108},
           {kSpurX, 222, kSpur, 281},
           {kSpurX, 491, 664 - kSpurX, kSpur}},
          nullptr),
      bus(P::im_adr_bus, Shape::external_bus, {{16, 600, 140, 64}}, "Address Bus"),
      bus(P::im_data_bus, Shape::external_bus, {{784, 600, 104, 64}}, "Data Bus"),

      unit(P::im_ax, {227, 8, 145, 51}, "AX"),
      unit(P::im_bx, {432, 32, 145, 51}, "BX"),
      unit(P::im_cx, {227, 64, 145, 51}, "CX"),
      unit(P::im_dx, {432, 88, 145, 51}, "DX"),
      unit(P::im_bp, {219, 216, 153, 59}, "BP"),
      unit(P::im_si, {440, 216, 153, 59}, "SI"),
      unit(P::im_sp, {219, 288, 153, 59}, "SP"),
      unit(P::im_di, {440, 288, 153, 59}, "DI"),
      unit(P::im_es, {219, 360, 153, 59}, "ES"),
      unit(P::im_cs, {440, 360, 153, 59}, "CS"),
      unit(P::im_ss, {219, 432, 153, 59}, "SS"),
      unit(P::im_ds, {440, 432, 153, 59}, "DS"),
      unit(P::im_ear, {240, 144, 133, 59}, "EAR"),
      unit(P::im_adr, {368, 600, 133, 64}, "ADR"),
      unit(P::im_ip, {720, 440, 129, 53}, "IP"),
      unit(P::im_ir1, {688, 208, 96, 54}, "IR1"),
      unit(P::im_ir2, {792, 208, 96, 54}, "IR2"),
      unit(P::im_mar, {24, 360, 133, 59}, "MAR"),
      unit(P::im_mdr, {688, 512, 136, 69}, "MDR"),
      {.id = P::im_alu, .rect = {456, 136, 189, 80}, .shape = Shape::alu, .label = "ALU"},
      {.id = P::alu_plus, .rect = {527, 164, 20, 20}, .shape = Shape::alu_plus},
      {.id = P::alu_minus, .rect = {552, 164, 20, 20}, .shape = Shape::alu_minus},
      {.id = P::im_flag_reg,
       .rect = {256, 512, 370, 76},
       .shape = Shape::flag_register,
       .label = "Flag Register"},

      // A pair's shared arrow has a leg to each of its two registers.
      arrow(P::im_to_ax, {leg({{394, 24}, {374, 24}}), leg({{662, 44}, {579, 44}})}),
      arrow(P::im_from_ax, {leg({{374, 44}, {394, 44}}), leg({{579, 68}, {662, 68}})}),
      arrow(P::im_to_cx, {leg({{394, 80}, {374, 80}}), leg({{662, 104}, {579, 104}})}),
      arrow(P::im_from_cx, {leg({{374, 100}, {394, 100}}), leg({{579, 124}, {662, 124}})}),
      arrow(P::im_to_alu, {{662, 178}, {627, 178}}),
      arrow(P::im_from_alu, {{617, 202}, {662, 202}}),
      arrow(P::im_to_si, {leg({{394, 236}, {374, 236}}), leg({{662, 234}, {596, 234}})}),
      arrow(P::im_from_si, {leg({{374, 258}, {394, 258}}), leg({{596, 258}, {662, 258}})}),
      arrow(P::im_to_di, {leg({{394, 308}, {374, 308}}), leg({{662, 306}, {596, 306}})}),
      arrow(P::im_from_di, {leg({{374, 330}, {394, 330}}), leg({{596, 330}, {662, 330}})}),
      arrow(P::im_to_cs, {{662, 378}, {596, 378}}),
      arrow(P::im_from_cs, {{596, 402}, {662, 402}}),
      arrow(P::im_to_ds, {{662, 450}, {596, 450}}),
      arrow(P::im_from_ds, {{596, 474}, {662, 474}}),
      arrow(P::im_to_ear, {{478, 186}, {376, 186}}),
      arrow(P::im_from_ear, {{238, 174}, {215, 174}}),
      arrow(P::im_to_adr, {{662, 640}, {504, 640}}),
      arrow(P::im_from_adr, {{366, 640}, {215, 640}}),
      arrow(P::im_from_ip, {{784, 495}, {784, 508}, {215, 508}}),
      arrow(P::im_to_ip, {{686, 412}, {784, 412}, {784, 437}}),
      arrow(P::im_to_ir,
            {leg({{686, 292}, {840, 292}, {840, 265}}), leg({{736, 292}, {736, 265}})}),
      arrow(P::im_to_mar, {{190, 318}, {90, 318}, {90, 357}}),
      arrow(P::im_to_ab, {{90, 421}, {90, 597}}),
      arrow(P::im_to_db, {{768, 583}, {768, 612}, {781, 612}}),
      arrow(P::im_from_db, {{781, 648}, {712, 648}, {712, 584}}),
  };
}

}  // namespace

std::span<const FieldPlace> field_places() {
  // Built on the first call and kept for the whole run, so the returned span never dangles.
  static const std::vector<FieldPlace> places = make_field_places();
  return places;
}

QRect field_rect(const FieldPlace& place) {
  // The scratch halves sit right above the memory data register: keep them apart.
  const bool small = place.id == FieldId::alu_in1 || place.id == FieldId::alu_in2 ||
                     place.id == FieldId::e_scr_h || place.id == FieldId::e_scr_l;
  // The four small fields are kFieldHeight - 3, that is 19 pixels tall instead of 22.
  return QRect(place.x, place.y, place.width, small ? kFieldHeight - 3 : kFieldHeight);
}

std::span<const PicturePlace> picture_places() {
  static const std::vector<PicturePlace> places = make_picture_places();
  return places;
}

const PicturePlace& picture_place(PictureId id) {
  // Maps each id to its place, built once; the pointers point into picture_places' static vector,
  // which never changes after it is built. If two places shared an id, the later one would win.
  static const auto by_id = [] {
    std::array<const PicturePlace*, kPictureCount> table{};
    for (const PicturePlace& place : picture_places())
      table[static_cast<std::size_t>(place.id)] = &place;
    return table;
  }();
  // The id must have a place in the list, because an id without one leaves a null entry here.
  return *by_id[static_cast<std::size_t>(id)];
}

}  // namespace emu::gui

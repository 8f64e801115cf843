#include "gui/layout.h"

#include <algorithm>
#include <vector>

namespace emu::gui {

namespace {

using F = FieldId;
using P = PictureId;

std::vector<FieldPlace> make_field_places() {
  std::vector<FieldPlace> places = {
      {F::e_a_h, 288, 32, 41},    {F::e_a_l, 376, 32, 41},    {F::e_b_h, 440, 56, 41},
      {F::e_b_l, 528, 56, 41},    {F::e_c_h, 288, 88, 41},    {F::e_c_l, 376, 88, 41},
      {F::e_d_h, 440, 112, 41},   {F::e_d_l, 528, 112, 41},   {F::e_bp, 312, 248, 73},
      {F::e_si, 480, 248, 73},    {F::e_sp, 312, 320, 73},    {F::e_di, 480, 320, 73},
      {F::e_es, 312, 392, 73},    {F::e_cs, 480, 392, 73},    {F::e_ss, 312, 464, 73},
      {F::e_ds, 480, 464, 73},    {F::e_ip, 760, 464, 49},    {F::e_ir1, 712, 232, 49},
      {F::e_ir2, 816, 232, 49},   {F::e_mar, 48, 392, 89},    {F::e_mdr, 736, 544, 41},
      {F::e_ab, 48, 632, 73},     {F::e_db, 808, 632, 57},    {F::e_ear, 296, 176, 97},
      {F::e_adr_h, 376, 632, 41}, {F::e_adr_l, 448, 632, 41}, {F::e_scr_h, 696, 528, 41},
      {F::e_scr_l, 776, 528, 41}, {F::alu_in1, 480, 144, 41}, {F::alu_in2, 576, 144, 41},
      {F::alu_out, 528, 184, 41}};
  for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
    places.push_back(
        {kFlagBoxes[i], flag_box_x(14 - static_cast<int>(i)), kFlagBoxY, kFlagBoxWidth});
  return places;
}

PicturePlace unit(P id, QRect rect, const char* label) {
  return {.id = id, .rect = rect, .shape = Shape::unit, .label = label};
}

PicturePlace arrow(P id, std::initializer_list<QPoint> points) {
  PicturePlace place{.id = id, .rect = {}, .shape = Shape::arrow};
  int left = 10000, top = 10000, right = -1, bottom = -1;
  for (QPoint p : points) {
    place.path[place.path_points++] = p;
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  place.rect = QRect(QPoint(left - 10, top - 10), QPoint(right + 10, bottom + 10));
  return place;
}

PicturePlace forked_arrow(P id, std::initializer_list<QPoint> points, QPoint from, QPoint to) {
  PicturePlace place = arrow(id, points);
  place.branch = {from, to};
  place.has_branch = true;
  place.rect = place.rect.united(QRect(from, to).normalized().adjusted(-10, -10, 10, 10));
  return place;
}

std::vector<PicturePlace> make_picture_places() {
  return {
      // Buses first, so arrows and units lie over them.
      {.id = P::im_esoterikos_addr, .rect = {192, 32, 20, 620}, .shape = Shape::internal_bus},
      {.id = P::im_esoterikos_data, .rect = {664, 32, 20, 620}, .shape = Shape::internal_bus},
      {.id = P::im_adr_bus,
       .rect = {16, 600, 140, 64},
       .shape = Shape::external_bus,
       .label = "Address Bus"},
      {.id = P::im_data_bus,
       .rect = {784, 600, 104, 64},
       .shape = Shape::external_bus,
       .label = "Data Bus"},

      unit(P::im_ax, {280, 8, 145, 51}, "AX"),
      unit(P::im_bx, {432, 32, 145, 51}, "BX"),
      unit(P::im_cx, {280, 64, 145, 51}, "CX"),
      unit(P::im_dx, {432, 88, 145, 51}, "DX"),
      unit(P::im_bp, {272, 216, 153, 59}, "BP"),
      unit(P::im_si, {440, 216, 153, 59}, "SI"),
      unit(P::im_sp, {272, 288, 153, 59}, "SP"),
      unit(P::im_di, {440, 288, 153, 59}, "DI"),
      unit(P::im_es, {272, 360, 153, 59}, "ES"),
      unit(P::im_cs, {440, 360, 153, 59}, "CS"),
      unit(P::im_ss, {272, 432, 153, 59}, "SS"),
      unit(P::im_ds, {440, 432, 153, 59}, "DS"),
      unit(P::im_ear, {280, 144, 133, 59}, "EAR"),
      unit(P::im_adr, {368, 600, 133, 64}, "ADR"),
      unit(P::im_ip, {720, 440, 129, 53}, "IP"),
      unit(P::im_ir1, {688, 208, 96, 54}, "IR1"),
      unit(P::im_ir2, {792, 208, 96, 54}, "IR2"),
      unit(P::im_mar, {24, 360, 133, 59}, "MAR"),
      unit(P::im_mdr, {688, 512, 136, 69}, "MDR"),
      {.id = P::im_alu, .rect = {456, 136, 189, 83}, .shape = Shape::alu, .label = "ALU"},
      {.id = P::alu_plus, .rect = {527, 164, 20, 20}, .shape = Shape::alu_plus},
      {.id = P::alu_minus, .rect = {552, 164, 20, 20}, .shape = Shape::alu_minus},
      {.id = P::im_flag_reg,
       .rect = {256, 512, 370, 76},
       .shape = Shape::flag_register,
       .label = "Flag Register"},

      arrow(P::im_to_ax, {{662, 40}, {580, 40}}),
      arrow(P::im_from_ax, {{580, 66}, {662, 66}}),
      arrow(P::im_to_cx, {{662, 98}, {580, 98}}),
      arrow(P::im_from_cx, {{580, 124}, {662, 124}}),
      arrow(P::im_to_alu, {{662, 178}, {627, 178}}),
      arrow(P::im_from_alu, {{617, 202}, {662, 202}}),
      arrow(P::im_to_si, {{662, 234}, {596, 234}}),
      arrow(P::im_from_si, {{596, 258}, {662, 258}}),
      arrow(P::im_to_di, {{662, 306}, {596, 306}}),
      arrow(P::im_from_di, {{596, 330}, {662, 330}}),
      arrow(P::im_to_cs, {{662, 378}, {596, 378}}),
      arrow(P::im_from_cs, {{596, 402}, {662, 402}}),
      arrow(P::im_to_ds, {{662, 450}, {596, 450}}),
      arrow(P::im_from_ds, {{596, 474}, {662, 474}}),
      arrow(P::im_to_ear, {{478, 186}, {416, 186}}),
      arrow(P::im_from_ear, {{278, 174}, {215, 174}}),
      arrow(P::im_to_adr, {{662, 640}, {504, 640}}),
      arrow(P::im_from_adr, {{366, 640}, {215, 640}}),
      arrow(P::im_from_ip, {{784, 495}, {784, 505}, {215, 505}}),
      arrow(P::im_to_ip, {{686, 412}, {784, 412}, {784, 437}}),
      forked_arrow(P::im_to_ir, {{686, 292}, {840, 292}, {840, 265}}, {736, 292}, {736, 265}),
      arrow(P::im_to_mar, {{190, 318}, {90, 318}, {90, 357}}),
      arrow(P::im_to_ab, {{90, 421}, {90, 597}}),
      arrow(P::im_to_db, {{768, 583}, {768, 612}, {781, 612}}),
      arrow(P::im_from_db, {{781, 648}, {712, 648}, {712, 584}}),
  };
}

}  // namespace

std::span<const FieldPlace> field_places() {
  static const std::vector<FieldPlace> places = make_field_places();
  return places;
}

QRect field_rect(const FieldPlace& place) {
  // The scratch halves sit right above the memory data register: keep them apart.
  const bool small = place.id == FieldId::alu_in1 || place.id == FieldId::alu_in2 ||
                     place.id == FieldId::e_scr_h || place.id == FieldId::e_scr_l;
  return QRect(place.x, place.y, place.width, small ? kFieldHeight - 3 : kFieldHeight);
}

std::span<const PicturePlace> picture_places() {
  static const std::vector<PicturePlace> places = make_picture_places();
  return places;
}

const PicturePlace& picture_place(PictureId id) {
  static const auto by_id = [] {
    std::array<const PicturePlace*, kPictureCount> table{};
    for (const PicturePlace& place : picture_places())
      table[static_cast<std::size_t>(place.id)] = &place;
    return table;
  }();
  return *by_id[static_cast<std::size_t>(id)];
}

}  // namespace emu::gui

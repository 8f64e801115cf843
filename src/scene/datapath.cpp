// The datapath figure: the places of its units, buses, arrows, fields and captions.

#include <cassert>
#include <initializer_list>

#include "machine/alu_marks.h"
#include "scene/scene.h"

namespace emu::scene {

namespace {

using F = FieldId;
using P = PictureId;

constexpr int kFieldPixels = 16;
constexpr int kSmallFieldPixels = 14;
constexpr int kFieldHeight = 22;
constexpr int kFlagBoxWidth = 20;
constexpr int kFlagBoxY = 544;
constexpr int flag_box_x(int bit) { return 264 + 24 * (14 - bit); }

constexpr Field place(F id, int x, int y, int width) {
  return {id, {x, y, width, kFieldHeight}, kFieldPixels};
}
// The ALU inputs and the scratch halves sit close above other fields: a line smaller.
constexpr Field small_place(F id, int x, int y, int width) {
  return {id, {x, y, width, kFieldHeight - 3}, kSmallFieldPixels};
}

constexpr auto kFields = [] {
  // AX, CX and the left column of pointer and segment registers reach the internal data
  // bus through its spurs, so they stand further left than BX, DX and the right column.
  std::array<Field, kFieldCount> all = {
      place(F::e_a_h, 235, 32, 41),          place(F::e_a_l, 323, 32, 41),
      place(F::e_b_h, 440, 56, 41),          place(F::e_b_l, 528, 56, 41),
      place(F::e_c_h, 235, 88, 41),          place(F::e_c_l, 323, 88, 41),
      place(F::e_d_h, 440, 112, 41),         place(F::e_d_l, 528, 112, 41),
      place(F::e_bp, 259, 248, 73),          place(F::e_si, 480, 248, 73),
      place(F::e_sp, 259, 320, 73),          place(F::e_di, 480, 320, 73),
      place(F::e_es, 259, 392, 73),          place(F::e_cs, 480, 392, 73),
      place(F::e_ss, 259, 464, 73),          place(F::e_ds, 480, 464, 73),
      place(F::e_ip, 760, 464, 49),          place(F::e_ir1, 712, 232, 49),
      place(F::e_ir2, 816, 232, 49),         place(F::e_mar, 48, 392, 89),
      place(F::e_mdr, 736, 544, 41),         place(F::e_ab, 48, 632, 73),
      place(F::e_db, 808, 632, 57),          place(F::e_ear, 256, 176, 97),
      place(F::e_adr_h, 376, 632, 41),       place(F::e_adr_l, 448, 632, 41),
      small_place(F::e_scr_h, 694, 528, 41), small_place(F::e_scr_l, 778, 528, 41),
      small_place(F::alu_in1, 480, 144, 41), small_place(F::alu_in2, 576, 144, 41),
      place(F::alu_out, 522, 184, 53)};
  std::size_t n = kFieldCount - kFlagBoxes.size();
  for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
    all[n + i] = {kFlagBoxes[i],
                  {flag_box_x(14 - static_cast<int>(i)), kFlagBoxY, kFlagBoxWidth, kFieldHeight},
                  kFieldPixels};
  return all;
}();

constexpr Picture unit(P id, Rect rect, std::string_view name) {
  Picture p{.id = id, .shape = Shape::unit, .rect = rect};
  p.labels[0] = {name, {rect.x, rect.y + 3, rect.width, 22}, 16};
  p.label_count = 1;
  return p;
}

constexpr Leg leg(std::initializer_list<Point> points) {
  Leg l;
  for (Point p : points) l.points[static_cast<std::size_t>(l.count++)] = p;
  return l;
}

// An arrow of one or two legs; its rect holds every leg with its head.
constexpr Picture arrow(P id, std::initializer_list<Leg> legs) {
  Picture p{.id = id, .shape = Shape::arrow, .rect = {}};
  Rect bounds;
  for (const Leg& l : legs) {
    p.legs[static_cast<std::size_t>(p.leg_count++)] = l;
    for (int i = 0; i < l.count; ++i) {
      const Point q = l.points[static_cast<std::size_t>(i)];
      bounds = bounds.united({q.x, q.y, 1, 1});
    }
  }
  p.rect = bounds.adjusted(-10, -10, 10, 10);
  return p;
}

// An arrow of one leg.
constexpr Picture path(P id, std::initializer_list<Point> points) {
  return arrow(id, {leg(points)});
}

constexpr Picture bus(P id, Shape shape, std::initializer_list<Rect> bars) {
  Picture p{.id = id, .shape = shape, .rect = {}};
  for (Rect bar : bars) {
    p.bars[static_cast<std::size_t>(p.bar_count++)] = bar;
    p.rect = p.rect.united(bar);
  }
  return p;
}

constexpr Picture external_bus(P id, Rect rect, std::string_view name) {
  Picture p = bus(id, Shape::external_bus, {rect});
  p.labels[0] = {name, {rect.x + 2, rect.y + 9, rect.width - 4, 22}, 12};
  p.label_count = 1;
  return p;
}

constexpr Picture alu() {
  // A V-notched trapezoid whose top edge stays clear of DX and bottom edge clear of SI.
  Picture p{.id = P::im_alu, .shape = Shape::alu, .rect = {456, 136, 189, 80}};
  p.outline = {
      {{458, 142}, {531, 142}, {549, 156}, {567, 142}, {643, 142}, {606, 213}, {494, 213}}};
  p.outline_count = 7;
  p.labels[0] = {"ALU", {578, 186, 36, 22}, 15};
  p.label_count = 1;
  return p;
}

constexpr Picture mdr() {
  // The memory data register below, the scratch register halves above it.
  Picture p{.id = P::im_mdr, .shape = Shape::unit, .rect = {688, 512, 136, 69}};
  p.labels[0] = {"MDR", {692, 552, 44, 22}, 14};
  p.labels[1] = {"SCR", {736, 528, 41, 16}, 11};
  p.label_count = 2;
  return p;
}

constexpr Picture flag_register() {
  Picture p{.id = P::im_flag_reg, .shape = Shape::flag_register, .rect = {256, 512, 370, 76}};
  p.labels[0] = {"Flag Register", {258, 518, 366, 24}, 15};
  p.label_count = 1;
  return p;
}

constexpr Picture sign(P id, Rect rect, Shape shape) {
  return {.id = id, .shape = shape, .rect = rect};
}

// The marks of the other operations share one place, right of −: one at a time is lit.
constexpr Rect kOperationMark{577, 164, 20, 20};
constexpr Picture operation_mark(P id) {
  Picture p = sign(id, kOperationMark, Shape::alu_operation);
  p.labels[0] = {alu_mark(id)->symbol, kOperationMark.adjusted(0, -1, 0, -1), 16};
  p.label_count = 1;
  p.only_lit = alu_mark(id)->only_lit;
  return p;
}

// The internal data bus: its main bar beside the right column, a spur reaching AX and
// CX from the top, and one reaching BP, SP, ES and SS from the bottom.
constexpr int kSpurX = 396, kSpur = 12;

constexpr Picture kPictures[] = {
    // Buses first, so arrows and units lie over them.
    bus(P::im_esoterikos_addr, Shape::internal_bus, {{192, 32, 20, 620}}),
    bus(P::im_esoterikos_data, Shape::internal_bus,
        {{664, 8, 20, 644},
         {kSpurX, 8, 664 - kSpurX, kSpur},
         {kSpurX, 8, kSpur, 108},
         {kSpurX, 222, kSpur, 281},
         {kSpurX, 491, 664 - kSpurX, kSpur}}),
    external_bus(P::im_adr_bus, {16, 600, 140, 64}, "Address Bus"),
    external_bus(P::im_data_bus, {784, 600, 104, 64}, "Data Bus"),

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
    mdr(),
    alu(),
    sign(P::alu_plus, {527, 164, 20, 20}, Shape::alu_plus),
    sign(P::alu_minus, {552, 164, 20, 20}, Shape::alu_minus),
    operation_mark(P::alu_and),
    operation_mark(P::alu_or),
    operation_mark(P::alu_xor),
    operation_mark(P::alu_not),
    operation_mark(P::alu_shl),
    operation_mark(P::alu_shr),
    operation_mark(P::alu_rol),
    operation_mark(P::alu_ror),
    operation_mark(P::alu_mul),
    operation_mark(P::alu_div),
    flag_register(),

    // A pair's shared arrow has a leg to each of its two registers.
    arrow(P::im_to_ax, {leg({{394, 24}, {374, 24}}), leg({{662, 44}, {579, 44}})}),
    arrow(P::im_from_ax, {leg({{374, 44}, {394, 44}}), leg({{579, 68}, {662, 68}})}),
    arrow(P::im_to_cx, {leg({{394, 80}, {374, 80}}), leg({{662, 104}, {579, 104}})}),
    arrow(P::im_from_cx, {leg({{374, 100}, {394, 100}}), leg({{579, 124}, {662, 124}})}),
    path(P::im_to_alu, {{662, 178}, {627, 178}}),
    path(P::im_from_alu, {{617, 202}, {662, 202}}),
    arrow(P::im_to_si, {leg({{394, 236}, {374, 236}}), leg({{662, 234}, {596, 234}})}),
    arrow(P::im_from_si, {leg({{374, 258}, {394, 258}}), leg({{596, 258}, {662, 258}})}),
    arrow(P::im_to_di, {leg({{394, 308}, {374, 308}}), leg({{662, 306}, {596, 306}})}),
    arrow(P::im_from_di, {leg({{374, 330}, {394, 330}}), leg({{596, 330}, {662, 330}})}),
    path(P::im_to_cs, {{662, 378}, {596, 378}}),
    path(P::im_from_cs, {{596, 402}, {662, 402}}),
    path(P::im_to_ds, {{662, 450}, {596, 450}}),
    path(P::im_from_ds, {{596, 474}, {662, 474}}),
    path(P::im_to_ear, {{478, 186}, {376, 186}}),
    path(P::im_from_ear, {{238, 174}, {215, 174}}),
    path(P::im_to_adr, {{662, 640}, {504, 640}}),
    path(P::im_from_adr, {{366, 640}, {215, 640}}),
    path(P::im_from_ip, {{784, 495}, {784, 508}, {215, 508}}),
    path(P::im_to_ip, {{686, 412}, {784, 412}, {784, 437}}),
    arrow(P::im_to_ir, {leg({{686, 292}, {840, 292}, {840, 265}}), leg({{736, 292}, {736, 265}})}),
    path(P::im_to_mar, {{190, 318}, {90, 318}, {90, 357}}),
    path(P::im_to_ab, {{90, 421}, {90, 597}}),
    path(P::im_to_db, {{768, 583}, {768, 612}, {781, 612}}),
    path(P::im_from_db, {{781, 648}, {712, 648}, {712, 584}}),
    // CALL pushes IP: its way onto the internal data bus.
    path(P::im_from_ip_data, {{718, 466}, {686, 466}}),
};

constexpr bool each_once(auto items, std::size_t count, auto id_of) {
  if (std::size(items) != count) return false;
  std::array<bool, 256> seen{};
  for (const auto& item : items) {
    const auto i = static_cast<std::size_t>(id_of(item));
    if (i >= count || seen[i]) return false;
    seen[i] = true;
  }
  return true;
}
static_assert(each_once(std::span(kPictures), kPictureCount,
                        [](const Picture& p) { return p.id; }));
static_assert(each_once(std::span(kFields), kFieldCount, [](const Field& f) { return f.id; }));

constexpr Panel kPanels[] = {
    {{8, 32, 186, 201}, PanelKind::panel, true},   // the program editor's card
    {{688, 8, 200, 60}, PanelKind::panel},         // the speed control's card
    {{54, 38, 133, 189}, PanelKind::frame, true},  // around the program editor
    {{13, 38, 39, 189}, PanelKind::frame, true},   // around the address column
};

constexpr Label flag_label(int bit, std::string_view text) {
  return {text, {flag_box_x(bit) - 4, kFlagBoxY + 23, kFlagBoxWidth + 8, 16}, 11};
}

// "διάρκεια βήματος: 0.201 sec" in a row under the track bar, Label1 in the middle.
constexpr Label kCaptions[] = {
    {"διάρκεια βήματος:", {692, 44, 116, 20}, 11, true, Align::left},
    {"sec", {856, 44, 28, 20}, 11, true, Align::left},
    flag_label(11, "OF"),
    flag_label(10, "DF"),
    flag_label(9, "IF"),
    flag_label(8, "TF"),
    flag_label(7, "SF"),
    flag_label(6, "ZF"),
    flag_label(4, "AF"),
    flag_label(2, "PF"),
    flag_label(0, "CF"),
};

// The editors lie inside their frames.
constexpr std::array<Rect, kControlCount> kControls = {
    Rect{56, 40, 129, 185},  // memo1
    Rect{15, 40, 35, 185},   // memo2
    Rect{40, 240, 68, 52},   // step_button
    Rect{120, 240, 68, 52},  // run_button
    Rect{688, 72, 200, 38},  // memory_button
    Rect{712, 12, 150, 30},  // track_bar
    Rect{808, 44, 46, 20},   // label1
    Rect{688, 118, 98, 32},  // instruction_step_button
    Rect{790, 118, 98, 32},  // stop_button
    Rect{688, 156, 98, 32},  // back_button
    Rect{790, 156, 98, 32},  // back_instruction_button
};

}  // namespace

std::span<const Picture> pictures() { return kPictures; }

const Picture& picture(PictureId id) {
  static constexpr auto kById = [] {
    std::array<std::size_t, kPictureCount> index{};
    for (std::size_t i = 0; i < std::size(kPictures); ++i)
      index[static_cast<std::size_t>(kPictures[i].id)] = i;
    return index;
  }();
  return kPictures[kById[static_cast<std::size_t>(id)]];
}

std::span<const Field> fields() { return kFields; }

const Field& field(FieldId id) {
  static constexpr auto kById = [] {
    std::array<std::size_t, kFieldCount> index{};
    for (std::size_t i = 0; i < kFields.size(); ++i)
      index[static_cast<std::size_t>(kFields[i].id)] = i;
    return index;
  }();
  return kFields[kById[static_cast<std::size_t>(id)]];
}

std::span<const Panel> panels() { return kPanels; }
std::span<const Label> captions() { return kCaptions; }
Rect control(Control id) { return kControls[static_cast<std::size_t>(id)]; }

}  // namespace emu::scene

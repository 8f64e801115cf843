/*
 * Defines each animation as a compile-time list of timed actions, built from small constructors
 * and a few shape templates, and gathers them into kAnimations, where an animation's position is
 * its AnimationId. Static assertions check that ticks rise and stay within the final tick, that
 * names follow kAnimationNames, and that each ALU mark's animation lights that mark. kSlotPictures
 * maps the unit names placed in anim slots to the unit's picture and its arrows. The player uses
 * these for its slot-relative operations. All tables are constexpr; the functions at the end only
 * look them up.
 */
#include "animation/sequences.h"

#include <array>

#include "machine/alu_marks.h"
#include "machine/animation_id.h"

namespace emu {
namespace {

using P = PictureId;
using F = FieldId;

// perform reads an action's picture only for on and off, and its field only for red and plain, so
// each constructor leaves the member its operation ignores unconsulted.
constexpr AnimAction on(int tick, P picture, std::string_view when_slot1 = {}) {
  return {tick, AnimOp::on, picture, F::e_mdr, when_slot1};
}
constexpr AnimAction off(int tick, P picture, std::string_view when_slot1 = {}) {
  return {tick, AnimOp::off, picture, F::e_mdr, when_slot1};
}
constexpr AnimAction red(int tick, F field) { return {tick, AnimOp::red, P::im_ax, field, {}}; }
constexpr AnimAction plain(int tick, F field) { return {tick, AnimOp::plain, P::im_ax, field, {}}; }
constexpr AnimAction act(int tick, AnimOp op, std::string_view when_slot1 = {}) {
  return {tick, op, P::im_ax, F::e_mdr, when_slot1};
}

// clang-format off

// A unit that blinks alone: on, off, on, off, on, off.
constexpr std::array<AnimAction, 6> blink(P unit) {
  // Lit on odd ticks 1 to 5; adr2 and ear2 end at tick 7 with the unit dark.
  return {{on(1, unit), off(2, unit), on(3, unit), off(4, unit), on(5, unit), off(6, unit)}};
}

// A source's path over the internal address bus into MAR, then MAR blinks.
constexpr std::array<AnimAction, 14> into_mar(P source, P arrow) {
  // The source stays lit throughout while the light moves from its arrow to the bus, to MAR's
  // arrow and into MAR, which then blinks three times; the 14 actions fill the declared size
  // exactly, and the final tick 11 follows the last action at 10.
  return {{
      on(1, source),
      on(2, arrow),
      off(3, arrow), on(3, P::im_esoterikos_addr),
      off(4, P::im_esoterikos_addr), on(4, P::im_to_mar),
      off(5, P::im_to_mar), on(5, P::im_mar),
      off(6, P::im_mar),
      on(7, P::im_mar),
      off(8, P::im_mar),
      on(9, P::im_mar),
      off(10, P::im_mar), off(10, source),
  }};
}

// MDR over the internal data bus into a latch (IR1, IR2, ADR), then the latch blinks.
constexpr std::array<AnimAction, 12> mdr_into(P latch, P arrow) {
  // Tick 3 lights the arrow as the internal data bus goes dark; MDR stays lit until the latch's
  // last blink ends at tick 9.
  return {{
      on(1, P::im_mdr),
      on(2, P::im_esoterikos_data),
      on(3, arrow), off(3, P::im_esoterikos_data),
      off(4, arrow), on(4, latch),
      off(5, latch),
      on(6, latch),
      off(7, latch),
      on(8, latch),
      off(9, latch), off(9, P::im_mdr),
  }};
}

// The ALU's operation mark blinks; a flag change lights the flag register until tick 12.
constexpr std::array<AnimAction, 9> alu_operation(P mark) {
  // At tick 7 slot 1 decides: "flag_reg" lights the flag register until tick 12, and "empty" ends
  // the animation there; any other text fires neither, and the animation runs on to its final tick
  // 12.
  return {{
      on(1, mark), off(2, mark), on(3, mark), off(4, mark), on(5, mark), off(6, mark),
      on(7, P::im_flag_reg, "flag_reg"), act(7, AnimOp::end, "empty"),
      off(12, P::im_flag_reg),
  }};
}

// A mark beside + and − is drawn only while lit, so it blinks twice and then stays lit
// while the flag register shows what the operation did.
constexpr std::array<AnimAction, 10> alu_operation_kept(P mark) {
  // The mark stays lit from tick 5; with "empty" it goes off at tick 7 just before the end, and
  // with "flag_reg" it stays lit alongside the flag register until both go off at tick 12.
  return {{
      on(1, mark), off(2, mark), on(3, mark), off(4, mark), on(5, mark),
      on(7, P::im_flag_reg, "flag_reg"), off(7, mark, "empty"), act(7, AnimOp::end, "empty"),
      off(12, P::im_flag_reg), off(12, mark),
  }};
}

// MDR is lit while a field's background blinks red.
constexpr std::array<AnimAction, 8> field_blink(F field) {
  // The field turns red on ticks 2, 4 and 6 and is plain again at 7 together with MDR going out;
  // the final tick is 8.
  return {{
      on(1, P::im_mdr),
      red(2, field), plain(3, field), red(4, field), plain(5, field), red(6, field),
      off(7, P::im_mdr), plain(7, field),
  }};
}

// Two blinks of the bus alone; the final tick 5 follows them.
constexpr AnimAction kDataBus1[] = {
    on(1, P::im_data_bus), off(2, P::im_data_bus), on(3, P::im_data_bus), off(4, P::im_data_bus),
};

constexpr AnimAction kDataBus2[] = {
    on(1, P::im_mdr),
    on(2, P::im_to_db),
    on(3, P::im_data_bus), off(3, P::im_to_db),
    off(4, P::im_data_bus),
    on(5, P::im_data_bus),
    off(6, P::im_data_bus),
    on(7, P::im_data_bus),
    off(8, P::im_data_bus), off(8, P::im_mdr),
};

constexpr AnimAction kAddressBus[] = {
    on(1, P::im_mar),
    on(2, P::im_to_ab),
    off(3, P::im_to_ab), on(3, P::im_adr_bus),
    off(4, P::im_adr_bus),
    on(5, P::im_adr_bus),
    off(6, P::im_adr_bus),
    on(7, P::im_adr_bus),
    off(8, P::im_adr_bus), off(8, P::im_mar),
};

constexpr AnimAction kIp[] = {
    on(1, P::im_esoterikos_data),
    on(2, P::im_to_ip), off(2, P::im_esoterikos_data),
    off(3, P::im_to_ip), on(3, P::im_ip),
    off(4, P::im_ip),
    on(5, P::im_ip),
    off(6, P::im_ip),
    on(7, P::im_ip),
    off(8, P::im_ip),
};

constexpr AnimAction kEar1[] = {
    on(1, P::im_alu),
    on(2, P::im_to_ear),
    off(3, P::im_to_ear), on(3, P::im_ear),
    off(4, P::im_ear),
    on(5, P::im_ear),
    off(6, P::im_ear),
    on(7, P::im_ear),
    off(8, P::im_ear), off(8, P::im_alu),
};

// The flag register stays lit for ticks 1 to 6; tick 7 sets the carry field's font back to normal.
constexpr AnimAction kFlagReg2[] = {
    on(1, P::im_flag_reg),
    off(7, P::im_flag_reg), act(7, AnimOp::carry_font_normal),
};

constexpr AnimAction kMdr1[] = {
    on(1, P::im_data_bus),
    on(2, P::im_from_db),
    off(3, P::im_from_db), on(3, P::im_mdr),
    off(4, P::im_mdr),
    on(5, P::im_mdr),
    off(6, P::im_mdr),
    on(7, P::im_mdr),
    off(8, P::im_mdr), off(8, P::im_data_bus),
};

// The source comes from slot 1, e.g. "cx" lights im_cx and then im_from_cx; at tick 3 every
// from-arrow goes out.
constexpr AnimAction kMdr2[] = {
    act(1, AnimOp::on_s),
    act(2, AnimOp::on_from_arrow_s),
    on(3, P::im_esoterikos_data), act(3, AnimOp::off_from_arrows),
    off(4, P::im_esoterikos_data), on(4, P::im_mdr),
    off(5, P::im_mdr),
    on(6, P::im_mdr),
    off(7, P::im_mdr),
    on(8, P::im_mdr),
    off(9, P::im_mdr), act(9, AnimOp::off_s),
};

// Slot 1 is the source and slot 2 the destination: with "bx" and "ax", im_bx lights, then
// im_from_ax, the internal data bus, im_to_ax, and im_ax blinks; both slots are cleared at the
// end.
constexpr AnimAction kReg2[] = {
    act(1, AnimOp::on_s),
    act(2, AnimOp::on_from_arrow_s),
    on(3, P::im_esoterikos_data), act(3, AnimOp::off_from_arrows),
    off(4, P::im_esoterikos_data), act(4, AnimOp::on_to_arrow_d),
    act(5, AnimOp::off_to_arrows), act(5, AnimOp::on_d),
    act(6, AnimOp::off_d),
    act(7, AnimOp::on_d),
    act(8, AnimOp::off_d), act(8, AnimOp::off_s),
};

// MDR into the register named by slot 1, entering through that register's to-arrow; final tick 6.
constexpr AnimAction kReg1[] = {
    on(1, P::im_mdr),
    on(2, P::im_esoterikos_data),
    off(3, P::im_esoterikos_data), act(3, AnimOp::on_to_arrow_s),
    act(4, AnimOp::off_to_arrows), act(4, AnimOp::on_s),
    act(5, AnimOp::off_s), off(5, P::im_mdr),
};

// Slot 1 names the operand, e.g. "sp" lights im_sp and then im_from_di; the ALU blinks three times
// after the operand arrives.
constexpr AnimAction kAlu2[] = {
    act(1, AnimOp::on_s),
    act(2, AnimOp::on_from_arrow_s),
    on(3, P::im_esoterikos_data), act(3, AnimOp::off_from_arrows),
    off(4, P::im_esoterikos_data), on(4, P::im_to_alu),
    off(5, P::im_to_alu), on(5, P::im_alu),
    off(6, P::im_alu),
    on(7, P::im_alu),
    off(8, P::im_alu),
    on(9, P::im_alu),
    off(10, P::im_alu), act(10, AnimOp::off_s),
};

// Slot 1 "mdr" or "adr" selects the source that lights; any other text lights neither, but the
// bus-to-ALU path still plays.
constexpr AnimAction kAlu1[] = {
    on(1, P::im_mdr, "mdr"), on(1, P::im_adr, "adr"),
    on(2, P::im_esoterikos_data),
    off(3, P::im_esoterikos_data), on(3, P::im_to_alu),
    off(4, P::im_to_alu), on(4, P::im_alu),
    off(5, P::im_alu),
    on(6, P::im_alu),
    off(7, P::im_alu), off(7, P::im_adr, "adr"), off(7, P::im_mdr, "mdr"),
};

// The three MAR sources differ only in the unit and arrow lit first.
constexpr auto kMar1 = into_mar(P::im_ip, P::im_from_ip);
constexpr auto kMar2 = into_mar(P::im_adr, P::im_from_adr);
constexpr auto kMar3 = into_mar(P::im_ear, P::im_from_ear);
constexpr auto kIr1 = mdr_into(P::im_ir1, P::im_to_ir);
constexpr auto kIr2 = mdr_into(P::im_ir2, P::im_to_ir);
constexpr auto kAdr = mdr_into(P::im_adr, P::im_to_adr);
constexpr auto kAdr2 = blink(P::im_adr);
constexpr auto kEar2 = blink(P::im_ear);
constexpr auto kAluPlus = alu_operation(P::alu_plus);
constexpr auto kAluMinus = alu_operation(P::alu_minus);
constexpr auto kAluAnd = alu_operation_kept(P::alu_and);
constexpr auto kAluOr = alu_operation_kept(P::alu_or);
constexpr auto kAluXor = alu_operation_kept(P::alu_xor);
constexpr auto kAluNot = alu_operation_kept(P::alu_not);
constexpr auto kAluShl = alu_operation_kept(P::alu_shl);
constexpr auto kAluShr = alu_operation_kept(P::alu_shr);
constexpr auto kAluRol = alu_operation_kept(P::alu_rol);
constexpr auto kAluRor = alu_operation_kept(P::alu_ror);
constexpr auto kAluMul = alu_operation_kept(P::alu_mul);
constexpr auto kAluDiv = alu_operation_kept(P::alu_div);
constexpr auto kMdr3 = field_blink(F::e_mdr);
constexpr auto kScrL = field_blink(F::e_scr_l);
constexpr auto kScrH = field_blink(F::e_scr_h);

//                                 name           final  actions     clears slot 1, slot 2
constexpr Animation kAnimations[] = {
    {"data_bus1",   5,  kDataBus1},
    {"data_bus2",   9,  kDataBus2},
    {"mar1",        11, kMar1},
    {"address_bus", 9,  kAddressBus},
    {"ip",          9,  kIp},
    {"ir1",         10, kIr1},
    {"ir2",         10, kIr2},
    {"adr",         10, kAdr},
    {"adr2",        7,  kAdr2},
    {"mar2",        11, kMar2},
    {"mar3",        11, kMar3},
    {"ear1",        9,  kEar1},
    {"ear2",        7,  kEar2},
    {"alu_plus",    12, kAluPlus,    true},
    {"alu_minus",   12, kAluMinus,   true},
    {"flag_reg2",   8,  kFlagReg2},
    {"mdr1",        9,  kMdr1},
    {"mdr2",        10, kMdr2,       true},
    {"mdr3",        8,  kMdr3},
    {"reg2",        9,  kReg2,       true, true},
    {"reg1",        6,  kReg1,       true},
    {"alu2",        11, kAlu2,       true},
    {"alu1",        8,  kAlu1,       true},
    {"scr_l",       8,  kScrL},
    {"scr_h",       8,  kScrH},
    {"alu_and",     12, kAluAnd,     true},
    {"alu_or",      12, kAluOr,      true},
    {"alu_xor",     12, kAluXor,     true},
    {"alu_not",     12, kAluNot,     true},
    {"alu_shl",     12, kAluShl,     true},
    {"alu_shr",     12, kAluShr,     true},
    {"alu_rol",     12, kAluRol,     true},
    {"alu_ror",     12, kAluRor,     true},
    {"alu_mul",     12, kAluMul,     true},
    {"alu_div",     12, kAluDiv,     true},
};

// clang-format on

// The player runs a tick's actions in table order, so each table must be sorted by tick
// and stay within its animation.
constexpr bool well_formed(const Animation& animation) {
  // last starts at 1, so an action at tick 0 or below fails, as does a tick below its predecessor
  // or past the final tick: an action at tick 12 in an animation ending at 11 fails.
  int last = 1;
  for (const AnimAction& action : animation.actions) {
    if (action.tick < last || action.tick > animation.final_tick) return false;
    last = action.tick;
  }
  return true;
}

constexpr bool all_well_formed() {
  for (const Animation& animation : kAnimations)
    if (!well_formed(animation)) return false;
  return true;
}

// One animation per name; the unlabelled table columns are final tick, actions, and whether slot 1
// and slot 2 are cleared, the last two false when omitted.
static_assert(std::size(kAnimations) == kAnimationNames.size());

// Each ALU operation's animation lights its own mark, the one whose symbol it shows.
constexpr bool lights_its_mark(const AluMark& mark) {
  // Each mark's animation id indexes the table, which names_in_id_order keeps aligned.
  const Animation& animation = kAnimations[static_cast<std::size_t>(mark.animation)];
  for (const AnimAction& action : animation.actions)
    if (action.op == AnimOp::on && action.picture == mark.picture) return true;
  return false;
}
constexpr bool every_mark_lit() {
  for (const AluMark& mark : kAluMarks)
    if (!lights_its_mark(mark)) return false;
  return true;
}
static_assert(every_mark_lit());

// An animation id is its place in the table.
constexpr bool names_in_id_order() {
  // The player turns an id into a table index, so the ith name must be the ith animation.
  for (std::size_t i = 0; i < std::size(kAnimations); ++i)
    if (kAnimations[i].name != kAnimationNames[i]) return false;
  return true;
}
static_assert(names_in_id_order());
static_assert(all_well_formed());

struct SlotPictures {
  // The name the engine writes into a slot, such as "ax".
  std::string_view slot;
  P unit;
  // Lit by on_from_arrow_s; absent for "flags", so that step lights nothing.
  std::optional<P> from_arrow;
  // Lit by the to-arrow operations; absent for "alu" and "flags".
  std::optional<P> to_arrow;
};

// Registers share their arrows in pairs; the ALU has an arrow out but none that a
// register move turns off again, so it has no to-arrow here.
constexpr SlotPictures kSlotPictures[] = {
    {"ax", P::im_ax, P::im_from_ax, P::im_to_ax},     {"bx", P::im_bx, P::im_from_ax, P::im_to_ax},
    {"cx", P::im_cx, P::im_from_cx, P::im_to_cx},     {"dx", P::im_dx, P::im_from_cx, P::im_to_cx},
    {"bp", P::im_bp, P::im_from_si, P::im_to_si},     {"si", P::im_si, P::im_from_si, P::im_to_si},
    {"sp", P::im_sp, P::im_from_di, P::im_to_di},     {"di", P::im_di, P::im_from_di, P::im_to_di},
    {"alu", P::im_alu, P::im_from_alu, std::nullopt},
    // The stack's transfers: IP in and out (CALL, RET), the flag register (PUSHF, POPF).
    {"ip", P::im_ip, P::im_from_ip_data, P::im_to_ip},
    {"flags", P::im_flag_reg, std::nullopt, std::nullopt},
};

const SlotPictures* find_slot(std::string_view slot) {
  // Exact, case-sensitive match on the first entry; an unknown name gives nullptr, which the three
  // lookups below turn into no picture.
  for (const SlotPictures& entry : kSlotPictures)
    if (entry.slot == slot) return &entry;
  return nullptr;
}

}  // namespace

std::span<const Animation> animations() { return kAnimations; }

const Animation* find_animation(std::string_view name) {
  // A linear search by exact name; names of no animation give nullptr, which start_animation plays
  // as none.
  for (const Animation& animation : kAnimations)
    if (animation.name == name) return &animation;
  return nullptr;
}

std::optional<PictureId> slot_picture(std::string_view slot) {
  const SlotPictures* entry = find_slot(slot);
  // "flags" still yields its unit, im_flag_reg, though it has no arrows.
  return entry ? std::optional(entry->unit) : std::nullopt;
}

std::optional<PictureId> from_arrow(std::string_view slot) {
  const SlotPictures* entry = find_slot(slot);
  return entry ? entry->from_arrow : std::nullopt;
}

std::optional<PictureId> to_arrow(std::string_view slot) {
  // For "alu" this is empty, so on_to_arrow_d with the ALU as destination lights no arrow.
  const SlotPictures* entry = find_slot(slot);
  return entry ? entry->to_arrow : std::nullopt;
}

}  // namespace emu

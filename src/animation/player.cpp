/*
 * Plays the datapath animations. start_animation records the animation in form.animation and its
 * name in slot 0, and resets the tick count kept in Timer1.tag. Each animation_tick raises the
 * count and runs the animation's actions scheduled for that count in table order. The animation
 * finishes on an end action or at its final tick. Slots 1 and 2 name a source and a destination
 * unit, which the slot-relative operations resolve into pictures through the lookups of sequences.
 */
#include "animation/player.h"

#include <climits>
#include <optional>

#include "animation/sequences.h"

namespace emu {
namespace {

// The slot text for no unit; alu_operation's actions compare slot 1 with "empty", so the spelling
// must match there.
constexpr std::string_view kEmpty = "empty";

void show(TForm1& form, std::optional<PictureId> picture, bool highlighted) {
  // No picture (a slot that names no unit, or a unit without that arrow) lights or darkens
  // nothing.
  if (picture) form.picture(*picture).highlighted = highlighted;
}

void perform(TForm1& form, const AnimAction& action) {
  const std::string_view s = form.anim_slots[1];
  const std::string_view d = form.anim_slots[2];
  switch (action.op) {
    case AnimOp::on:
      show(form, action.picture, true);
      break;
    case AnimOp::off:
      show(form, action.picture, false);
      break;
    case AnimOp::on_s:
      show(form, slot_picture(s), true);
      break;
    case AnimOp::off_s:
      show(form, slot_picture(s), false);
      break;
    case AnimOp::on_d:
      show(form, slot_picture(d), true);
      break;
    case AnimOp::off_d:
      show(form, slot_picture(d), false);
      break;
    case AnimOp::on_from_arrow_s:
      show(form, from_arrow(s), true);
      break;
    case AnimOp::on_to_arrow_s:
      show(form, to_arrow(s), true);
      break;
    case AnimOp::on_to_arrow_d:
      show(form, to_arrow(d), true);
      break;
    // Registers share arrows in pairs, so the player turns all from-arrows off rather than work
    // out which one was lit.
    case AnimOp::off_from_arrows:
      for (PictureId arrow : kFromArrows) show(form, arrow, false);
      break;
    case AnimOp::off_to_arrows:
      for (PictureId arrow : kToArrows) show(form, arrow, false);
      break;
    case AnimOp::red:
      form.field(action.field).background = Colour::red;
      break;
    case AnimOp::plain:
      form.field(action.field).background = Colour::normal;
      break;
    case AnimOp::carry_font_normal:
      form.field(FieldId::carry).font = Colour::normal;
      break;
    case AnimOp::end:
      break;  // handled by the caller
  }
}

void finish(TForm1& form, bool clear_slot1, bool clear_slot2) {
  // The count returns to 0, so a following start_animation sees no leftovers to clear.
  form.Timer1.tag = 0;
  form.anim_slots[0] = kEmpty;
  form.animation = AnimationId::none;
  // Slots 1 and 2 survive unless the animation asks for them to be cleared, since an end action
  // finishes with both kept.
  if (clear_slot1) form.anim_slots[1] = kEmpty;
  if (clear_slot2) form.anim_slots[2] = kEmpty;
  form.Timer1.set_enabled(false);
}

// A cut animation may have left pictures lit or a field red; the next one starts
// from a clean datapath so that only its own path blinks.
void clear_leftovers(TForm1& form) {
  for (Picture& picture : form.pictures) picture.highlighted = false;
  for (FieldId id : {FieldId::e_mdr, FieldId::e_scr_l, FieldId::e_scr_h})
    form.field(id).background = Colour::normal;
}

}  // namespace

void start_animation(TForm1& form, AnimationId animation) {
  form.anim_slots[0] = animation_name(animation);
  form.animation = animation;
  // A nonzero count means an animation has ticked since the last reset without finishing, so it is
  // being cut and its lit pictures must go out.
  if (form.Timer1.tag != 0) clear_leftovers(form);
  form.Timer1.tag = 0;
}

void start_animation(TForm1& form, std::string_view name) {
  const Animation* animation = find_animation(name);
  // A name of no animation plays none; slot 0 is then overwritten with the caller's own text, so
  // it shows the name even when nothing plays.
  start_animation(form, animation ? animation_id(animation->name) : AnimationId::none);
  form.anim_slots[0] = name;
}

void stop_animation(TForm1& form) {
  clear_leftovers(form);
  finish(form, true, true);
}

void animation_tick(Machine& machine) { animation_tick(machine.form1); }

void animation_tick(TForm1& form) {
  int& count = form.Timer1.tag;
  // The count is raised before the actions are read, so the first tick after a start sees 1, the
  // earliest tick any action uses; it stops at INT_MAX instead of overflowing.
  if (count < 0) count = 0;
  if (count < INT_MAX) ++count;

  // With no animation the count still grows, but nothing changes.
  if (form.animation == AnimationId::none) return;
  // The id indexes the table directly; sequences asserts that ids and table order agree.
  const Animation* animation = &animations()[static_cast<std::size_t>(form.animation)];

  for (const AnimAction& action : animation->actions) {
    if (action.tick != count) continue;
    // A condition on slot 1 must match it exactly; an empty condition always applies.
    if (!action.when_slot1.empty() && form.anim_slots[1] != action.when_slot1) continue;
    // An end action returns at once, so the tick's later actions are skipped and both slots kept:
    // alu_plus with slot 1 "empty" ends at tick 7, while with "flag_reg" it lights the flag
    // register and runs to tick 12.
    if (action.op == AnimOp::end) return finish(form, false, false);
    perform(form, action);
  }
  // Past the final tick (a count left over from elsewhere) the animation ends at once
  // rather than never.
  if (count >= animation->final_tick)
    finish(form, animation->clears_slot1, animation->clears_slot2);
}

}  // namespace emu

#pragma once
// The animations as data: for each, the actions of its ticks and its final tick.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "machine/fields.h"
#include "machine/pictures.h"

namespace emu {

// S is the picture that slot 1 selects, D the one slot 2 selects ("ax" ... "di", "alu").
enum class AnimOp : std::uint8_t {
  on,   // highlight `picture`
  off,  // back to its normal look
  on_s,
  off_s,
  on_d,
  off_d,
  on_from_arrow_s,  // the arrow from S to the internal data bus
  off_from_arrows,  // every arrow onto the internal data bus
  on_to_arrow_s,    // the arrow from the internal data bus into S
  on_to_arrow_d,
  off_to_arrows,  // the arrows into the registers and IP
  red,            // background of `field`
  plain,
  carry_font_normal,
  end,  // the animation ends at this tick; slots 1 and 2 stay
};

struct AnimAction {
  int tick = 0;
  AnimOp op = AnimOp::on;
  PictureId picture = PictureId::im_ax;
  FieldId field = FieldId::e_mdr;
  std::string_view when_slot1;  // the action runs only while slot 1 holds this text; empty: always
};

struct Animation {
  std::string_view name;
  int final_tick = 0;
  std::span<const AnimAction> actions;  // in tick order, and in order within a tick
  bool clears_slot1 = false;            // the final tick sets slot 1 (and 2) to "empty"
  bool clears_slot2 = false;
};

// The animations in the order the player compares their names.
std::span<const Animation> animations();

// The animation that slot 0's text names, or nullptr.
const Animation* find_animation(std::string_view name);

// Pictures chosen by a slot text; nullopt where the text selects none.
std::optional<PictureId> slot_picture(std::string_view slot);
std::optional<PictureId> from_arrow(std::string_view slot);
std::optional<PictureId> to_arrow(std::string_view slot);

inline constexpr PictureId kFromArrows[] = {PictureId::im_from_ax,  PictureId::im_from_cx,
                                            PictureId::im_from_si,  PictureId::im_from_di,
                                            PictureId::im_from_alu, PictureId::im_from_ip_data};
inline constexpr PictureId kToArrows[] = {PictureId::im_to_ax, PictureId::im_to_cx,
                                          PictureId::im_to_si, PictureId::im_to_di,
                                          PictureId::im_to_ip};

}  // namespace emu

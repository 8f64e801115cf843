/*
 * One X-macro list names every swappable picture once and is expanded twice, into the PictureId
 * enumerators and into a table of their names in the same order, so an id's number is its index
 * into kPictureNames. picture_name reads that table directly and picture_by_name searches it the
 * other way.
 */
#pragma once
// The pictures of the main window whose drawing the animation player swaps.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace emu {

// clang-format off
#define EMU_PICTURES(X)                                                                   \
  X(im_ax) X(im_bx) X(im_cx) X(im_dx) X(im_bp) X(im_si) X(im_sp) X(im_di)                 \
  X(im_es) X(im_cs) X(im_ss) X(im_ds) X(im_ear) X(im_alu) X(alu_plus) X(alu_minus)        \
  X(im_flag_reg) X(im_adr) X(im_ip) X(im_ir1) X(im_ir2) X(im_mar) X(im_mdr)               \
  X(im_adr_bus) X(im_data_bus) X(im_esoterikos_addr) X(im_esoterikos_data) X(im_from_ip)  \
  X(im_to_ax) X(im_from_ax) X(im_to_cx) X(im_from_cx) X(im_to_alu) X(im_from_alu)         \
  X(im_to_si) X(im_from_si) X(im_to_di) X(im_from_di) X(im_to_cs) X(im_from_cs)           \
  X(im_to_ds) X(im_from_ds) X(im_to_ear) X(im_from_ear) X(im_to_adr) X(im_from_adr)       \
  X(im_to_ir) X(im_to_ip) X(im_to_mar) X(im_to_ab) X(im_to_db) X(im_from_db)             \
  X(im_from_ip_data)                                                                      \
  X(alu_and) X(alu_or) X(alu_xor) X(alu_not) X(alu_shl) X(alu_shr) X(alu_rol) X(alu_ror)  \
  X(alu_mul) X(alu_div)
// clang-format on

enum class PictureId {
// Each expansion yields one enumerator, numbered from 0 in list order.
#define EMU_ENUM(name) name,
  EMU_PICTURES(EMU_ENUM)
#undef EMU_ENUM
};

// The order matches PictureId only because both come from the same list.
inline constexpr std::array kPictureNames = {
#define EMU_NAME(name) std::string_view(#name),
    EMU_PICTURES(EMU_NAME)
#undef EMU_NAME
};

// Derived from the table, so it follows any change to the list.
inline constexpr std::size_t kPictureCount = kPictureNames.size();

// No range check: id must be one of the listed enumerators.
constexpr std::string_view picture_name(PictureId id) {
  return kPictureNames[static_cast<std::size_t>(id)];
}
std::optional<PictureId> picture_by_name(std::string_view name);

}  // namespace emu

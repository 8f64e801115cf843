/*
 * Maps each PictureId to the two bitmap file names of its normal and highlighted looks. kFiles
 * lists them in readable order, and kFileIndex, built at compile time, turns that list into an
 * array indexed by id. picture_file reads only the index, so a lookup costs no search.
 */
#include "animation/picture_files.h"

#include <array>

namespace emu {
namespace {

// One row of the list; different ids may name the same files, as the shared arrow drawings do.
struct PictureFiles {
  PictureId id;
  // Shown when the picture is not highlighted; for the ALU marks this is the "_inactive" drawing.
  std::string_view normal;
  // Shown when highlighted; for most units the "_II" drawing, for the ALU marks the "_active" one.
  std::string_view highlighted;
};

using enum PictureId;

// clang-format off
constexpr PictureFiles kFiles[] = {
    {im_data_bus,        "DataBus.BMP",             "DataBus_II.BMP"},
    {im_adr_bus,         "AddressBus.BMP",          "AddressBus_II.BMP"},
    {im_esoterikos_data, "esoterikos_data.BMP",     "esoterikos_data_II.BMP"},
    {im_esoterikos_addr, "esoterikos_address.BMP",  "esoterikos_address_II.BMP"},
    {im_mdr,             "MDRscr.BMP",              "MDRscr_II.BMP"},
    {im_mar,             "MAR.BMP",                 "MAR_II.BMP"},
    {im_ip,              "IP.BMP",                  "IP_II.BMP"},
    {im_ir1,             "IR1.BMP",                 "IR1_II.BMP"},
    {im_ir2,             "IR2.BMP",                 "IR2_II.BMP"},
    {im_adr,             "ADR.BMP",                 "ADR_II.BMP"},
    {im_ear,             "ear.BMP",                 "ear_II.BMP"},
    {im_alu,             "alu.BMP",                 "alu_II.BMP"},
    {alu_plus,           "alu_plus_inactive.BMP",   "alu_plus_active.BMP"},
    {alu_minus,          "alu_minus_inactive.BMP",  "alu_minus_active.BMP"},
    {alu_and,            "alu_and_inactive.BMP",    "alu_and_active.BMP"},
    {alu_or,             "alu_or_inactive.BMP",     "alu_or_active.BMP"},
    {alu_xor,            "alu_xor_inactive.BMP",    "alu_xor_active.BMP"},
    {alu_not,            "alu_not_inactive.BMP",    "alu_not_active.BMP"},
    {alu_shl,            "alu_shl_inactive.BMP",    "alu_shl_active.BMP"},
    {alu_shr,            "alu_shr_inactive.BMP",    "alu_shr_active.BMP"},
    {alu_rol,            "alu_rol_inactive.BMP",    "alu_rol_active.BMP"},
    {alu_ror,            "alu_ror_inactive.BMP",    "alu_ror_active.BMP"},
    {alu_mul,            "alu_mul_inactive.BMP",    "alu_mul_active.BMP"},
    {alu_div,            "alu_div_inactive.BMP",    "alu_div_active.BMP"},
    {im_flag_reg,        "flag_reg.BMP",            "flag_reg_II.BMP"},
    {im_ax,              "AX.BMP",                  "AX_II.BMP"},
    {im_bx,              "BX.BMP",                  "BX_II.BMP"},
    {im_cx,              "CX.BMP",                  "CX_II.BMP"},
    {im_dx,              "DX.BMP",                  "DX_II.BMP"},
    {im_bp,              "BP.BMP",                  "BP_II.BMP"},
    {im_si,              "SI.BMP",                  "SI_II.BMP"},
    {im_sp,              "SP.BMP",                  "SP_II.BMP"},
    {im_di,              "DI.BMP",                  "DI_II.BMP"},
    {im_to_db,           "to_db.BMP",               "to_db_II.BMP"},
    {im_from_db,         "from_db.BMP",             "from_db_II.BMP"},
    {im_from_ip,         "from_ip.BMP",             "from_ip_II.BMP"},
    {im_to_ip,           "to_ip.BMP",               "to_ip_II.BMP"},
    {im_to_mar,          "to_mar.BMP",              "to_mar_II.BMP"},
    {im_to_ab,           "to_ab.BMP",               "to_ab_II.BMP"},
    {im_to_ir,           "to_ir.BMP",               "to_ir_II.BMP"},
    {im_to_adr,          "to_adr.BMP",              "to_adr_II.BMP"},
    {im_from_adr,        "from_adr.BMP",            "from_adr_II.BMP"},
    // The arrows into and out of EAR share one drawing, as do the register arrows.
    {im_to_ear,          "to_ear.BMP",              "to_ear_II.BMP"},
    {im_from_ear,        "to_ear.BMP",              "to_ear_II.BMP"},
    {im_from_ax,         "from_AX.BMP",             "from_AX_II.BMP"},
    {im_from_cx,         "from_AX.BMP",             "from_AX_II.BMP"},
    {im_from_si,         "from_AX.BMP",             "from_AX_II.BMP"},
    {im_from_di,         "from_AX.BMP",             "from_AX_II.BMP"},
    {im_from_alu,        "from_AX.BMP",             "from_AX_II.BMP"},
    {im_from_ip_data,    "from_AX.BMP",             "from_AX_II.BMP"},
    {im_to_ax,           "to_AX.BMP",               "to_AX_II.BMP"},
    {im_to_cx,           "to_AX.BMP",               "to_AX_II.BMP"},
    {im_to_si,           "to_AX.BMP",               "to_AX_II.BMP"},
    {im_to_di,           "to_AX.BMP",               "to_AX_II.BMP"},
    {im_to_alu,          "to_AX.BMP",               "to_AX_II.BMP"},
};
// clang-format on

constexpr auto kFileIndex = [] {
  // The index starts value-initialized, so an id missing from the list stays null; an id listed
  // twice keeps its later row, since the loop overwrites. An id at or above kPictureCount would
  // write past the array during constant evaluation, which is a compile error.
  std::array<const PictureFiles*, kPictureCount> index{};
  for (const PictureFiles& files : kFiles) index[static_cast<std::size_t>(files.id)] = &files;
  return index;
}();

}  // namespace

std::string_view picture_file(PictureId id, bool highlighted) {
  const auto i = static_cast<std::size_t>(id);
  // The range test comes first, so an id cast from any larger number reads no entry; both that
  // case and an unlisted id give an empty view.
  if (i >= kPictureCount || kFileIndex[i] == nullptr) return {};
  // e.g. im_mar gives "MAR.BMP" normally and "MAR_II.BMP" when highlighted.
  return highlighted ? kFileIndex[i]->highlighted : kFileIndex[i]->normal;
}

}  // namespace emu

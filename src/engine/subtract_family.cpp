// SUB_1 ... SUB_9: SUB, SBB and CMP. The three share every step; they differ in the
// bytes shown at fetch, in the borrow of SBB and in CMP, which ends at its ALU step
// without writing a result.

#include "engine/alu_steps.h"
#include "engine/arithmetic_codes.h"
#include "engine/arithmetic_shapes.h"
#include "engine/encoders.h"
#include "engine/families.h"
#include "engine/step_context.h"

namespace emu {

namespace {

using namespace arithmetic;

template <int N>
std::string_view opcode(const StepContext& ctx, const Step&) {
  return subtract_opcode(N, ctx.row);
}

template <int N>
std::string_view memory_modrm(const StepContext& ctx, const Step&) {
  return memory_operand_modrm(N, ctx.row);
}

template <int N>
std::string_view group_modrm(const StepContext& ctx, const Step&) {
  return subtract_group_modrm(N, ctx.row);
}

std::string_view pair16_modrm(const StepContext& ctx, const Step&) {
  return encode_modrm_reg16(ctx.column(c1), ctx.column(c3));
}

std::string_view pair8_modrm(const StepContext& ctx, const Step&) {
  return encode_modrm_reg8(ctx.column(c1), ctx.column(c3));
}

// clang-format off
constexpr auto kSub1 = register_memory_byte({opcode<1>, memory_modrm<1>, subtract_alu_byte, subtract_writeback});
constexpr auto kSub2 = register_memory_word({opcode<2>, memory_modrm<2>, subtract_alu_word, subtract_writeback});
constexpr auto kSub3 = memory_register_word({opcode<3>, memory_modrm<3>, subtract_alu_word, nullptr});
constexpr auto kSub4 = register_pair({opcode<4>, pair16_modrm, subtract_alu_word, subtract_writeback});
constexpr auto kSub5 = memory_immediate({opcode<5>, group_modrm<5>, subtract_alu_sized, nullptr}, 56);
constexpr auto kSub6 = register_immediate_word({opcode<6>, group_modrm<6>, subtract_alu_word, subtract_writeback});
constexpr auto kSub7 = memory_register_byte({opcode<7>, memory_modrm<7>, subtract_alu_byte, nullptr}, alu_low_to_mdr);
constexpr auto kSub8 = register_pair({opcode<8>, pair8_modrm, subtract_alu_byte, subtract_writeback});
constexpr auto kSub9 = register_immediate_byte({opcode<9>, group_modrm<9>, subtract_alu_byte, subtract_writeback});
// clang-format on

static_assert(well_formed(kSub1) && last_step(kSub1) == 36);
static_assert(well_formed(kSub2) && last_step(kSub2) == 45);
static_assert(well_formed(kSub3) && last_step(kSub3) == 62);
static_assert(well_formed(kSub4) && last_step(kSub4) == 16);
static_assert(well_formed(kSub5) && last_step(kSub5) == 74);
static_assert(well_formed(kSub6) && last_step(kSub6) == 28);
static_assert(well_formed(kSub7) && last_step(kSub7) == 37);
static_assert(well_formed(kSub8) && last_step(kSub8) == 16);
static_assert(well_formed(kSub9) && last_step(kSub9) == 21);

}  // namespace

NineClasses subtract_family_tables() {
  return {kSub1, kSub2, kSub3, kSub4, kSub5, kSub6, kSub7, kSub8, kSub9};
}

}  // namespace emu

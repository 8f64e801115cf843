// ADD_1 ... ADD_9: ADD and ADC. The two share every step; they differ in the bytes
// shown at fetch and in the carry that ADC adds.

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
  return add_opcode(N, ctx.row);
}

template <int N>
std::string_view memory_modrm(const StepContext& ctx, const Step&) {
  return memory_operand_modrm(N, ctx.row);
}

template <int N>
std::string_view group_modrm(const StepContext& ctx, const Step&) {
  return add_group_modrm(N, ctx.row);
}

std::string_view pair16_modrm(const StepContext& ctx, const Step&) {
  return encode_modrm_reg16(ctx.column(c1), ctx.column(c3));
}

std::string_view pair8_modrm(const StepContext& ctx, const Step&) {
  return encode_modrm_reg8(ctx.column(c1), ctx.column(c3));
}

// clang-format off
constexpr auto kAdd1 = register_memory_byte({opcode<1>, memory_modrm<1>, add_alu_byte, add_writeback});
constexpr auto kAdd2 = register_memory_word({opcode<2>, memory_modrm<2>, add_alu_word, add_writeback});
constexpr auto kAdd3 = memory_register_word({opcode<3>, memory_modrm<3>, add_alu_word, nullptr});
constexpr auto kAdd4 = register_pair({opcode<4>, pair16_modrm, add_alu_word, add_writeback});
// A byte sum has two digits: it reaches e_mdr as characters 1-2 of alu_out, at step 58.
constexpr auto kAdd5 = memory_immediate({opcode<5>, group_modrm<5>, add_alu_sized, nullptr}, 58);
constexpr auto kAdd6 = register_immediate_word({opcode<6>, group_modrm<6>, add_alu_word, add_writeback});
constexpr auto kAdd7 = memory_register_byte({opcode<7>, memory_modrm<7>, add_alu_byte, nullptr}, alu_whole_to_mdr);
constexpr auto kAdd8 = register_pair({opcode<8>, pair8_modrm, add_alu_byte, add_writeback});
constexpr auto kAdd9 = register_immediate_byte({opcode<9>, group_modrm<9>, add_alu_byte, add_writeback});
// clang-format on

static_assert(well_formed(kAdd1) && last_step(kAdd1) == 36);
static_assert(well_formed(kAdd2) && last_step(kAdd2) == 45);
static_assert(well_formed(kAdd3) && last_step(kAdd3) == 62);
static_assert(well_formed(kAdd4) && last_step(kAdd4) == 16);
static_assert(well_formed(kAdd5) && last_step(kAdd5) == 74);
static_assert(well_formed(kAdd6) && last_step(kAdd6) == 28);
static_assert(well_formed(kAdd7) && last_step(kAdd7) == 37);
static_assert(well_formed(kAdd8) && last_step(kAdd8) == 16);
static_assert(well_formed(kAdd9) && last_step(kAdd9) == 21);

}  // namespace

NineClasses add_family_tables() {
  return {kAdd1, kAdd2, kAdd3, kAdd4, kAdd5, kAdd6, kAdd7, kAdd8, kAdd9};
}

}  // namespace emu

// AND_1 ... AND_9 (AND, OR and XOR) and TEST_1 ... TEST_9: the step tables of ADD, with a
// logic ALU step. CF and OF are cleared, SF ZF PF follow the result, AF is left as it was.
// TEST ends at its ALU step, as CMP does, without writing a result.

#include "engine/alu.h"
#include "engine/alu_operations.h"
#include "engine/alu_steps.h"
#include "engine/arithmetic_shapes.h"
#include "engine/families.h"
#include "engine/flag_writes.h"
#include "machine/hex.h"

namespace emu {

namespace {

using arithmetic::FamilySteps;

std::uint32_t logic_operation(std::string_view mnemonic, std::uint32_t a, std::uint32_t b) {
  if (mnemonic == "OR") return a | b;
  if (mnemonic == "XOR") return a ^ b;
  return a & b;  // AND and TEST
}

void logic_alu_step(StepContext& ctx, Width width) {
  const bool word = width == Width::word;
  const std::uint32_t mask = word ? 0xFFFFu : 0xFFu;
  const auto a = static_cast<std::uint32_t>(ctx.value(F::alu_in1)) & mask;
  const auto b = static_cast<std::uint32_t>(ctx.value(F::alu_in2)) & mask;
  const std::string& mnemonic = ctx.column(Column::mnemonic);
  const std::uint32_t r = logic_operation(mnemonic, a, b);
  const std::string text = hex4(r);
  show_partial_result(ctx, word ? std::string_view(text) : low_chars(text),
                      {{F::carry, false},
                       {F::overflow, false},
                       {F::zero, r == 0},
                       {F::sign, sign_of(r, word)},
                       {F::parity, even_parity(r)}});
  animate(ctx, alu_animation(mnemonic));
  if (mnemonic == "TEST") {
    clear_flag_marks(ctx);
    instr_end(ctx);
  }
}

void logic_alu_byte(StepContext& ctx, const Step&) { logic_alu_step(ctx, Width::byte); }
void logic_alu_word(StepContext& ctx, const Step&) { logic_alu_step(ctx, Width::word); }
void logic_alu_sized(StepContext& ctx, const Step&) {
  logic_alu_step(ctx, width_of_prefix(ctx));
}

// A byte result has two digits, as a sum's: it reaches e_mdr whole, at step 58.
// clang-format off
//                           ALU: byte       word            size prefix      ALU kind              write-back     byte result       at
constexpr FamilySteps kLogic{logic_alu_byte, logic_alu_word, logic_alu_sized, StepKind::alu_logic,  add_writeback, alu_whole_to_mdr, 58};
// clang-format on

}  // namespace

NineClasses logic_family_tables() { return arithmetic::family_tables<kLogic>(); }

}  // namespace emu

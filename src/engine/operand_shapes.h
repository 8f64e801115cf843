#pragma once
// The step tables' shared parts for the one-operand classes (NOT, NEG, the shifts and
// rotates, MUL, DIV): a sized memory operand read into the ALU, and the ALU's result
// written back to it. Both are built from the common runs.

#include <array>

#include "engine/arithmetic_shapes.h"

namespace emu::unary {

using enum Column;
using K = StepKind;

// s.to := e_scr_l (a byte) or e_scr_h e_scr_l (a word); slot 1 "mdr".
void scratch_operand_to_alu(StepContext& ctx, const Step& s);
// e_mdr := the low byte of alu_out, at the width of the size prefix; slot 1 "alu".
void result_low_to_mdr(StepContext& ctx, const Step& s);
// The low byte's write: a byte's last step, then the instruction ends.
void write_low_byte(StepContext& ctx, const Step& s);

// clang-format off

// Steps 1-41: the operand of a sized memory form into `to` of the ALU at step 41. A byte
// goes from step 33 to 41.
constexpr auto memory_operand_read(FieldId to) {
  Step load = step(41, scratch_operand_to_alu, "alu1").guard().is(K::alu_from_scr);
  load.to = to;
  return join(
      arithmetic::memory_fetch(op1),                                  // 1-24
      ea_calc(25, base1),                                             // 25-29, direct: 30 next
      mem_read(30, {.guarded = {30}}),                                // low or only byte
      move(33, F::e_mdr, F::e_scr_l, "scr_l").when(byte_sized).next(41)
          .is(K::data_to_scr),
      arithmetic::high_byte_address(34, base1),                       // 34-36
      mem_read(37, {.guarded = {37}}),                                // high byte
      move(40, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      load);
}

// Steps k to k+18: alu_out back to the sized memory operand, low byte first; the address
// is formed again, since reading the high byte moved it on. A byte ends at k+12.
constexpr auto memory_result_write(int k) {
  return join(
      step(k, result_low_to_mdr, "mdr2").is(K::mdr_from_alu),
      move(k + 1, F::e_mdr, F::e_scr_l, "scr_l").when(byte_sized).next(k + 4)
          .is(K::data_to_scr),
      step(k + 2, alu_high_to_mdr, "mdr2").is(K::mdr_from_alu),
      move(k + 3, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      arithmetic::write_address(k + 4, base1, clear_then_address_again,  // k+4 .. k+9
                                {.guarded = {k + 4}}),
      mem_write(k + 10, F::e_scr_l, {.guarded = {k + 10}, .last_action = write_low_byte}),
      arithmetic::high_byte_address(k + 13, base1),                   // k+13 .. k+15
      mem_write(k + 16, F::e_scr_h, {.guarded = {k + 16}, .ends = k + 18,
                                     .last_action = write_memory_last}));
}

// clang-format on

}  // namespace emu::unary

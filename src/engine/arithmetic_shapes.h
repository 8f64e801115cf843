#pragma once
// The step tables of the subtraction and addition classes. Both families run the same
// steps for each operand form; they differ in the bytes shown at fetch, the ALU step and
// the write-back, which the family passes in. Numbers and paths are the classes' own.

#include <array>

#include "engine/arithmetic_actions.h"
#include "engine/runs.h"

namespace emu::arithmetic {

using enum Column;
using K = StepKind;

// What a family puts into one shared table.
struct Parts {
  StepAction alu;        // byte or word as the class works
  StepKind alu_kind;     // what the ALU step does
  StepAction writeback;  // into the register of column 1, the last step
};

// `to` := e_mdr; slot 1 "mdr".
constexpr Step mdr_to(int number, FieldId to, StepAction action = move_to_alu) {
  Step s = step(number, action, "alu1").is(K::alu_from_mdr);
  s.from = F::e_mdr;
  s.to = to;
  return s;
}

// `to` := e_scr_h e_scr_l; slot 1 "mdr".
constexpr Step scratch_to(int number, FieldId to, StepAction action = scratch_to_alu) {
  Step s = step(number, action, "alu1").is(K::alu_from_scr);
  s.to = to;
  return s;
}

constexpr Step load_register(int number, Column column, FieldId input, StepAction action) {
  Step s = step(number, action, "alu2").on(column).is(K::alu_from_register);
  s.to = input;
  return s;
}

// An operand of a sized memory form into `to` of the ALU: from MDR (a byte) or from SCR.
constexpr Step operand_to_alu(int number, StepAction action, FieldId to) {
  Step s = step(number, action, "alu1").when(byte_sized).is(K::alu_from_mdr, K::alu_from_scr);
  s.to = to;
  return s;
}

// clang-format off

// The address of a word's high byte into e_mar: k increments e_ear ("ear2") or the latch
// ("adr2"); with a base k+1 moves e_ear into e_mar, without one k+2 moves the latch; both
// go on at k+3. (The MOV classes number the two moves the other way: next_byte_address.)
constexpr std::array<Step, 3> high_byte_address(int k, Column base_column) {
  return {
      step(k, next_address_first).on(base_column).when(no_base).next(k + 2)
          .is(K::adr_increment, K::ear_increment),
      move(k + 1, F::e_ear, F::e_mar, "mar3").next(k + 3).is(K::mar_from_ear),
      step(k + 2, latch_to_mar, "mar2").guard().is(K::mar_from_adr)};
}

// The memory operand's address formed again for a write after the read moved it on: `first`
// reloads the latch (no base, then k+5 moves it into e_mar) or starts the sum in the ALU;
// k+1 to k+4 add the base and move the sum into e_mar; both go on at k+6.
constexpr std::array<Step, 6> write_address(int k, Column base_column, StepAction first,
                                            const RunOptions& o = {}) {
  return place(std::array{
      step(k, first).on(base_column).when(no_base).next(k + 5).is(K::adr_again, K::alu_from_adr),
      step(k + 1, load_base, "alu2").on(base_column).is(K::alu_from_base),
      step(k + 2, add_address, "alu_plus").is(K::address_add),
      move(k + 3, F::alu_out, F::e_ear, "ear1").is(K::ear_from_alu),
      move(k + 4, F::e_ear,   F::e_mar, "mar3").next(k + 6).is(K::mar_from_ear),
      step(k + 5, latch_to_mar, "mar2").guard().is(K::mar_from_adr)}, o);
}

// r16,r16 and r8,r8: 16 steps; a CMP ends at 15. A byte register takes the low byte.
constexpr auto register_pair(Parts p, StepKind result = K::register_from_alu) {
  return join(
      opcode_fetch(),                                                 // 1-6
      modrm_fetch(),                                                  // 7-12
      alu_operand_load(13, op1, F::alu_in1),
      alu_operand_load(14, op2, F::alu_in2),
      step(15, p.alu).is(p.alu_kind),
      step(16, p.writeback).end().is(result));
}

// The accumulator has no addressing byte: its immediate forms go from step 6 to 13.
constexpr RunOptions kAccumulatorSkipsModrm{.branch = {.at = 6, .when = short_form, .next = 13}};

// r8,imm8: 21 steps.
constexpr auto register_immediate_byte(Parts p) {
  return join(
      opcode_fetch(kAccumulatorSkipsModrm),                           // 1-6
      modrm_fetch(),                                                  // 7-12
      fetch_address(13, {.guarded = {13}}),                           // 13-15
      show(16, column_low).on(op2).is(K::fetch_byte),
      move(17, F::e_db, F::e_mdr, "mdr1").is(K::fetch_mdr),
      alu_operand_load(18, op1, F::alu_in1),
      mdr_to(19, F::alu_in2),
      step(20, p.alu).is(p.alu_kind),
      step(21, p.writeback).end().is(K::register_from_alu_low));
}

// r16,imm16: 28 steps.
constexpr auto register_immediate_word(Parts p) {
  return join(
      opcode_fetch(kAccumulatorSkipsModrm),                           // 1-6
      modrm_fetch(),                                                  // 7-12
      imm_fetch_word(13, op2, {.guarded = {13}}),                     // 13-24
      alu_operand_load(25, op1, F::alu_in1),
      scratch_to(26, F::alu_in2),
      step(27, p.alu).is(p.alu_kind),
      step(28, p.writeback).end().is(K::register_from_alu));
}

// Steps 1-24 of a memory operand: opcode, addressing byte, the address of `column`.
constexpr auto memory_fetch(Column address_column) {
  return join(opcode_fetch(), modrm_fetch(), disp_fetch(13, address_column));
}

// r8,mem: 36 steps, 32 with a direct address.
constexpr auto register_memory_byte(Parts p) {
  return join(
      memory_fetch(op2),                                              // 1-24
      ea_calc(25, base2),                                             // 25-29, direct: 30 next
      mem_read(30, {.guarded = {30}}),                                // 30-32
      load_register(33, op1, F::alu_in1, clear_then_load_register),
      mdr_to(34, F::alu_in2),
      step(35, p.alu).is(p.alu_kind),
      step(36, p.writeback).end().is(K::register_from_alu_low));
}

// r16,mem: 45 steps; a direct address goes from 25 to 30 in one call.
constexpr auto register_memory_word(Parts p) {
  return join(
      memory_fetch(op2),                                              // 1-24
      ea_calc(25, base2, {.branch = {.at = 29, .next = 31}},          // 25-29, direct: 30 now
              PresetKind::now),
      step(30, latch_to_mar, "mar2").is(K::mar_from_adr),
      mem_read(31, {.guarded = {31}}),                                // low byte
      move(34, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
      high_byte_address(35, base2),                                   // 35-37
      mem_read(38, {.guarded = {38}}),                                // high byte
      move(41, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      load_register(42, op1, F::alu_in1, clear_then_load_register),
      scratch_to(43, F::alu_in2),
      step(44, p.alu).is(p.alu_kind),
      step(45, p.writeback).end().is(K::register_from_alu));
}

// mem,r8: 37 steps, 33 direct. The result goes back to the cell still in e_mar.
constexpr auto memory_register_byte(Parts p, StepAction result_to_mdr) {
  return join(
      memory_fetch(op1),                                              // 1-24
      ea_calc(25, base1),                                             // 25-29, direct: 30 next
      mem_read(30, {.guarded = {30}}),                                // 30-32
      mdr_to(33, F::alu_in1, clear_then_move_to_alu),
      alu_operand_load(34, op2, F::alu_in2),
      step(35, p.alu).is(p.alu_kind),
      step(36, result_to_mdr, "mdr2").guard().is(K::mdr_from_alu),
      step(37, write_memory_last, "data_bus2").end().is(K::memory_write));
}

// mem,r16: 62 steps. The address is formed again for the write (48-53), since reading
// the high byte moved it on.
constexpr auto memory_register_word(Parts p) {
  return join(
      memory_fetch(op1),                                              // 1-24
      ea_calc(25, base1),                                             // 25-29, direct: 30 next
      mem_read(30, {.guarded = {30}}),                                // low byte
      move(33, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
      step(34, next_address_first).on(base1).when(has_base).next(35).otherwise_next(36)
          .is(K::ear_increment, K::adr_increment),
      move(35, F::e_ear, F::e_mar, "mar3").guard().next(37).is(K::mar_from_ear),
      step(36, latch_to_mar, "mar2").guard().is(K::mar_from_adr),
      mem_read(37, {.guarded = {37}}),                                // high byte
      move(40, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      scratch_to(41, F::alu_in1, clear_then_scratch_to_alu),
      alu_operand_load(42, op2, F::alu_in2),
      step(43, p.alu).is(p.alu_kind),
      step(44, alu_low_to_mdr, "mdr2").is(K::mdr_from_alu),
      move(45, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
      step(46, alu_high_to_mdr_then_clear, "mdr2").is(K::mdr_from_alu),
      move(47, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      write_address(48, base1, address_again),                        // 48-53
      mem_write(54, F::e_scr_l, {.guarded = {54}}),                   // 54-56
      high_byte_address(57, base1),                                   // 57-59
      mem_write(60, F::e_scr_h, {.guarded = {60}, .ends = 62,         // 60-62
                                 .last_action = write_memory_last}));
}

// BY/WO mem,imm: 74 steps. A byte skips the second immediate byte, the second memory
// byte and the second address; its result goes from e_mdr straight back to the cell in
// e_mar. `byte_result_step` is the step after which a byte result waits in e_mdr.
constexpr auto memory_immediate(Parts p, int byte_result_step) {
  return place(join(
      memory_fetch(op1),                                              // 1-24
      fetch_address(25),                                              // 25-27
      show(28, first_immediate_byte).on(op2).is(K::fetch_byte),
      move(29, F::e_db, F::e_mdr, "mdr1").when(byte_sized).next(37).is(K::fetch_mdr),
      move(30, F::e_mdr, F::e_scr_l, "scr_l").guard().is(K::immediate_byte),
      fetch_address(31),                                              // 31-33
      show(34, column_high).on(op2).is(K::fetch_byte),
      move(35, F::e_db, F::e_mdr, "mdr1").guard().is(K::fetch_mdr),
      move(36, F::e_mdr, F::e_scr_h, "scr_h").is(K::immediate_byte),
      ea_calc(37, base1, {.guarded = {37}}),                          // 37-41, direct: 42 next
      move(42, F::e_mar, F::e_ab, "address_bus").guard().is(K::memory_address_bus),
      step(43, read_memory, "data_bus1").is(K::memory_read),          // low or only byte
      operand_to_alu(44, immediate_to_alu, F::alu_in2),
      move(45, F::e_db, F::e_mdr, "mdr1").when(byte_sized).next(54).is(K::memory_mdr),
      move(46, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
      high_byte_address(47, base1),                                   // 47-49
      move(50, F::e_mar, F::e_ab, "address_bus").guard().is(K::memory_address_bus),
      step(51, read_memory, "data_bus1").is(K::memory_read),          // high byte
      move(52, F::e_db, F::e_mdr, "mdr1").is(K::memory_mdr),
      move(53, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      operand_to_alu(54, memory_operand_to_alu, F::alu_in1).guard(),
      step(55, p.alu).is(p.alu_kind),
      step(56, alu_low_to_mdr, "mdr2").guard().is(K::mdr_from_alu),
      move(57, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
      step(58, alu_high_to_mdr, "mdr2").is(K::mdr_from_alu),
      move(59, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr),
      write_address(60, base1, clear_then_address_again, {.guarded = {60}}),  // 60-65
      mem_write(66, F::e_scr_l, {.guarded = {66}}),                   // 66-68
      high_byte_address(69, base1),                                   // 69-71
      move(72, F::e_mar, F::e_ab, "address_bus").guard().is(K::memory_address_bus),
      move(73, F::e_scr_h, F::e_mdr, "mdr3").is(K::mdr_from_scr),
      step(74, write_memory_last, "data_bus2").guard().end().is(K::memory_write)),
    // A byte result goes from e_mdr straight to the last write.
    {.branch = {.at = byte_result_step, .when = byte_sized, .next = 74}});
}

// clang-format on

// What a family brings to its nine tables: its ALU steps and its register write-back.
struct FamilySteps {
  StepAction alu_byte;
  StepAction alu_word;
  StepAction alu_sized;  // the width of the size prefix
  StepKind alu_kind;
  StepAction writeback;
  StepAction byte_result_to_mdr;  // mem,r8: how the byte result reaches e_mdr
  int sized_byte_result_step;     // mem,imm: the step after which a byte result is in e_mdr
};

// clang-format off
template <const FamilySteps& P>
struct FamilyTables {
  static constexpr auto k1 = register_memory_byte({P.alu_byte, P.alu_kind, P.writeback});
  static constexpr auto k2 = register_memory_word({P.alu_word, P.alu_kind, P.writeback});
  static constexpr auto k3 = memory_register_word({P.alu_word, P.alu_kind, nullptr});
  static constexpr auto k4 = register_pair({P.alu_word, P.alu_kind, P.writeback});
  static constexpr auto k5 = memory_immediate({P.alu_sized, P.alu_kind, nullptr}, P.sized_byte_result_step);
  static constexpr auto k6 = register_immediate_word({P.alu_word, P.alu_kind, P.writeback});
  static constexpr auto k7 = memory_register_byte({P.alu_byte, P.alu_kind, nullptr}, P.byte_result_to_mdr);
  static constexpr auto k8 = register_pair({P.alu_byte, P.alu_kind, P.writeback}, K::register_from_alu_low);
  static constexpr auto k9 = register_immediate_byte({P.alu_byte, P.alu_kind, P.writeback});

  static_assert(well_formed(k1) && last_step(k1) == 36);
  static_assert(well_formed(k2) && last_step(k2) == 45);
  static_assert(well_formed(k3) && last_step(k3) == 62);
  static_assert(well_formed(k4) && last_step(k4) == 16);
  static_assert(well_formed(k5) && last_step(k5) == 74);
  static_assert(well_formed(k6) && last_step(k6) == 28);
  static_assert(well_formed(k7) && last_step(k7) == 37);
  static_assert(well_formed(k8) && last_step(k8) == 16);
  static_assert(well_formed(k9) && last_step(k9) == 21);
};
// clang-format on

template <const FamilySteps& P>
std::array<ClassTable, 9> family_tables() {
  using T = FamilyTables<P>;
  return {T::k1, T::k2, T::k3, T::k4, T::k5, T::k6, T::k7, T::k8, T::k9};
}

}  // namespace emu::arithmetic

#pragma once
// The step tables of the subtraction and addition classes. Both families run the same
// steps for each operand form; they differ in the bytes shown at fetch, the ALU step and
// the write-back, which the family passes in. Numbers and paths are the classes' own.

#include <array>

#include "engine/arithmetic_actions.h"
#include "engine/runs.h"

namespace emu::arithmetic {

inline constexpr int c1 = Column::operand1;
inline constexpr int c2 = Column::base1;
inline constexpr int c3 = Column::operand2;
inline constexpr int c4 = Column::base2;

// What a family puts into one shared table.
struct Parts {
  StepAction alu;        // byte or word as the class works
  StepAction writeback;  // into the register of column 1, the last step
};

constexpr Step to_alu(int number, FieldId from, FieldId to, std::string_view slot1,
                      StepAction action = move_to_alu) {
  Step s = step(number, action, "alu1").fixed(slot1);
  s.from = from;
  s.to = to;
  return s;
}

constexpr Step scratch_to(int number, FieldId to, StepAction action = scratch_to_alu) {
  Step s = step(number, action, "alu1");
  s.to = to;
  return s;
}

constexpr Step load_register(int number, int column, FieldId input, StepAction action) {
  Step s = step(number, action, "alu2").on(column);
  s.to = input;
  return s;
}

// The last write of a memory destination clears the flag marks as it ends.
template <std::size_t N>
constexpr std::array<Step, N> last_write(std::array<Step, N> run, int number) {
  return edit(run, number, [](Step s) {
    s.action = write_memory_last;
    return s.end();
  });
}

// clang-format off

// r16,r16 and r8,r8: 16 steps; a CMP ends at 15.
constexpr auto register_pair(Parts p) {
  return join(
      opcode_fetch(),                                              // 1-6
      modrm_fetch(),                                               // 7-12
      alu_operand_load(13, c1, F::alu_in1),
      alu_operand_load(14, c3, F::alu_in2),
      step(15, p.alu),
      step(16, p.writeback).end());
}

// Steps 1-12 of an immediate to a register: the accumulator has no addressing byte, so
// step 13 follows step 6.
constexpr auto immediate_fetch_start() {
  return join(
      edit(opcode_fetch(), 6, [](Step s) { return s.when(short_form).next(13); }),
      modrm_fetch());
}

// r8,imm8: 21 steps.
constexpr auto register_immediate_byte(Parts p) {
  return join(
      immediate_fetch_start(),                                    // 1-12
      guard_at(fetch_address(13), 13),                             // 13-15
      show(16, column_low).on(c3),
      move(17, F::e_db, F::e_mdr, "mdr1"),
      alu_operand_load(18, c1, F::alu_in1),
      to_alu(19, F::e_mdr, F::alu_in2, "mdr"),
      step(20, p.alu),
      step(21, p.writeback).end());
}

// r16,imm16: 28 steps.
constexpr auto register_immediate_word(Parts p) {
  return join(
      immediate_fetch_start(),                                    // 1-12
      guard_at(imm_fetch_word(13, c3), 13),                        // 13-24
      alu_operand_load(25, c1, F::alu_in1),
      scratch_to(26, F::alu_in2),
      step(27, p.alu),
      step(28, p.writeback).end());
}

// Steps 1-24 of a memory operand: opcode, addressing byte, the address of `column`.
constexpr auto memory_fetch(int address_column) {
  return join(opcode_fetch(), modrm_fetch(), disp_fetch(13, address_column));
}

// r8,mem: 36 steps, 32 with a direct address.
constexpr auto register_memory_byte(Parts p) {
  return join(
      memory_fetch(c3),                                         // 1-24
      ea_calc(25, c4),                                             // 25-29, direct: 30 next
      guard_at(mem_read(30), 30),                                  // 30-32
      load_register(33, c1, F::alu_in1, clear_then_load_register),
      to_alu(34, F::e_mdr, F::alu_in2, "mdr"),
      step(35, p.alu),
      step(36, p.writeback).end());
}

// r16,mem: 45 steps; a direct address goes from 25 to 30 in one call.
constexpr auto register_memory_word(Parts p) {
  return join(
      memory_fetch(c3),                                         // 1-24
      edit(ea_calc(25, c4, PresetKind::now), 29,                   // 25-29, direct: 30 now
           [](Step s) { return s.next(31); }),
      step(30, latch_to_mar, "mar2"),
      guard_at(mem_read(31), 31),                                  // low byte
      move(34, F::e_mdr, F::e_scr_l, "scr_l"),
      step(35, next_address_first).on(c4).when(no_base).next(37),
      move(36, F::e_ear, F::e_mar, "mar3").next(38),
      step(37, latch_to_mar, "mar2").guard(),
      guard_at(mem_read(38), 38),                                  // high byte
      move(41, F::e_mdr, F::e_scr_h, "scr_h"),
      load_register(42, c1, F::alu_in1, clear_then_load_register),
      scratch_to(43, F::alu_in2),
      step(44, p.alu),
      step(45, p.writeback).end());
}

// mem,r8: 37 steps, 33 direct. The result goes back to the cell still in e_mar.
constexpr auto memory_register_byte(Parts p, StepAction result_to_mdr) {
  return join(
      memory_fetch(c1),                                         // 1-24
      ea_calc(25, c2),                                             // 25-29, direct: 30 next
      guard_at(mem_read(30), 30),                                  // 30-32
      to_alu(33, F::e_mdr, F::alu_in1, "mdr", clear_then_move_to_alu),
      alu_operand_load(34, c3, F::alu_in2),
      step(35, p.alu),
      step(36, result_to_mdr, "mdr2").guard(),
      step(37, write_memory_last, "data_bus2").end());
}

// mem,r16: 62 steps. The address is formed again for the write (48-53), since reading
// the high byte moved it on.
constexpr auto memory_register_word(Parts p) {
  return join(
      memory_fetch(c1),                                         // 1-24
      ea_calc(25, c2),                                             // 25-29, direct: 30 next
      guard_at(mem_read(30), 30),                                  // low byte
      move(33, F::e_mdr, F::e_scr_l, "scr_l"),
      step(34, next_address_first).on(c2).when(has_base).next(35).otherwise_next(36),
      move(35, F::e_ear, F::e_mar, "mar3").guard().next(37),
      step(36, latch_to_mar, "mar2").guard(),
      guard_at(mem_read(37), 37),                                  // high byte
      move(40, F::e_mdr, F::e_scr_h, "scr_h"),
      scratch_to(41, F::alu_in1, clear_then_scratch_to_alu),
      alu_operand_load(42, c3, F::alu_in2),
      step(43, p.alu),
      step(44, alu_low_to_mdr, "mdr2"),
      move(45, F::e_mdr, F::e_scr_l, "scr_l"),
      step(46, alu_high_to_mdr_then_clear, "mdr2"),
      move(47, F::e_mdr, F::e_scr_h, "scr_h"),
      step(48, address_again).on(c2).when(no_base).next(53),
      step(49, load_base, "alu2").on(c2),
      step(50, add_address, "alu_plus"),
      move(51, F::alu_out, F::e_ear, "ear1"),
      move(52, F::e_ear, F::e_mar, "mar3").next(54),
      step(53, latch_to_mar, "mar2").guard(),
      guard_at(mem_write(54, F::e_scr_l), 54),                     // 54-56
      step(57, next_address_first).on(c2).when(no_base).next(59),
      move(58, F::e_ear, F::e_mar, "mar3").next(60),
      step(59, latch_to_mar, "mar2").guard(),
      last_write(guard_at(mem_write(60, F::e_scr_h), 60), 62));    // 60-62
}

// BY/WO mem,imm: 74 steps. A byte skips the second immediate byte, the second memory
// byte and the second address; its result goes from e_mdr straight back to the cell in
// e_mar. `byte_result_step` is the step after which a byte result waits in e_mdr.
constexpr auto memory_immediate(Parts p, int byte_result_step) {
  const auto to_last_write = [byte_result_step](Step s) {
    return s.number == byte_result_step ? s.when(byte_sized).next(74) : s;
  };
  return join(
      memory_fetch(c1),                                         // 1-24
      fetch_address(25),                                           // 25-27
      show(28, first_immediate_byte).on(c3),
      move(29, F::e_db, F::e_mdr, "mdr1").when(byte_sized).next(37),
      move(30, F::e_mdr, F::e_scr_l, "scr_l").guard(),
      fetch_address(31),                                           // 31-33
      show(34, column_high).on(c3),
      move(35, F::e_db, F::e_mdr, "mdr1").guard(),
      move(36, F::e_mdr, F::e_scr_h, "scr_h"),
      guard_at(ea_calc(37, c2), 37),                               // 37-41, direct: 42 next
      move(42, F::e_mar, F::e_ab, "address_bus").guard(),
      step(43, read_memory, "data_bus1"),                          // low or only byte
      step(44, immediate_to_alu, "alu1"),
      move(45, F::e_db, F::e_mdr, "mdr1").when(byte_sized).next(54),
      move(46, F::e_mdr, F::e_scr_l, "scr_l"),
      step(47, next_address_first).on(c2).when(no_base).next(49),
      move(48, F::e_ear, F::e_mar, "mar3").next(50),
      step(49, latch_to_mar, "mar2").guard(),
      move(50, F::e_mar, F::e_ab, "address_bus").guard(),
      step(51, read_memory, "data_bus1"),                          // high byte
      move(52, F::e_db, F::e_mdr, "mdr1"),
      move(53, F::e_mdr, F::e_scr_h, "scr_h"),
      step(54, memory_operand_to_alu, "alu1").guard(),
      step(55, p.alu),
      to_last_write(step(56, alu_low_to_mdr, "mdr2").guard()),
      move(57, F::e_mdr, F::e_scr_l, "scr_l"),
      to_last_write(step(58, alu_high_to_mdr, "mdr2")),
      move(59, F::e_mdr, F::e_scr_h, "scr_h"),
      step(60, clear_then_address_again).on(c2).guard().when(no_base).next(65),
      step(61, load_base, "alu2").on(c2),
      step(62, add_address, "alu_plus"),
      move(63, F::alu_out, F::e_ear, "ear1"),
      move(64, F::e_ear, F::e_mar, "mar3").next(66),
      step(65, latch_to_mar, "mar2").guard(),
      guard_at(mem_write(66, F::e_scr_l), 66),                     // 66-68
      step(69, next_address_first).on(c2).when(no_base).next(71),
      move(70, F::e_ear, F::e_mar, "mar3").next(72),
      step(71, latch_to_mar, "mar2").guard(),
      move(72, F::e_mar, F::e_ab, "address_bus").guard(),
      move(73, F::e_scr_h, F::e_mdr, "mdr3"),
      step(74, write_memory_last, "data_bus2").guard().end());
}

// clang-format on

// What a family brings to its nine tables: its ALU steps and its register write-back.
struct FamilySteps {
  StepAction alu_byte;
  StepAction alu_word;
  StepAction alu_sized;  // the width of the size prefix
  StepAction writeback;
  StepAction byte_result_to_mdr;  // mem,r8: how the byte result reaches e_mdr
  int sized_byte_result_step;     // mem,imm: the step after which a byte result is in e_mdr
};

// clang-format off
// `Family::kSteps` is the family's FamilySteps.
template <class Family>
struct FamilyTables {
  static constexpr FamilySteps P = Family::kSteps;
  static constexpr auto k1 = register_memory_byte({P.alu_byte, P.writeback});
  static constexpr auto k2 = register_memory_word({P.alu_word, P.writeback});
  static constexpr auto k3 = memory_register_word({P.alu_word, nullptr});
  static constexpr auto k4 = register_pair({P.alu_word, P.writeback});
  static constexpr auto k5 = memory_immediate({P.alu_sized, nullptr}, P.sized_byte_result_step);
  static constexpr auto k6 = register_immediate_word({P.alu_word, P.writeback});
  static constexpr auto k7 = memory_register_byte({P.alu_byte, nullptr}, P.byte_result_to_mdr);
  static constexpr auto k8 = register_pair({P.alu_byte, P.writeback});
  static constexpr auto k9 = register_immediate_byte({P.alu_byte, P.writeback});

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

template <class Family>
std::array<ClassTable, 9> family_tables() {
  using T = FamilyTables<Family>;
  return {T::k1, T::k2, T::k3, T::k4, T::k5, T::k6, T::k7, T::k8, T::k9};
}

}  // namespace emu::arithmetic

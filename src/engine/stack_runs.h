#pragma once
// The runs of the stack, written once: SP goes through the ALU (−2 before a push, +2 after
// a pop) without touching a flag, and each byte goes through MAR, MDR and the data bus as
// every other memory transfer does, the low byte first.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/runs.h"
#include "machine/registers.h"

namespace emu {

// ---- Actions (stack.cpp) ----

void stack_pointer_to_alu(StepContext& ctx, const Step& s);    // alu_in1 := SP, alu_in2 := 2
void stack_pointer_down(StepContext& ctx, const Step& s);      // alu_out := SP − 2, no flag
void stack_pointer_up(StepContext& ctx, const Step& s);        // alu_out := SP + 2, no flag
void stack_pointer_from_alu(StepContext& ctx, const Step& s);  // SP := alu_out
void ear_from_stack_pointer(StepContext& ctx, const Step& s);  // e_ear := alu_in1 (SP)
void ear_plus_one(StepContext& ctx, const Step& s);            // e_ear := e_ear + 1

// Counting through the ALU without a flag (the stack pointer, the loop count):
// alu_in1 := the register, alu_in2 := the constant shown beside it; alu_out := alu_in1 +
// change; the register := alu_out.
void register_to_alu(StepContext& ctx, const RegisterEntry& reg, std::string_view constant);
void alu_without_flags(StepContext& ctx, std::int64_t change);
void register_from_alu(StepContext& ctx, const RegisterEntry& reg);

// The word e_scr_h e_scr_l, each half read as a number.
std::int32_t scratch_word(const StepContext& ctx);

// clang-format off

// k..k+4: SP − 2 into SP and, as the address of the pushed word's low byte, into MAR.
constexpr std::array<Step, 5> stack_push_address(int k) {
  return {
      step(k,     stack_pointer_to_alu, "alu2").is(K::alu_from_stack_pointer),
      step(k + 1, stack_pointer_down, "alu_minus").is(K::stack_pointer_down),
      step(k + 2, stack_pointer_from_alu, "reg2").is(K::stack_pointer_from_alu),
      move(k + 3, F::alu_out, F::e_ear, "ear1").is(K::ear_from_alu),
      move(k + 4, F::e_ear,   F::e_mar, "mar3").is(K::mar_from_ear)};
}

// k, k+1: the address of the stack word's high byte into MAR.
constexpr std::array<Step, 2> stack_high_address(int k) {
  return {
      step(k,     ear_plus_one, "ear2").is(K::ear_increment),
      move(k + 1, F::e_ear, F::e_mar, "mar3").is(K::mar_from_ear)};
}

// k..k+2: one byte that `load` puts into MDR, written at MAR.
constexpr std::array<Step, 3> stack_write_byte(int k, StepAction load, const RunOptions& o = {}) {
  return join(
      step(k, load, "mdr2").is(K::mdr_from_pushed),
      mem_write(k + 1, o));
}

// k..k+12: the word at SP into e_scr_l and e_scr_h; SP is not moved yet.
constexpr std::array<Step, 13> stack_read(int k) {
  return join(
      step(k,     stack_pointer_to_alu, "alu2").is(K::alu_from_stack_pointer),
      step(k + 1, ear_from_stack_pointer, "ear1").is(K::ear_from_stack_pointer),
      move(k + 2, F::e_ear, F::e_mar, "mar3").is(K::mar_from_ear),
      mem_read(k + 3),
      move(k + 6, F::e_mdr, F::e_scr_l, "scr_l").is(K::data_to_scr),
      stack_high_address(k + 7),
      mem_read(k + 9),
      move(k + 12, F::e_mdr, F::e_scr_h, "scr_h").is(K::data_to_scr));
}

// k, k+1: SP + 2 into SP, after a read.
constexpr std::array<Step, 2> stack_release(int k, const RunOptions& o = {}) {
  return place(std::array{
      step(k,     stack_pointer_up, "alu_plus").is(K::stack_pointer_up),
      step(k + 1, stack_pointer_from_alu, "reg2").is(K::stack_pointer_from_alu)}, o);
}

// clang-format on

}  // namespace emu

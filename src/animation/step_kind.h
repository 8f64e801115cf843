#pragma once
// The kinds of micro-step: every row of a step table names one, and the narration table
// holds one entry for each.

#include <cstdint>

namespace emu {

// The values each kind fills in its transfer and sentence are listed beside it.
// clang-format off
enum class StepKind : std::uint8_t {
  // fetch
  opcode_address,        // MAR
  byte_address,          // MAR
  fetch_address_bus,     // address bus
  ip_increment,          // IP
  fetch_byte,            // data bus, address bus
  no_addressing_byte,    // AL or AX
  fetch_mdr,             // MDR
  opcode_to_ir1,         // IR1
  modrm_to_ir2,          // IR2
  address_byte,          // MDR, ADR (both halves)
  immediate_byte,        // MDR
  // execute, decided while fetching a jump
  condition_false,       // IP
  jump_taken,            // IP
  // address
  mar_from_adr,          // MAR
  alu_from_adr,          // ALU input 1
  alu_from_base,         // base register, its value
  address_add,           // input 1, input 2, sum, base register
  ear_from_alu,          // EAR
  mar_from_ear,          // MAR
  ear_increment,         // EAR
  adr_increment,         // ADR
  adr_again,             // ADR
  // execute
  memory_address_bus,    // address bus
  memory_read,           // data bus, address bus
  memory_mdr,            // MDR
  data_to_scr,           // MDR
  memory_write,          // data bus, MAR
  mdr_from_scr,          // MDR
  mdr_from_register,     // register, MDR
  mdr_from_alu,          // MDR
  register_from_mdr,     // register, its value
  register_from_scr,     // register, its value
  register_from_register,  // destination, source, value
  register_from_alu,     // register, its value
  alu_from_register,     // register, its value
  alu_from_register_and_one,  // register, its value
  alu_from_mdr,          // value
  alu_from_scr,          // value
  alu_add,               // input 1, input 2, result, C, Z, S, O, A, P
  alu_subtract,          // input 1, input 2, result, C, Z, S, O, A, P
  carry_flag,            // C, mnemonic, the rule ("0", "1", "NOT CF")
  // a conditional jump, in the order its steps happen
  condition_true,        // IP
  jump_done,             // MDR, IP
  register_from_alu_low, // register, its value
  // the stack: SP through the ALU, the word through MDR
  alu_from_stack_pointer,  // SP's value
  stack_pointer_down,    // input, result
  stack_pointer_up,      // input, result
  stack_pointer_from_alu,  // SP's new value
  ear_from_stack_pointer,  // EAR
  mdr_from_pushed,       // what is pushed (register, IP, FLAGS), the byte
  flags_from_scr,        // O D I T S Z A P C
  ip_from_scr,           // IP
  // a loop: CX counted down through the ALU
  alu_from_count,        // CX's value
  count_down,            // input, result
  count_from_alu,        // CX's new value
  alu_logic,             // input 1, input 2, result, C, Z, S, O, P, the operation
  alu_invert,            // input, result
  alu_negate,            // input, result, C, Z, S, O, A, P
  alu_shift_count,       // the count's source (1 or CL), the count
  alu_shift,             // the operation, result, bits left, C, Z, S, O, P
  alu_from_accumulator,  // AL, AX or DX:AX, its value
  alu_multiply,          // input 1, input 2, product, C, O
  alu_divide,            // dividend, divisor, quotient, remainder
  accumulator_from_alu,  // AX or DX:AX, its value
  // Not a kind: a row that names none fails the table checks (engine/step_table.h).
  none,
};
// clang-format on

}  // namespace emu

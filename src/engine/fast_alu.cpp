// The two-operand ALU forms over numbers: the fields end as the shared steps of the
// addition, subtraction and logic families leave them (arithmetic_shapes.h), and the
// ALU's own functions compute the result and the flags.

#include "engine/alu.h"
#include "engine/fast_decode.h"
#include "engine/fast_executor.h"
#include "machine/form1.h"
#include "machine/memory_cells.h"

namespace emu {

namespace {

using F = FieldId;
using Row = FastExecutor::Row;

// The flags a logic operation writes: CF and OF cleared, ZF SF PF from the result.
AluResult logic_result(Row::Op op, std::uint16_t a, std::uint16_t b, bool word) {
  const std::uint32_t mask = word ? 0xFFFFu : 0xFFu;
  std::uint32_t r = a & b;
  if (op == Row::Op::or_) r = a | b;
  if (op == Row::Op::xor_) r = a ^ b;
  r &= mask;
  AluResult out;
  out.flags.zero = r == 0;
  out.flags.sign = (r & (word ? 0x8000u : 0x80u)) != 0;
  out.flags.parity = even_parity(r);
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int shift = word ? 12 : 4; shift >= 0; shift -= 4) out.alu_out += kHex[(r >> shift) & 15];
  return out;
}

bool is_logic(Row::Op op) {
  return op == Row::Op::and_ || op == Row::Op::or_ || op == Row::Op::xor_ || op == Row::Op::test;
}

}  // namespace

// alu_in1 and alu_in2 as the load steps leave them, the result into alu_out and the flags.
void FastExecutor::operate(const Row& row, std::uint16_t a, std::uint8_t a_digits, std::uint16_t b,
                           std::uint8_t b_digits) {
  set(F::alu_in1, a, a_digits);
  set(F::alu_in2, b, b_digits);
  const Width width = row.word ? Width::word : Width::byte;
  const bool carry = value(F::carry) != 0;
  AluResult result;
  switch (row.op) {
    case Row::Op::add:
    case Row::Op::adc:
      result = add_values(a, b, row.op == Row::Op::adc && carry, width);
      break;
    case Row::Op::sub:
    case Row::Op::sbb:
    case Row::Op::cmp:
      result = subtract_values(a, b, row.op == Row::Op::sbb && carry, width);
      break;
    default:
      result = logic_result(row.op, a, b, row.word);
      break;
  }
  const AluFlags& flags = result.flags;
  set(F::carry, flags.carry, 1);
  set(F::zero, flags.zero, 1);
  set(F::overflow, flags.overflow, 1);
  set(F::sign, flags.sign, 1);
  if (!is_logic(row.op)) set(F::auxiliary, flags.auxiliary, 1);
  set(F::parity, flags.parity, 1);
  set(F::alu_out, static_cast<std::uint32_t>(clean_hex_value(result.alu_out)),
      static_cast<std::uint8_t>(result.alu_out.size()));
}

bool FastExecutor::run_alu(TForm1& f, MemoryCells& memory, const Row& row,
                           StepRecorder& recorder) {
  const std::uint8_t digits = row.word ? 4 : 2;
  const bool writes = row.op != Row::Op::cmp && row.op != Row::Op::test;
  const std::uint16_t ip = value(F::e_ip);
  const std::uint16_t reg = register_value(row.reg_high, row.reg_low);
  const bool in_memory =
      row.shape == Row::Shape::register_memory || row.shape == Row::Shape::memory_register;
  const std::uint16_t at = in_memory ? operand_address(row) : 0;
  std::int32_t operand = 0;
  if (in_memory) {
    // A cell that is no clean byte goes through the steps.
    operand = memory.byte_or_none(at);
    if (row.word && operand >= 0) {
      const int high = memory.byte_or_none(static_cast<std::uint16_t>(at + 1));
      operand = high < 0 ? -1 : high << 8 | operand;
    }
    if (operand < 0) return false;
  }
  fetch(ip, row);
  switch (row.shape) {
    case Row::Shape::register_pair:
      operate(row, reg, digits, register_value(row.source_high, row.source_low), digits);
      break;
    case Row::Shape::register_immediate:
      operate(row, reg, digits, row.imm, digits);
      break;
    case Row::Shape::register_memory:
      read_operand(row, at, static_cast<std::uint16_t>(operand));
      operate(row, reg, digits, static_cast<std::uint16_t>(operand), digits);
      break;
    case Row::Shape::memory_register:
      read_operand(row, at, static_cast<std::uint16_t>(operand));
      operate(row, static_cast<std::uint16_t>(operand), digits, reg, digits);
      break;
  }
  const std::uint16_t result = value(F::alu_out);
  if (writes && row.shape != Row::Shape::memory_register) {
    write_register(row.reg_high, row.reg_low, row.word ? result : result & 0xFF);
  } else if (writes && !row.word) {
    // The byte goes from e_mdr back to the cell still in e_mar.
    set(F::e_mdr, result & 0xFF, 2);
    set(F::e_db, result & 0xFF, 2);
    write_cell(memory, at, static_cast<std::uint8_t>(result), recorder);
  } else if (writes) {
    // The word goes through the scratch halves; the address is formed again for the write,
    // since reading the high byte moved it on.
    const auto low = static_cast<std::uint8_t>(result & 0xFF);
    const auto high = static_cast<std::uint8_t>(result >> 8);
    set(F::e_scr_l, low, 2);
    set(F::e_scr_h, high, 2);
    set(F::alu_in1, 0, 0);
    set(F::alu_in2, 0, 0);
    set(F::alu_out, 0, 0);
    // (Without a base the latch, reloaded here, ends one higher after the high byte, as
    // the read left it.)
    effective_address(row);
    set(F::e_ab, at, 4);
    write_cell(memory, at, low, recorder);
    const auto second = static_cast<std::uint16_t>(at + 1);
    next_address(row, at);
    set(F::e_ab, second, 4);
    set(F::e_mdr, high, 2);
    set(F::e_db, high, 2);
    write_cell(memory, second, high, recorder);
  }
  // The last step takes the marks off the flags the ALU step marked.
  for (const FieldId id : kMarkedFlags) f.field(id).font = Colour::normal;
  return true;
}

}  // namespace emu

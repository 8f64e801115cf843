/*
 * Turns one program row into a FastExecutor::Row, built from the row's texts, its instruction form
 * and the form table's opcode and addressing texts. decode_fast_row first records the opcode and
 * any addressing byte as fetches. It then fills the fields for the MOV, INC/DEC and jump classes,
 * and hands every other class to decode_alu. Fetches appends each fetched byte to the row in the
 * order the fetch steps take them, so the order of calls decides the row's fetch order. Any text
 * that is not clean hex of the exact length, or any register of the wrong width, gives a row of
 * kind other.
 */
#include "engine/fast_decode.h"

#include "machine/form1.h"
#include "machine/instruction_forms.h"
#include "machine/labels.h"
#include "machine/registers.h"

namespace emu {

namespace {

using F = FieldId;
using Row = FastExecutor::Row;
using Kind = Row::Kind;

int digit(char c) {
  // Only upper-case hex digits are accepted, so "1a" makes clean_hex_value return -1.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool conditional(ClassId id) {
  // Relies on JE..JG and JO..JLE being unbroken ranges in ClassId order.
  return (id >= ClassId::JE && id <= ClassId::JG) || (id >= ClassId::JO && id <= ClassId::JLE);
}

// A four-digit address or immediate exactly as the micro-steps read it.
std::optional<std::uint16_t> word_text(std::string_view text) {
  // Requires exactly four digits. For example, "12" is rejected here even though clean_hex_value
  // would read it as 18.
  if (text.size() != 4) return std::nullopt;
  const std::int32_t v = clean_hex_value(text);
  if (v < 0) return std::nullopt;
  return static_cast<std::uint16_t>(v);
}

std::optional<std::uint8_t> byte_text_value(std::string_view text) {
  // Requires exactly two digits, which is the form the opcode and addressing texts take.
  if (text.size() != 2) return std::nullopt;
  const std::int32_t v = clean_hex_value(text);
  if (v < 0) return std::nullopt;
  return static_cast<std::uint8_t>(v);
}

// The register of `name`, as the row's field numbers; false for none.
bool register_fields(std::string_view name, std::int8_t& high, std::int8_t& low, bool& word) {
  const RegisterEntry* reg = find_register(name);
  if (reg == nullptr) return false;
  high = static_cast<std::int8_t>(reg->field);
  // A register with no low field gets -1 in low.
  low = reg->low ? static_cast<std::int8_t>(*reg->low) : std::int8_t{-1};
  word = reg->word;
  return true;
}

// The register of `name` into the row's destination (or source) register, of the width
// `word`; false for none or another width.
bool register_of_width(std::string_view name, bool word, std::int8_t& high, std::int8_t& low) {
  bool is_word = false;
  // For example, "AL" asked for as a word fails even though the register exists.
  return register_fields(name, high, low, is_word) && is_word == word;
}

// The fetch steps' bytes, in order.
class Fetches {
 public:
  // Holds a reference to the row, so the row must outlive the Fetches object and must not be
  // copied while it is in use.
  explicit Fetches(Row& row) : row_(row) {}
  void add(FieldId to, std::uint8_t byte) { put(static_cast<std::int8_t>(to), byte); }
  // Field -1 marks a byte that is only on the bus and goes into no field.
  void on_bus(std::uint8_t byte) { put(-1, byte); }
  // Fetches the low byte first. For example, 1234 is fetched as 34 into low and then 12 into high.
  void word(FieldId low, FieldId high, std::uint16_t value) {
    add(low, static_cast<std::uint8_t>(value & 0xFF));
    add(high, static_cast<std::uint8_t>(value >> 8));
  }

 private:
  void put(std::int8_t field, std::uint8_t byte) {
    row_.fetched[row_.bytes++] = {field, byte};
  }
  Row& row_;
};

// Subtract gives SBB or CMP by name and SUB otherwise, and add gives ADC or ADD. Every other
// family, test included, falls to the logic names, with AND as the default.
Row::Op alu_op(Family family, std::string_view mnemonic) {
  switch (family) {
    case Family::subtract:
      return mnemonic == "SBB" ? Row::Op::sbb : mnemonic == "CMP" ? Row::Op::cmp : Row::Op::sub;
    case Family::add:
      return mnemonic == "ADC" ? Row::Op::adc : Row::Op::add;
    default:
      // The logic step reads the mnemonic alone: TEST's family ends at it only when named.
      if (mnemonic == "OR") return Row::Op::or_;
      if (mnemonic == "XOR") return Row::Op::xor_;
      return mnemonic == "TEST" ? Row::Op::test : Row::Op::and_;
  }
}

bool is_register(Operand kind) { return kind == Operand::reg8 || kind == Operand::reg16; }

// The two-operand ALU forms with a register: ADD, SUB, AND and TEST families, forms of the
// nine shapes but the sized memory with an immediate. `out` holds the opcode and the
// addressing byte.
Row decode_alu(const InstructionForm& form, const InstrRow& in, Row out) {
  using enum Column;
  // A fresh row of kind other is returned on any mismatch, so the partly filled out is dropped.
  Row other;
  other.kind = Kind::other;
  if (form.family != Family::add && form.family != Family::subtract &&
      form.family != Family::logic && form.family != Family::test)
    return other;
  out.op = alu_op(form.family, in[mnemonic]);
  // The operation is word sized when either operand is a 16-bit register.
  out.word = form.first == Operand::reg16 || form.second == Operand::reg16;
  // Unlike decode_fast_row's lambda, this one only parses. The address fetch is added later, after
  // the register check has passed.
  const auto memory_operand = [&](Column address, Column base) {
    const auto disp = word_text(in[address]);
    if (!disp) return false;
    out.disp = *disp;
    if (in[base].empty()) return true;
    return register_of_width(in[base], true, out.base_high, out.base_low);
  };
  // out arrives holding the opcode and addressing fetches, so these bytes follow them.
  Fetches fetches(out);
  if (is_register(form.first) && is_register(form.second)) {
    if (!register_of_width(in[op2], out.word, out.source_high, out.source_low)) return other;
    out.shape = Row::Shape::register_pair;
  } else if (is_register(form.first) &&
             (form.second == Operand::imm8 || form.second == Operand::imm16)) {
    const auto imm = word_text(in[op2]);
    if (!imm) return other;
    // A byte immediate still needs four digits and keeps only the low byte. For example, "0012"
    // gives 0x12.
    out.imm = out.word ? *imm : *imm & 0xFF;
    out.shape = Row::Shape::register_immediate;
  } else if (is_register(form.first) && form.second == Operand::mem) {
    if (!memory_operand(op2, base2)) return other;
    out.shape = Row::Shape::register_memory;
  } else if (form.first == Operand::mem && is_register(form.second)) {
    if (!memory_operand(op1, base1)) return other;
    out.shape = Row::Shape::memory_register;
  } else {
    return other;
  }
  // In the memory_register shape the register is the second operand. In every other shape it is
  // the first.
  const Column register_column = out.shape == Row::Shape::memory_register ? op2 : op1;
  if (!register_of_width(in[register_column], out.word, out.reg_high, out.reg_low))
    return other;
  // Fetches what follows the opcode: a word immediate goes through the scratch halves, a byte
  // immediate only appears on the bus, and an address goes into the address halves.
  switch (out.shape) {
    case Row::Shape::register_immediate:
      if (out.word)
        fetches.word(F::e_scr_l, F::e_scr_h, out.imm);
      else
        fetches.on_bus(static_cast<std::uint8_t>(out.imm));
      break;
    case Row::Shape::register_memory:
    case Row::Shape::memory_register:
      fetches.word(F::e_adr_l, F::e_adr_h, out.disp);
      break;
    case Row::Shape::register_pair:
      break;
  }
  out.kind = Kind::alu;
  return out;
}

}  // namespace

std::int32_t clean_hex_value(std::string_view text) {
  // Empty text gives 0. For example, "1A" goes 0, then 1, then 0x1A, which is 26.
  if (text.size() > 4) return -1;
  std::int32_t value = 0;
  for (const char c : text) {
    const int d = digit(c);
    if (d < 0) return -1;
    // Each digit shifts the value up four bits before the digit is added in.
    value = value << 4 | d;
  }
  return value;
}

Row decode_fast_row(const TForm1& f, int r) {
  using enum Column;
  Row row;
  row.kind = Kind::other;
  const InstrRow& in = f.instr_table[static_cast<std::size_t>(r)];
  const ClassId id = in.class_id;
  const InstructionForm* form = find_form(id);
  // Rows that hold a label, or whose class has no form, stay of kind other.
  if (form == nullptr || holds_label(in, id)) return row;
  const auto opcode = byte_text_value(opcode_text(id, in));
  if (!opcode) return row;
  Row out = row;
  // A short form has no addressing byte even when its form names one.
  out.short_form = is_short_form(id, in);
  const bool has_modrm = form->modrm != ModrmRule::none && !out.short_form;
  const auto modrm = byte_text_value(modrm_text(id, in));
  // The addressing text is required only when the form uses one.
  if (has_modrm && !modrm) return row;
  Fetches fetches(out);
  // The opcode goes into e_ir1 first, then the addressing byte into e_ir2, and then the operand
  // bytes.
  fetches.add(F::e_ir1, *opcode);
  if (has_modrm) fetches.add(F::e_ir2, *modrm);
  bool word = false;
  // The memory operand's address and base register.
  const auto memory_operand = [&](Column address, Column base) {
    const auto disp = word_text(in[address]);
    if (!disp) return false;
    out.disp = *disp;
    fetches.word(F::e_adr_l, F::e_adr_h, out.disp);
    if (in[base].empty()) return true;
    return register_of_width(in[base], true, out.base_high, out.base_low);
  };
  switch (id) {
    // A load takes the memory in op2 and the register in op1. MOV_2 is the word form and MOV_1 the
    // byte form.
    case ClassId::MOV_1:
    case ClassId::MOV_2:
      out.word = id == ClassId::MOV_2;
      if (!memory_operand(op2, base2) ||
          !register_of_width(in[op1], out.word, out.reg_high, out.reg_low))
        return row;
      out.kind = Kind::mov_load;
      return out;
    case ClassId::MOV_3:
      // A store takes a word register only, written to the address in op1.
      if (!memory_operand(op1, base1) || !register_of_width(in[op2], true, out.reg_high, out.reg_low))
        return row;
      out.word = true;
      out.kind = Kind::mov_store;
      return out;
    case ClassId::MOV_5: {
      const auto imm = word_text(in[op2]);
      // memory_operand runs last in this test, so the address is fetched before the immediate's
      // bytes at the next fetch. The row must also carry the "WO" size prefix and must not be a
      // short form.
      if (in[size_prefix] != "WO" || !imm || out.short_form || !memory_operand(op1, base1))
        return row;
      out.imm = *imm;
      fetches.word(F::e_scr_l, F::e_scr_h, out.imm);
      out.immediate = true;
      out.word = true;
      out.kind = Kind::mov_store;
      return out;
    }
    case ClassId::MOV_4:
    case ClassId::MOV_8: {
      // Both registers must have the same width, with MOV_4 being the word move and MOV_8 the byte
      // move.
      bool source_word = false;
      if (!register_fields(in[op1], out.reg_high, out.reg_low, word) ||
          !register_fields(in[op2], out.source_high, out.source_low, source_word) ||
          word != source_word || word != (id == ClassId::MOV_4))
        return row;
      out.word = word;
      out.kind = Kind::register_move;
      return out;
    }
    case ClassId::MOV_6: {
      const auto imm = word_text(in[op2]);
      // Only a word register with a four-digit immediate is accepted.
      if (!imm || !register_of_width(in[op1], true, out.reg_high, out.reg_low)) return row;
      out.imm = *imm;
      fetches.word(F::e_scr_l, F::e_scr_h, out.imm);
      out.word = true;
      out.kind = Kind::load_immediate;
      return out;
    }
    case ClassId::INC_1:
    case ClassId::DEC_1:
    case ClassId::INC_2:
    case ClassId::DEC_2:
      // INC_1 and DEC_1 are the word forms, and INC_2 and DEC_2 the byte forms.
      out.word = id == ClassId::INC_1 || id == ClassId::DEC_1;
      if (!register_of_width(in[op1], out.word, out.reg_high, out.reg_low)) return row;
      out.increment = id == ClassId::INC_1 || id == ClassId::INC_2;
      out.kind = Kind::inc_dec;
      return out;
    default:
      break;
  }
  // Every class that is not a jump goes to decode_alu, carrying the fetches made so far.
  if (id != ClassId::JMP1 && !conditional(id)) return decode_alu(*form, in, out);
  const auto target = word_text(in[op1]);
  if (!target) return row;
  out.jump = id;
  out.target = *target;
  // The row is looked up by the operand text rather than the parsed number. The result is -1 when
  // no row has that address.
  const auto it = f.address_rows.find(in[op1]);
  out.target_row = it == f.address_rows.end() ? -1 : it->second;
  out.kind = Kind::jump;
  return out;
}

}  // namespace emu

#include "engine/fast_executor.h"

#include <string_view>

#include "engine/alu.h"
#include "machine/form1.h"
#include "machine/instruction_forms.h"
#include "machine/hex.h"
#include "machine/labels.h"
#include "machine/register_editing.h"
#include "machine/registers.h"
#include "machine/memory_cells.h"

namespace emu {

namespace {

using F = FieldId;
using Kind = FastExecutor::Row::Kind;

// The fields the executor reads or writes.
constexpr std::array kUsedFields = {
    F::e_a_h,   F::e_a_l,   F::e_b_h,     F::e_b_l,     F::e_c_h,   F::e_c_l,   F::e_d_h,
    F::e_d_l,   F::e_bp,    F::e_si,      F::e_sp,      F::e_di,    F::e_ip,    F::e_ir1,
    F::e_ir2,   F::e_mar,   F::e_mdr,     F::e_ab,      F::e_db,    F::e_ear,   F::e_adr_h,
    F::e_adr_l, F::e_scr_h, F::e_scr_l,   F::alu_in1,   F::alu_in2, F::alu_out, F::overflow,
    F::sign,    F::zero,    F::auxiliary, F::parity,    F::carry};

constexpr std::array kComputedFlags = {F::overflow, F::sign, F::zero, F::auxiliary, F::parity,
                                       F::carry};

std::size_t index(FieldId id) { return static_cast<std::size_t>(id); }

// The last `digits` of four upper-case hex digits of `value`.
struct Digits {
  std::array<char, 4> chars;
  std::uint8_t count;
  operator std::string_view() const { return {chars.data() + 4 - count, count}; }
};
Digits digits_of(std::uint16_t value, std::uint8_t count) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {{kHex[value >> 12], kHex[(value >> 8) & 15], kHex[(value >> 4) & 15], kHex[value & 15]},
          count};
}

int digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of up to four upper-case hex digits; -1 for any other text.
std::int32_t hex_value(std::string_view text) {
  if (text.size() > 4) return -1;
  std::int32_t value = 0;
  for (const char c : text) {
    const int d = digit(c);
    if (d < 0) return -1;
    value = value << 4 | d;
  }
  return value;
}

// The width the register's field shows: two digits for a half, four for the others.
std::uint8_t register_digits(FieldId id) {
  return id == F::e_bp || id == F::e_si || id == F::e_sp || id == F::e_di ? 4 : 2;
}

bool is_word_register(const RegisterEntry& reg) { return reg.word; }

bool conditional(ClassId id) {
  return (id >= ClassId::JE && id <= ClassId::JG) || (id >= ClassId::JO && id <= ClassId::JLE);
}

// A four-digit address or immediate exactly as the micro-steps read it.
std::optional<std::uint16_t> word_text(std::string_view text) {
  if (text.size() != 4) return std::nullopt;
  const std::int32_t v = hex_value(text);
  if (v < 0) return std::nullopt;
  return static_cast<std::uint16_t>(v);
}

std::optional<std::uint8_t> byte_text_value(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const std::int32_t v = hex_value(text);
  if (v < 0) return std::nullopt;
  return static_cast<std::uint8_t>(v);
}

// The register of `name`, as the row's field numbers; false for none.
bool register_fields(std::string_view name, std::int8_t& high, std::int8_t& low, bool& word) {
  const RegisterEntry* reg = find_register(name);
  if (reg == nullptr) return false;
  high = static_cast<std::int8_t>(reg->field);
  low = reg->low ? static_cast<std::int8_t>(*reg->low) : std::int8_t{-1};
  word = is_word_register(*reg);
  return true;
}

// The row as the executor makes it, or Kind::other.
FastExecutor::Row decode(const TForm1& f, int r) {
  using enum Column;
  FastExecutor::Row row;
  row.kind = Kind::other;
  const InstrRow& in = f.instr_table[static_cast<std::size_t>(r)];
  const ClassId id = in.class_id;
  if (id == ClassId::none || holds_label(in, id)) return row;
  const auto opcode = byte_text_value(opcode_text(id, in));
  if (!opcode) return row;
  FastExecutor::Row out = row;
  out.opcode = *opcode;
  out.short_form = is_short_form(id, in);
  if (!out.short_form && id != ClassId::INC_1 && id != ClassId::DEC_1 && id != ClassId::MOV_6 &&
      id != ClassId::JMP1 && !conditional(id)) {
    const auto modrm = byte_text_value(modrm_text(id, in));
    if (!modrm) return row;
    out.modrm = *modrm;
  }
  bool word = false;
  // The memory operand's address and base register.
  const auto memory_operand = [&](Column address, Column base) {
    const auto disp = word_text(in[address]);
    if (!disp) return false;
    out.disp = *disp;
    if (in[base].empty()) return true;
    bool base_word = false;
    return register_fields(in[base], out.base_high, out.base_low, base_word) && base_word;
  };
  switch (id) {
    case ClassId::MOV_1:
    case ClassId::MOV_2:
      if (!memory_operand(op2, base2) || !register_fields(in[op1], out.reg_high, out.reg_low, word))
        return row;
      out.word = id == ClassId::MOV_2;
      if (word != out.word) return row;
      out.kind = Kind::mov_load;
      out.bytes = out.short_form ? 3 : 4;
      return out;
    case ClassId::MOV_3:
      if (!memory_operand(op1, base1) || !register_fields(in[op2], out.reg_high, out.reg_low, word) ||
          !word)
        return row;
      out.word = true;
      out.kind = Kind::mov_store;
      out.bytes = out.short_form ? 3 : 4;
      return out;
    case ClassId::MOV_5: {
      const auto imm = word_text(in[op2]);
      if (in[size_prefix] != "WO" || !imm || out.short_form || !memory_operand(op1, base1))
        return row;
      out.imm = *imm;
      out.immediate = true;
      out.word = true;
      out.kind = Kind::mov_store;
      out.bytes = 6;
      return out;
    }
    case ClassId::MOV_4:
    case ClassId::MOV_8: {
      bool source_word = false;
      if (!register_fields(in[op1], out.reg_high, out.reg_low, word) ||
          !register_fields(in[op2], out.source_high, out.source_low, source_word) ||
          word != source_word || word != (id == ClassId::MOV_4))
        return row;
      out.word = word;
      out.kind = Kind::register_move;
      out.bytes = 2;
      return out;
    }
    case ClassId::MOV_6: {
      const auto imm = word_text(in[op2]);
      if (!imm || !register_fields(in[op1], out.reg_high, out.reg_low, word) || !word) return row;
      out.imm = *imm;
      out.word = true;
      out.kind = Kind::load_immediate;
      out.bytes = 3;
      return out;
    }
    case ClassId::INC_1:
    case ClassId::DEC_1:
    case ClassId::INC_2:
    case ClassId::DEC_2:
      if (!register_fields(in[op1], out.reg_high, out.reg_low, word)) return row;
      out.word = id == ClassId::INC_1 || id == ClassId::DEC_1;
      if (word != out.word) return row;
      out.increment = id == ClassId::INC_1 || id == ClassId::INC_2;
      out.kind = Kind::inc_dec;
      out.bytes = out.word ? 1 : 2;
      return out;
    default:
      break;
  }
  if (id != ClassId::JMP1 && !conditional(id)) return row;
  const auto target = word_text(in[op1]);
  if (!target) return row;
  out.jump = id;
  out.target = *target;
  const auto it = f.address_rows.find(in[op1]);
  out.target_row = it == f.address_rows.end() ? -1 : it->second;
  out.kind = Kind::jump;
  out.bytes = 1;
  return out;
}

}  // namespace

bool FastExecutor::load(const TForm1& f) {
  loaded_ = false;
  dirty_ = 0;
  for (const FieldId id : kUsedFields) {
    const std::string& text = f.text(id);
    const std::int32_t v = hex_value(text);
    if (v < 0) return false;
    fields_[index(id)] = {static_cast<std::uint16_t>(v), static_cast<std::uint8_t>(text.size())};
  }
  for (const FieldId id : kRegisterFields)
    if (fields_[index(id)].digits != register_digits(id)) return false;
  for (const FieldId id : kComputedFlags)
    if (fields_[index(id)].digits != 1 || value(id) > 1) return false;
  if (fields_[index(F::e_ip)].digits != 4) return false;
  loaded_ = true;
  return true;
}

void FastExecutor::store(TForm1& f) {
  if (dirty_ == 0) {
    loaded_ = false;
    return;
  }
  for (const FieldId id : kUsedFields) {
    if ((dirty_ >> index(id) & 1) == 0) continue;
    const Number n = fields_[index(id)];
    f.set(id, digits_of(n.value, n.digits));
  }
  dirty_ = 0;
  loaded_ = false;
}

const FastExecutor::Row& FastExecutor::row(const TForm1& f, int r) {
  Row& known = rows_[static_cast<std::size_t>(r)];
  if (known.kind == Kind::unknown) known = decode(f, r);
  return known;
}

void FastExecutor::set(FieldId id, std::uint32_t value, std::uint8_t digits) {
  Number& n = fields_[index(id)];
  const auto v = static_cast<std::uint16_t>(value);
  if (n.value == v && n.digits == digits) return;
  note(id, digits_of(n.value, n.digits));
  n = {v, digits};
  dirty_ |= std::uint64_t{1} << index(id);
}

void FastExecutor::note(FieldId id, std::string_view old_text) {
  std::uint8_t* out = journal_.data() + journal_used_;
  *out++ = static_cast<std::uint8_t>(id);
  *out++ = static_cast<std::uint8_t>(old_text.size() << 1);  // a short length, as put_text
  for (const char c : old_text) *out++ = static_cast<std::uint8_t>(c);
  journal_used_ = static_cast<std::size_t>(out - journal_.data());
}

std::uint16_t FastExecutor::register_value(std::int8_t high, std::int8_t low) const {
  const std::uint16_t h = fields_[static_cast<std::size_t>(high)].value;
  if (low < 0) return h;
  return static_cast<std::uint16_t>(h << 8 | fields_[static_cast<std::size_t>(low)].value);
}

void FastExecutor::write_register(std::int8_t high, std::int8_t low, std::uint16_t value) {
  const auto high_id = static_cast<FieldId>(high);
  if (low < 0) {
    set(high_id, value, register_digits(high_id));
    return;
  }
  set(high_id, value >> 8, 2);
  set(static_cast<FieldId>(low), value & 0xFF, 2);
}

// The instruction's bytes from e_ip, as the folded byte fetches leave the fields: e_mar
// and e_ab at the last byte, e_ip past it, each byte in its field, the last in e_db and
// e_mdr (the memory steps that follow overwrite most of these).
void FastExecutor::fetch(std::uint16_t ip, const Row& row) {
  const unsigned n = row.bytes;
  set(F::e_mar, ip + n - 1, 4);
  set(F::e_ab, ip + n - 1, 4);
  set(F::e_ip, ip + n, 4);
  set(F::e_ir1, row.opcode, 2);
  std::uint8_t last = row.opcode;
  if (row.kind == Kind::register_move || (row.kind == Kind::inc_dec && !row.word)) {
    set(F::e_ir2, row.modrm, 2);
    last = row.modrm;
  } else if (row.kind == Kind::load_immediate) {
    set(F::e_scr_l, row.imm & 0xFF, 2);
    set(F::e_scr_h, row.imm >> 8, 2);
    last = static_cast<std::uint8_t>(row.imm >> 8);
  } else if (row.kind == Kind::mov_load || row.kind == Kind::mov_store) {
    if (!row.short_form) set(F::e_ir2, row.modrm, 2);
    set(F::e_adr_l, row.disp & 0xFF, 2);
    set(F::e_adr_h, row.disp >> 8, 2);
    last = static_cast<std::uint8_t>(row.disp >> 8);
    if (row.immediate) {
      set(F::e_scr_l, row.imm & 0xFF, 2);
      set(F::e_scr_h, row.imm >> 8, 2);
      last = static_cast<std::uint8_t>(row.imm >> 8);
    }
  }
  set(F::e_db, last, 2);
  set(F::e_mdr, last, 2);
}

// The operand's address into e_mar: the latch alone, or the latch and the base through
// the ALU into e_ear.
std::uint16_t FastExecutor::effective_address(const Row& row) {
  if (row.base_high < 0) {
    set(F::e_mar, row.disp, 4);
    return row.disp;
  }
  const std::uint16_t base = register_value(row.base_high, row.base_low);
  const auto ea = static_cast<std::uint16_t>(row.disp + base);
  set(F::alu_in1, row.disp, 4);
  set(F::alu_in2, base, 4);
  set(F::alu_out, ea, 4);
  set(F::e_ear, ea, 4);
  set(F::e_mar, ea, 4);
  return ea;
}

// The second byte's address: e_ear plus one, or the latch plus one, into e_mar.
void FastExecutor::next_address(const Row& row, std::uint16_t ea) {
  const auto next = static_cast<std::uint16_t>(ea + 1);
  if (row.base_high >= 0) {
    set(F::e_ear, next, 4);
  } else {
    set(F::e_adr_h, next >> 8, 2);
    set(F::e_adr_l, next & 0xFF, 2);
  }
  set(F::e_mar, next, 4);
}

bool FastExecutor::condition(ClassId jump) const {
  const bool of = value(F::overflow) != 0;
  const bool sf = value(F::sign) != 0;
  const bool zf = value(F::zero) != 0;
  const bool cf = value(F::carry) != 0;
  const bool pf = value(F::parity) != 0;
  switch (jump) {
    case ClassId::JE: return zf;
    case ClassId::JNE: return !zf;
    case ClassId::JB: return cf;
    case ClassId::JA: return !cf && !zf;
    case ClassId::JS: return sf;
    case ClassId::JNS: return !sf;
    case ClassId::JL: return of != sf;
    case ClassId::JG: return !zf && of == sf;
    case ClassId::JO: return of;
    case ClassId::JNO: return !of;
    case ClassId::JAE: return !cf;
    case ClassId::JBE: return cf || zf;
    case ClassId::JP: return pf;
    case ClassId::JNP: return !pf;
    case ClassId::JGE: return of == sf;
    case ClassId::JLE: return zf || of != sf;
    default: return true;
  }
}

std::optional<int> FastExecutor::path(const TForm1& f, int r) {
  if (!loaded_) return std::nullopt;
  const Row& known = row(f, r);
  if (known.kind == Kind::other) return std::nullopt;
  if (known.kind == Kind::jump && known.jump != ClassId::JMP1) return condition(known.jump) ? 1 : 0;
  return 0;
}

bool FastExecutor::run(TForm1& f, MemoryCells& memory, int r, StepRecorder& recorder) {
  const Row& row = this->row(f, r);
  if (!loaded_ || row.kind == Kind::other) return false;
  const std::uint16_t ip = value(F::e_ip);
  int next_line = r + 1;
  journal_used_ = 0;

  switch (row.kind) {
    case Kind::mov_load: {
      // What it reads first: a cell that is no clean byte goes through the steps.
      const std::uint16_t base = row.base_high < 0 ? 0 : register_value(row.base_high, row.base_low);
      const auto at = static_cast<std::uint16_t>(row.disp + base);
      const int low = memory.byte_or_none(at);
      const int high = row.word ? memory.byte_or_none(static_cast<std::uint16_t>(at + 1)) : 0;
      if (low < 0 || high < 0) return false;
      fetch(ip, row);
      const std::uint16_t ea = effective_address(row);
      std::uint16_t last = ea;
      if (row.word) {
        set(F::e_scr_l, low, 2);
        next_address(row, ea);
        set(F::e_scr_h, high, 2);
        last = static_cast<std::uint16_t>(ea + 1);
        write_register(row.reg_high, row.reg_low, static_cast<std::uint16_t>(high << 8 | low));
      } else {
        write_register(row.reg_high, row.reg_low, static_cast<std::uint16_t>(low));
      }
      const int shown = row.word ? high : low;
      set(F::e_ab, last, 4);
      set(F::e_db, shown, 2);
      set(F::e_mdr, shown, 2);
      break;
    }
    case Kind::mov_store: {
      const std::uint16_t value =
          row.immediate ? row.imm : register_value(row.reg_high, row.reg_low);
      const auto low = static_cast<std::uint8_t>(value & 0xFF);
      const auto high = static_cast<std::uint8_t>(value >> 8);
      fetch(ip, row);
      set(F::e_scr_l, low, 2);
      set(F::e_scr_h, high, 2);
      const std::uint16_t ea = effective_address(row);
      recorder.cell_written(ea, memory.text(ea));
      memory.set(ea, byte_text(low));
      next_address(row, ea);
      const auto second = static_cast<std::uint16_t>(ea + 1);
      recorder.cell_written(second, memory.text(second));
      memory.set(second, byte_text(high));
      set(F::e_ab, second, 4);
      set(F::e_db, high, 2);
      set(F::e_mdr, high, 2);
      break;
    }
    case Kind::register_move:
      fetch(ip, row);
      write_register(row.reg_high, row.reg_low, register_value(row.source_high, row.source_low));
      break;
    case Kind::load_immediate:
      fetch(ip, row);
      write_register(row.reg_high, row.reg_low, row.imm);
      break;
    case Kind::inc_dec: {
      fetch(ip, row);
      const std::int64_t range = row.word ? 0x10000 : 0x100;
      const std::int64_t max = range / 2 - 1;
      const std::int64_t min = -range / 2;
      const std::uint8_t digits = row.word ? 4 : 2;
      std::int64_t a = register_value(row.reg_high, row.reg_low);
      set(F::alu_in1, static_cast<std::uint32_t>(a), digits);
      set(F::alu_in2, 1, digits);
      const std::int64_t unsigned_a = a & (range - 1);
      const std::int64_t unsigned_r = row.increment ? unsigned_a + 1 : unsigned_a - 1;
      if (a > max) a -= range;
      std::int64_t result = row.increment ? a + 1 : a - 1;
      const bool overflow = row.increment ? result > max : result < min;
      if (overflow) result += row.increment ? -range : range;
      set(F::overflow, overflow ? 1 : 0, 1);
      set(F::zero, result == 0 ? 1 : 0, 1);
      set(F::sign, result < 0 ? 1 : 0, 1);
      set(F::auxiliary, auxiliary_carry(unsigned_a, 1, unsigned_r) ? 1 : 0, 1);
      set(F::parity, even_parity(unsigned_r) ? 1 : 0, 1);
      if (result < 0) result += 0x10000;
      set(F::alu_out, static_cast<std::uint32_t>(result), 4);
      write_register(row.reg_high, row.reg_low,
                     static_cast<std::uint16_t>(row.word ? result : result & 0xFF));
      // The last step takes the marks off the flags the ALU step marked.
      for (const FieldId id : kMarkedFlags) f.field(id).font = Colour::normal;
      break;
    }
    case Kind::jump: {
      fetch(ip, row);
      const auto after = static_cast<std::uint16_t>(ip + 2);
      set(F::e_mar, ip + 1, 4);
      set(F::e_ab, ip + 1, 4);
      const bool conditional_jump = row.jump != ClassId::JMP1;
      if (conditional_jump) f.jump_next_address = after;
      const bool taken = row.target_row >= 0 && (!conditional_jump || condition(row.jump));
      set(F::e_ip, taken ? row.target : after, 4);
      const auto displacement = static_cast<std::uint16_t>(row.target - after);
      f.jump_disp_text = std::string_view(digits_of(displacement, 4));
      set(F::e_db, displacement & 0xFF, 2);
      set(F::e_mdr, displacement & 0xFF, 2);
      if (taken) next_line = row.target_row;
      break;
    }
    default:
      return false;
  }
  std::vector<std::uint8_t>& bytes = recorder.bytes();
  bytes.insert(bytes.end(), journal_.data(), journal_.data() + journal_used_);
  f.Memo1.read_only = true;
  lock_registers(f);
  f.micro_step = 0;
  f.step_hold = false;
  f.current_line = next_line;
  return true;
}

}  // namespace emu

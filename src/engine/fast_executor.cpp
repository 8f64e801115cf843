/*
 * Runs a whole instruction of a program row at once, over the fields it uses held as 16-bit
 * numbers with their digit counts, in place of the micro-step tables. load parses those fields
 * from the form and refuses when a register, flag or e_ip is not of its width. run decodes the row
 * once into rows_ and changes fields through set, which marks each field dirty and, on its first
 * write of the instruction, appends the field's old text to journal_; the whole journal then goes
 * to the recorder in one block. store writes back the dirty fields' texts and unloads, so load
 * must come before path and run, and store before anything reads the form's texts.
 */
#include "engine/fast_executor.h"

#include <cstring>
#include <string_view>

#include "engine/alu.h"
#include "engine/fast_decode.h"
#include "machine/form1.h"
#include "machine/hex.h"
#include "machine/memory_cells.h"
#include "machine/register_editing.h"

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

// load requires each of these to be a single digit 0 or 1, so condition and the INC/DEC case can
// read them as booleans.
constexpr std::array kComputedFlags = {F::overflow, F::sign, F::zero, F::auxiliary, F::parity,
                                       F::carry};

// The id is both the position in fields_ and the bit position in the 64-bit masks dirty_ and
// noted_.
std::size_t index(FieldId id) { return static_cast<std::size_t>(id); }

// The last `digits` of four upper-case hex digits of `value`.
struct Digits {
  // The four digits, right-aligned; the view takes the last `count` of them, so {"001A", 2} reads
  // "1A".
  std::array<char, 4> chars;
  std::uint8_t count;
  operator std::string_view() const { return {chars.data() + 4 - count, count}; }
};
// Each nibble picks its digit, top nibble first: 0x01A3 gives '0','1','A','3'.
Digits digits_of(std::uint16_t value, std::uint8_t count) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {{kHex[value >> 12], kHex[(value >> 8) & 15], kHex[(value >> 4) & 15], kHex[value & 15]},
          count};
}

// The width the register's field shows: two digits for a half, four for the others.
std::uint8_t register_digits(FieldId id) {
  // BP, SI, SP and DI are whole-word fields; the register halves are two-digit fields.
  return id == F::e_bp || id == F::e_si || id == F::e_sp || id == F::e_di ? 4 : 2;
}

}  // namespace

// loaded_ is cleared first, so a failure on any field leaves nothing loaded and path and run
// refuse.
bool FastExecutor::load(const TForm1& f) {
  loaded_ = false;
  dirty_ = 0;
  for (const FieldId id : kUsedFields) {
    const std::string& text = f.text(id);
    // A negative result marks a text that is not a clean hex number.
    const std::int32_t v = clean_hex_value(text);
    if (v < 0) return false;
    // The digit count is the text's length, so "0A" loads as {10, 2} and is written back as "0A",
    // not "A".
    fields_[index(id)] = {static_cast<std::uint16_t>(v), static_cast<std::uint8_t>(text.size())};
  }
  for (const FieldId id : kRegisterFields)
    if (fields_[index(id)].digits != register_digits(id)) return false;
  for (const FieldId id : kComputedFlags)
    if (fields_[index(id)].digits != 1 || value(id) > 1) return false;
  // fetch and the jump write e_ip as four digits, so only a four-digit e_ip is taken.
  if (fields_[index(F::e_ip)].digits != 4) return false;
  loaded_ = true;
  return true;
}

// Only dirty fields are written; with none, the form's texts already match and only the loaded
// state ends.
void FastExecutor::store(TForm1& f) {
  if (dirty_ == 0) {
    loaded_ = false;
    return;
  }
  for (const FieldId id : kUsedFields) {
    if ((dirty_ >> index(id) & 1) == 0) continue;
    const Number n = fields_[index(id)];
    // The text is rebuilt at the stored width: {7, 1} gives "7", {7, 4} gives "0007".
    f.set(id, digits_of(n.value, n.digits));
  }
  dirty_ = 0;
  loaded_ = false;
}

// A row is decoded on first use and reused after; r must index within rows_.
const FastExecutor::Row& FastExecutor::row(const TForm1& f, int r) {
  Row& known = rows_[static_cast<std::size_t>(r)];
  if (known.kind == Kind::unknown) known = decode_fast_row(f, r);
  return known;
}

// The value is cut to 16 bits. A write that changes neither value nor width is dropped with no
// journal entry and no dirty mark; "A" to "0A" counts as a change.
void FastExecutor::set(FieldId id, std::uint32_t value, std::uint8_t digits) {
  Number& n = fields_[index(id)];
  const auto v = static_cast<std::uint16_t>(value);
  if (n.value == v && n.digits == digits) return;
  // Undoing the instruction needs a field's text before its first write only.
  const std::uint64_t bit = std::uint64_t{1} << index(id);
  // Only the first old text matters for undo, so later writes of the same field in this
  // instruction add no entry.
  if ((noted_ & bit) == 0) note(id, n);
  noted_ |= bit;
  n = {v, digits};
  dirty_ |= bit;
}

// The digits go in as one four-byte store of which the first `digits` count: a copy of
// their varying length would be a call to memcpy in WebAssembly, the most of a write's cost.
void FastExecutor::note(FieldId id, Number old) {
  // An entry is the id byte, a length byte and the old digits. All four digits are stored, but
  // journal_used_ advances by the real count, so the spare bytes are overwritten by the next
  // entry.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::uint8_t* out = journal_.data() + journal_used_;
  out[0] = static_cast<std::uint8_t>(id);
  out[1] = static_cast<std::uint8_t>(old.digits << 1);  // a short length, as put_text
  // This moves the shown digits to the top of 16 bits: value 0x3F with 2 digits gives 0x3F00, so
  // the loop's first two characters are '3' and 'F'.
  const std::uint32_t shown = std::uint32_t{old.value} << (16 - 4 * old.digits);
  std::uint32_t chars = 0;
  for (unsigned i = 0; i < 4; ++i)
    chars |= std::uint32_t{static_cast<std::uint8_t>(kHex[(shown >> (12 - 4 * i)) & 15])} << (8 * i);
  // The i-th character sits at byte i of the word, so on a little-endian target such as
  // WebAssembly the first digit is stored first.
  std::memcpy(out + 2, &chars, sizeof chars);
  journal_used_ += 2u + old.digits;
}

// high and low are field indexes; a negative low means a whole-word register. Otherwise the halves
// combine: 0x12 and 0x34 give 0x1234.
std::uint16_t FastExecutor::register_value(std::int8_t high, std::int8_t low) const {
  const std::uint16_t h = fields_[static_cast<std::size_t>(high)].value;
  if (low < 0) return h;
  return static_cast<std::uint16_t>(h << 8 | fields_[static_cast<std::size_t>(low)].value);
}

// A whole register keeps its own width; a pair is split into two two-digit halves, so 0x1234
// writes 12 and 34.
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
// e_mdr (the steps that follow overwrite most of these).
void FastExecutor::fetch(std::uint16_t ip, const Row& row) {
  // bytes must be at least one, as the last byte is read at n - 1. For ip 0x0100 and 3 bytes,
  // e_mar and e_ab end at 0x0102 and e_ip at 0x0103.
  const unsigned n = row.bytes;
  set(F::e_mar, ip + n - 1, 4);
  set(F::e_ab, ip + n - 1, 4);
  set(F::e_ip, ip + n, 4);
  for (unsigned i = 0; i < n; ++i)
    if (row.fetched[i].field >= 0) set(static_cast<FieldId>(row.fetched[i].field), row.fetched[i].byte, 2);
  const std::uint8_t last = row.fetched[n - 1].byte;
  set(F::e_db, last, 2);
  set(F::e_mdr, last, 2);
}

// The operand's address into e_mar: the latch alone, or the latch and the base through
// the ALU into e_ear.
std::uint16_t FastExecutor::effective_address(const Row& row) {
  // With no base register the displacement is the address itself, and the ALU fields are left
  // alone.
  if (row.base_high < 0) {
    set(F::e_mar, row.disp, 4);
    return row.disp;
  }
  const std::uint16_t base = register_value(row.base_high, row.base_low);
  // The sum wraps at 16 bits: disp 0xFFF0 plus base 0x0020 gives 0x0010.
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
  // The second byte's address also wraps: 0xFFFF gives 0x0000. Where it is shown depends on
  // whether a base register was used.
  const auto next = static_cast<std::uint16_t>(ea + 1);
  if (row.base_high >= 0) {
    set(F::e_ear, next, 4);
  } else {
    set(F::e_adr_h, next >> 8, 2);
    set(F::e_adr_l, next & 0xFF, 2);
  }
  set(F::e_mar, next, 4);
}

// The same address that effective_address forms, computed without touching any field, so run can
// check memory before changing anything.
std::uint16_t FastExecutor::operand_address(const Row& row) const {
  const std::uint16_t base = row.base_high < 0 ? 0 : register_value(row.base_high, row.base_low);
  return static_cast<std::uint16_t>(row.disp + base);
}

// The address comes from the caller; effective_address runs only for the fields it leaves. A byte
// operand leaves the bus at ea with its low byte. A word puts its low byte in e_scr_l and leaves
// the bus at ea + 1 with its high byte.
void FastExecutor::read_operand(const Row& row, std::uint16_t ea, std::uint16_t value) {
  effective_address(row);
  std::uint16_t last = ea;
  auto shown = static_cast<std::uint8_t>(value & 0xFF);
  if (row.word) {
    set(F::e_scr_l, shown, 2);
    next_address(row, ea);
    last = static_cast<std::uint16_t>(ea + 1);
    shown = static_cast<std::uint8_t>(value >> 8);
    set(F::e_scr_h, shown, 2);
  }
  set(F::e_ab, last, 4);
  set(F::e_db, shown, 2);
  set(F::e_mdr, shown, 2);
}

// The cell's old text goes to the recorder before it is overwritten; memory writes do not pass
// through journal_.
void FastExecutor::write_cell(MemoryCells& memory, std::uint16_t at, std::uint8_t byte,
                              StepRecorder& recorder) {
  recorder.cell_written(at, memory.text(at));
  memory.set(at, byte_text(byte));
}

// These are the tests of the conditional jump tables, on the numeric flags. The default returns
// true, which covers JMP1.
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

// The result is 1 only for a conditional jump whose condition holds and 0 for any other known row.
// It is nullopt when nothing is loaded or the row is one this executor does not run.
std::optional<int> FastExecutor::path(const TForm1& f, int r) {
  if (!loaded_) return std::nullopt;
  const Row& known = row(f, r);
  if (known.kind == Kind::other) return std::nullopt;
  if (known.kind == Kind::jump && known.jump != ClassId::JMP1) return condition(known.jump) ? 1 : 0;
  return 0;
}

bool FastExecutor::run(TForm1& f, MemoryCells& memory, int r, StepRecorder& recorder) {
  const Row& row = this->row(f, r);
  // The row is decoded before loaded_ is checked, so its decoding is cached even when run refuses.
  if (!loaded_ || row.kind == Kind::other) return false;
  const std::uint16_t ip = value(F::e_ip);
  int next_line = r + 1;
  // The journal and its marks start over for each instruction.
  journal_used_ = 0;
  noted_ = 0;

  switch (row.kind) {
    case Kind::mov_load: {
      // What it reads first: a cell that is no clean byte goes through the steps.
      const std::uint16_t at = operand_address(row);
      // A negative result means the cell is not a clean byte. For a byte operand, high is 0, so
      // only the low cell is checked.
      const int low = memory.byte_or_none(at);
      const int high = row.word ? memory.byte_or_none(static_cast<std::uint16_t>(at + 1)) : 0;
      // This refusal comes before fetch, so no field or cell has changed and the step tables can
      // run the row instead.
      if (low < 0 || high < 0) return false;
      fetch(ip, row);
      // The low cell is the low byte: cells 34 and 12 give 0x1234.
      const auto operand = static_cast<std::uint16_t>(high << 8 | low);
      read_operand(row, at, operand);
      write_register(row.reg_high, row.reg_low, operand);
      break;
    }
    case Kind::mov_store: {
      // Both bytes are stored: the low byte at ea, the high byte at ea + 1, with the address
      // wrapping at 16 bits.
      const std::uint16_t value =
          row.immediate ? row.imm : register_value(row.reg_high, row.reg_low);
      const auto low = static_cast<std::uint8_t>(value & 0xFF);
      const auto high = static_cast<std::uint8_t>(value >> 8);
      fetch(ip, row);
      set(F::e_scr_l, low, 2);
      set(F::e_scr_h, high, 2);
      const std::uint16_t ea = effective_address(row);
      write_cell(memory, ea, low, recorder);
      next_address(row, ea);
      const auto second = static_cast<std::uint16_t>(ea + 1);
      write_cell(memory, second, high, recorder);
      set(F::e_ab, second, 4);
      set(F::e_db, high, 2);
      set(F::e_mdr, high, 2);
      break;
    }
    case Kind::register_move:
      fetch(ip, row);
      write_register(row.reg_high, row.reg_low, register_value(row.source_high, row.source_low));
      break;
    case Kind::byte_store: {
      // e_mdr takes the register, the address is formed, the byte goes out on the bus.
      fetch(ip, row);
      // Only the low byte of the register's value is stored.
      const auto byte = static_cast<std::uint8_t>(register_value(row.reg_high, row.reg_low));
      set(F::e_mdr, byte, 2);
      const std::uint16_t ea = effective_address(row);
      set(F::e_ab, ea, 4);
      set(F::e_db, byte, 2);
      write_cell(memory, ea, byte, recorder);
      break;
    }
    case Kind::load_immediate:
      fetch(ip, row);
      write_register(row.reg_high, row.reg_low, row.imm);
      break;
    case Kind::inc_dec: {
      fetch(ip, row);
      // The operand is read as signed at its width: a byte's range is 0x100, with max 127 and min
      // -128.
      const std::int64_t range = row.word ? 0x10000 : 0x100;
      const std::int64_t max = range / 2 - 1;
      const std::int64_t min = -range / 2;
      const std::uint8_t digits = row.word ? 4 : 2;
      std::int64_t a = register_value(row.reg_high, row.reg_low);
      set(F::alu_in1, static_cast<std::uint32_t>(a), digits);
      set(F::alu_in2, 1, digits);
      // The unsigned forms feed the auxiliary and parity flags; the signed ones feed overflow,
      // zero and sign.
      const std::int64_t unsigned_a = a & (range - 1);
      const std::int64_t unsigned_r = row.increment ? unsigned_a + 1 : unsigned_a - 1;
      if (a > max) a -= range;
      std::int64_t result = row.increment ? a + 1 : a - 1;
      const bool overflow = row.increment ? result > max : result < min;
      // For byte INC of 0x7F, 127 + 1 exceeds max, so overflow is set and the result becomes -128.
      // For word DEC of 0x8000, a is -32768, -32769 is below min, and the result becomes 32767
      // (0x7FFF).
      if (overflow) result += row.increment ? -range : range;
      set(F::overflow, overflow ? 1 : 0, 1);
      set(F::zero, result == 0 ? 1 : 0, 1);
      set(F::sign, result < 0 ? 1 : 0, 1);
      set(F::auxiliary, auxiliary_carry(unsigned_a, 1, unsigned_r) ? 1 : 0, 1);
      set(F::parity, even_parity(unsigned_r) ? 1 : 0, 1);
      // A negative result shows in four digits, as the step tables show it: -128 gives FF80, and a
      // byte register takes its low 80.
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
      // A jump row here is two bytes, so the next instruction is at ip + 2. e_mar and e_ab are
      // reset to the displacement byte at ip + 1.
      const auto after = static_cast<std::uint16_t>(ip + 2);
      set(F::e_mar, ip + 1, 4);
      set(F::e_ab, ip + 1, 4);
      const bool conditional_jump = row.jump != ClassId::JMP1;
      // Only a conditional jump records the fall-through address, as conditional_jump_ip does.
      if (conditional_jump) f.jump_next_address = after;
      // A jump whose target has no row is never taken, so e_ip falls through to the next
      // instruction.
      const bool taken = row.target_row >= 0 && (!conditional_jump || condition(row.jump));
      set(F::e_ip, taken ? row.target : after, 4);
      // Target minus next address, wrapping: target 0x0100 after 0x0110 gives 0xFFF0, and the
      // buses show F0.
      const auto displacement = static_cast<std::uint16_t>(row.target - after);
      f.jump_disp_text = std::string_view(digits_of(displacement, 4));
      set(F::e_db, displacement & 0xFF, 2);
      set(F::e_mdr, displacement & 0xFF, 2);
      if (taken) next_line = row.target_row;
      break;
    }
    case Kind::alu:
      if (!run_alu(f, memory, row, recorder)) return false;
      break;
    default:
      return false;
  }
  // One block holds this instruction's old field texts. The form's state after it is set only once
  // the instruction has run through.
  recorder.put_bytes({journal_.data(), journal_used_});
  f.Memo1.read_only = true;
  lock_registers(f);
  f.micro_step = 0;
  f.step_hold = false;
  f.current_line = next_line;
  return true;
}

}  // namespace emu

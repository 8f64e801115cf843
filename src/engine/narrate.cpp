/*
 * Records a NarratedStep for every executed micro-step and builds a plain-language sentence for a
 * whole instruction. narrate appends an entry to the NarrationLog and picks the step kind for the
 * path taken. Narrator then fills the entry's values from the machine's fields and the row's
 * columns. On the first step of a call that starts a new instruction, narrate drops the older
 * entries and stores that instruction's line, text and row. describe_instruction works from the
 * row alone: the form's family picks a message, and phrase and say name each operand as a
 * register, byte, word or value.
 */
#include "engine/narrate.h"

#include <array>

#include "engine/alu_operations.h"
#include "engine/runs.h"
#include "engine/step_context.h"
#include "machine/alu_marks.h"
#include "machine/hex.h"

namespace emu {

namespace {

using K = StepKind;

std::string_view register_name(const StepContext& ctx, Column column) {
  const RegisterEntry* reg = column_register(ctx, column);
  // Falls back to the column's own text when the column names no register.
  return reg != nullptr ? reg->name : std::string_view(ctx.column(column));
}

std::string register_value(const StepContext& ctx, Column column) {
  const RegisterEntry* reg = column_register(ctx, column);
  // Empty text when the column names no register.
  return reg != nullptr ? read_register(ctx.form, *reg) : std::string();
}

// A hex value at `digits` digits: a shorter text gets leading zeros, a longer one keeps its
// last digits (a byte result in the four digits of alu_out). Any other text stands as it is.
std::string at_width(std::string_view text, std::size_t digits) {
  // at_width("3", 2) gives 03 and at_width("1234", 2) gives 34; text that is not hex is returned
  // unchanged.
  if (text.empty() || !is_hex_text(text)) return std::string(text);
  if (text.size() >= digits) return std::string(text.substr(text.size() - digits));
  return std::string(digits - text.size(), '0').append(text);
}

// The digits of the values the row's operation works on: 4 for a word, 2 for a byte.
std::size_t operation_digits(ClassId id, const InstrRow& row) {
  const InstructionForm* form = find_form(id);
  // An unknown form counts as a word operation.
  if (form == nullptr) return 4;
  switch (form->first) {
    case Operand::reg8:
      return 2;
    case Operand::sized_mem:
      return row[Column::size_prefix] == "WO" ? 4 : 2;
    case Operand::mem:
      // A plain memory first operand is a word only when the second operand is a 16-bit register.
      return form->second == Operand::reg16 ? 4 : 2;
    default:
      return 4;
  }
}

// The kind the row names for the path the step took.
StepKind kind_of(const StepContext& ctx, const Step& s) {
  // The step's test is run again on the current state; kind_otherwise applies only when a test
  // exists and now fails.
  if (s.kind_otherwise != K::none && s.test != nullptr && !s.test(ctx, s)) return s.kind_otherwise;
  return s.kind;
}

// The flags an ALU step's sentence names, in its order.
constexpr std::array kResultFlags = {F::carry,    F::zero,      F::sign,
                                     F::overflow, F::auxiliary, F::parity};

// The nine flags of the flag register, from its high bit down.
constexpr std::array kFlagRegister = {F::overflow, F::direction, F::interupt,
                                      F::trace,    F::sign,      F::zero,
                                      F::auxiliary, F::parity,   F::carry};

// Writes the values of the moment that the row's kind of step tells of straight into the
// narration's new entry: a step runs this on every call, fast runs included.
struct Narrator {
  // Held by reference: a Narrator lives only as the temporary built in narrate.
  const StepContext& ctx;
  const Step& s;
  NarratedStep& out;

  const std::string& field(FieldId id) const { return ctx.text(id); }
  // The base register of the row's memory operand.
  std::string_view base_name() const {
    const std::string& second = ctx.column(Column::base2);
    // base2 wins when set; otherwise base1 is used.
    return second.empty() ? ctx.column(Column::base1) : second;
  }

  template <class... Values>
  void put(const Values&... values) {
    // Values fill consecutive slots from 0, left to right.
    std::size_t i = 0;
    ((out.values[i++].assign(std::string_view(values))), ...);
  }
  // Value `i` := `text` at `digits` digits.
  void put_at(std::size_t i, std::string_view text, std::size_t digits) {
    out.values[i] = at_width(text, digits);
  }
  void put_byte(std::string_view text) { put_at(0, text, 2); }
  // Value `i` := a value of the row's operation, at its width.
  void put_operand(std::size_t i, std::string_view text) {
    put_at(i, text, operation_digits(ctx.class_id, ctx.row));
  }
  // Value `i` := the address latch ADR, both halves.
  void put_latch(std::size_t i) {
    // High half first, so halves 12 and 34 give 1234.
    out.values[i].assign(field(F::e_adr_h)).append(field(F::e_adr_l));
  }

  void fill(StepKind kind) {
    // Each kind writes only its own slots; slots it skips keep whatever the newly added entry
    // held.
    switch (kind) {
      case K::opcode_address:
      case K::byte_address:
      case K::mar_from_adr:
      case K::mar_from_ear:
        return put(field(F::e_mar));
      case K::fetch_address_bus:
      case K::memory_address_bus:
        return put(field(F::e_ab));
      case K::ip_increment:
      case K::condition_true:
      case K::condition_false:
      case K::jump_taken:
        return put(field(F::e_ip));
      case K::fetch_byte:
      case K::memory_read:
        put(field(F::e_db), field(F::e_ab));
        // Slot 0 is rewritten at two digits after put, so a one-digit bus byte shows as 0x.
        return put_byte(field(F::e_db));
      case K::memory_write:
        put(field(F::e_db), field(F::e_mar));
        return put_byte(field(F::e_db));
      case K::no_addressing_byte: {
        const std::string& first = ctx.column(Column::op1);
        // Names the accumulator when op1 is AL or AX; otherwise the op2 column's text.
        return put(first == "AL" || first == "AX" ? first : ctx.column(Column::op2));
      }
      case K::fetch_mdr:
      case K::memory_mdr:
      case K::immediate_byte:
      case K::data_to_scr:
      case K::mdr_from_scr:
      case K::mdr_from_alu:
        return put_byte(field(F::e_mdr));
      case K::jump_done:
        put(field(F::e_mdr), field(F::e_ip));
        return put_byte(field(F::e_mdr));
      case K::opcode_to_ir1:
        return put(field(F::e_ir1));
      case K::modrm_to_ir2:
        return put(field(F::e_ir2));
      case K::address_byte:
        put_byte(field(F::e_mdr));
        return put_latch(1);
      case K::adr_increment:
      case K::adr_again:
        return put_latch(0);
      case K::ear_from_alu:
      case K::ear_increment:
        return put(field(F::e_ear));
      case K::alu_from_adr:
        return put(field(F::alu_in1));
      case K::alu_from_base:
        return put(register_name(ctx, s.column), field(F::alu_in2));
      case K::address_add:
        return put(field(F::alu_in1), field(F::alu_in2), field(F::alu_out), base_name());
      case K::mdr_from_register:
        put(register_name(ctx, Column::op2));
        // Register name in slot 0, the byte it gave in slot 1 at two digits.
        return put_at(1, field(F::e_mdr), 2);
      case K::register_from_mdr:
      case K::register_from_scr:
      case K::register_from_alu:
      case K::register_from_alu_low:
        return put(register_name(ctx, Column::op1), register_value(ctx, Column::op1));
      case K::register_from_register:
        return put(register_name(ctx, Column::op1), register_name(ctx, Column::op2),
                   register_value(ctx, Column::op1));
      case K::alu_from_register:
        return put(register_name(ctx, s.column), register_value(ctx, s.column));
      case K::alu_from_register_and_one:
        return put(register_name(ctx, Column::op1), field(F::alu_in1));
      case K::alu_from_mdr:
      case K::alu_from_scr:
        return put_operand(0, field(s.to));
      case K::alu_add:
      case K::alu_subtract:
        put_operand(0, field(F::alu_in1));
        put_operand(1, field(F::alu_in2));
        put_operand(2, field(F::alu_out));
        for (std::size_t i = 0; i < kResultFlags.size(); ++i)
          out.values[3 + i] = field(kResultFlags[i]);
        return;
      case K::alu_logic: {
        put_operand(0, field(F::alu_in1));
        put_operand(1, field(F::alu_in2));
        put_operand(2, field(F::alu_out));
        // Five flags in slots 3 to 7, with no auxiliary flag, and the operator's symbol in slot 8.
        constexpr std::array kLogicFlags = {F::carry, F::zero, F::sign, F::overflow, F::parity};
        for (std::size_t i = 0; i < kLogicFlags.size(); ++i)
          out.values[3 + i] = field(kLogicFlags[i]);
        out.values[8] = alu_symbol(alu_animation(ctx.column(Column::mnemonic)));
        return;
      }
      case K::alu_invert:
        put_operand(0, field(F::alu_in1));
        return put_operand(1, field(F::alu_out));
      case K::alu_negate:
        put_operand(0, field(F::alu_in1));
        put_operand(1, field(F::alu_out));
        for (std::size_t i = 0; i < kResultFlags.size(); ++i)
          out.values[2 + i] = field(kResultFlags[i]);
        return;
      case K::alu_shift_count: {
        const std::string& source = ctx.column(Column::op2);
        put(source);
        // The count's source text, then the count itself at two digits.
        return put_at(1, field(F::alu_in2), 2);
      }
      case K::alu_shift: {
        out.values[0] = ctx.column(Column::mnemonic);
        put_operand(1, field(F::alu_out));
        // Mnemonic, result at the operation's width and count, then five flags in slots 3 to 7.
        put_at(2, field(F::alu_in2), 2);
        constexpr std::array kShiftFlags = {F::carry, F::zero, F::sign, F::overflow, F::parity};
        for (std::size_t i = 0; i < kShiftFlags.size(); ++i)
          out.values[3 + i] = field(kShiftFlags[i]);
        return;
      }
      case K::alu_from_accumulator: {
        const std::string& in = field(F::alu_in1);
        // The source is named by the length of alu_in1: eight digits is DX:AX, four AX, anything
        // else AL.
        put(in.size() == 8 ? "DX:AX" : in.size() == 4 ? "AX" : "AL", in);
        return;
      }
      case K::alu_multiply:
        put(field(F::alu_in1), field(F::alu_in2), field(F::alu_out), field(F::carry),
            field(F::overflow));
        return;
      case K::alu_divide: {
        // alu_out holds the remainder, then the quotient, each at the width.
        const std::string& result = field(F::alu_out);
        // Remainder comes first in alu_out, so a byte result 0103 puts quotient 03 in slot 2 and
        // remainder 01 in slot 3.
        const std::size_t half = result.size() / 2;
        put(field(F::alu_in1), field(F::alu_in2), std::string_view(result).substr(half),
            std::string_view(result).substr(0, half));
        return;
      }
      case K::accumulator_from_alu: {
        const std::string& result = field(F::alu_out);
        // An eight-digit result was split to DX:AX; a shorter one went to AX.
        put(result.size() == 8 ? "DX:AX" : "AX", result);
        return;
      }
      case K::carry_flag: {
        const std::string& m = ctx.column(Column::mnemonic);
        // The current CF, the mnemonic, then 0 for CLC, 1 for STC and NOT CF for any other
        // mnemonic.
        return put(field(F::carry), m,
                   std::string_view(m == "CLC"   ? "0"
                                    : m == "STC" ? "1"
                                                 : "NOT CF"));
      }
      case K::alu_from_stack_pointer:
      case K::alu_from_count:
        return put(field(F::alu_in1));
      case K::stack_pointer_down:
      case K::stack_pointer_up:
      case K::count_down:
        return put(field(F::alu_in1), field(F::alu_out));
      case K::stack_pointer_from_alu:
        return put(field(F::e_sp));
      case K::ear_from_stack_pointer:
        return put(field(F::e_ear));
      case K::mdr_from_pushed:
        // A step's constant names what was pushed; without one, the op1 register does.
        put(s.constant.empty() ? register_name(ctx, Column::op1) : s.constant);
        return put_at(1, field(F::e_mdr), 2);
      case K::flags_from_scr:
        // The nine flags go into slots 0 to 8 in flag-register order.
        for (std::size_t i = 0; i < kFlagRegister.size(); ++i)
          out.values[i] = field(kFlagRegister[i]);
        return;
      case K::ip_from_scr:
        return put(field(F::e_ip));
      case K::count_from_alu:
        // CX's value as it stands after the write-back.
        return put(read_register(ctx.form, *find_register("CX")));
      case K::none:
        return;
    }
  }
};

// ---- The running instruction in plain words ----

// An operand as the sentence names it: plain, as a destination ("to") and as what is
// taken away from ("from").
struct Phrase {
  // Three message keys for the three ways a sentence can name the operand, plus the text filled
  // into them.
  MessageKey plain, to, from;
  std::string value;
};

// Operand `which` (0 the first, 1 the second) of a form, from its columns: the first
// operand sits in columns 1 and 2, the second in 3 and 4.
Phrase phrase(const InstructionForm& form, const InstrRow& row, int which) {
  using K = MessageKey;
  const Operand kind = which == 0 ? form.first : form.second;
  // The other operand decides the width of a memory operand or an imm16.
  const Operand other = which == 0 ? form.second : form.first;
  const std::string& value = row[which == 0 ? Column::op1 : Column::op2];
  const std::string& base = row[which == 0 ? Column::base1 : Column::base2];
  switch (kind) {
    case Operand::reg8:
    case Operand::reg16:
      return {K::operand_register, K::operand_register_to, K::operand_register_from, value};
    case Operand::mem:
    case Operand::sized_mem: {
      // The base follows a plus sign: value 0010 with base BX reads 0010+BX.
      const std::string where = base.empty() ? value : value + "+" + base;
      const bool word =
          kind == Operand::sized_mem ? row[Column::size_prefix] == "WO" : other == Operand::reg16;
      if (word) return {K::operand_word, K::operand_word_to, K::operand_word_from, where};
      return {K::operand_byte, K::operand_byte_to, K::operand_byte_from, where};
    }
    case Operand::imm8:
      return {K::operand_value, K::operand_value, K::operand_value, at_width(value, 2)};
    case Operand::imm16: {
      // An imm16 narrows to two digits only beside sized memory without a WO prefix.
      const bool byte = other == Operand::sized_mem && row[Column::size_prefix] != "WO";
      return {K::operand_value, K::operand_value, K::operand_value, at_width(value, byte ? 2 : 4)};
    }
    default:
      return {K::operand_value, K::operand_value, K::operand_value, value};
  }
}

enum class Role { plain, to, from };

std::string say(Language language, const Phrase& p, Role role) {
  const MessageKey key = role == Role::to ? p.to : role == Role::from ? p.from : p.plain;
  return format_message(key, language, {p.value});
}

MessageKey shift_words(std::string_view m) {
  if (m == "SHR") return MessageKey::shift_shr;
  if (m == "SAR") return MessageKey::shift_sar;
  if (m == "ROL") return MessageKey::shift_rol;
  if (m == "ROR") return MessageKey::shift_ror;
  if (m == "RCL") return MessageKey::shift_rcl;
  if (m == "RCR") return MessageKey::shift_rcr;
  // Any other mnemonic reads as SHL.
  return MessageKey::shift_shl;
}

MessageKey condition_of(ClassId id) {
  switch (id) {
    case ClassId::JE:
      return MessageKey::condition_je;
    case ClassId::JNE:
      return MessageKey::condition_jne;
    case ClassId::JB:
      return MessageKey::condition_jb;
    case ClassId::JA:
      return MessageKey::condition_ja;
    case ClassId::JS:
      return MessageKey::condition_js;
    case ClassId::JNS:
      return MessageKey::condition_jns;
    case ClassId::JL:
      return MessageKey::condition_jl;
    case ClassId::JO:
      return MessageKey::condition_jo;
    case ClassId::JNO:
      return MessageKey::condition_jno;
    case ClassId::JAE:
      return MessageKey::condition_jae;
    case ClassId::JBE:
      return MessageKey::condition_jbe;
    case ClassId::JP:
      return MessageKey::condition_jp;
    case ClassId::JNP:
      return MessageKey::condition_jnp;
    case ClassId::JGE:
      return MessageKey::condition_jge;
    case ClassId::JLE:
      return MessageKey::condition_jle;
    case ClassId::LOOP:
      return MessageKey::condition_loop;
    case ClassId::LOOPE:
      return MessageKey::condition_loope;
    case ClassId::LOOPNE:
      return MessageKey::condition_loopne;
    case ClassId::JCXZ:
      return MessageKey::condition_jcxz;
    default:
      // Any other class reads as the JG condition.
      return MessageKey::condition_jg;
  }
}

// The sentence of an instruction without operands.
MessageKey says_no_operands(ClassId id) {
  switch (id) {
    case ClassId::PUSHF:
      return MessageKey::says_pushf;
    case ClassId::POPF:
      return MessageKey::says_popf;
    case ClassId::RET:
      return MessageKey::says_ret;
    default:
      // Any other class reads as NOP.
      return MessageKey::says_nop;
  }
}

// The sentence of a two-operand instruction and how it names its destination.
std::pair<MessageKey, Role> operation(Family family, std::string_view mnemonic) {
  using K = MessageKey;
  // ADD and ADC name the destination as "to" and SUB and SBB as "from"; logic, TEST and CMP name
  // it plainly, and any other family reads as MOV.
  if (family == Family::add) return {mnemonic == "ADC" ? K::says_adc : K::says_add, Role::to};
  if (family == Family::logic)
    return {mnemonic == "OR" ? K::says_or : mnemonic == "XOR" ? K::says_xor : K::says_and, Role::plain};
  if (family == Family::test) return {K::says_test, Role::plain};
  if (family == Family::subtract) {
    if (mnemonic == "CMP") return {K::says_cmp, Role::plain};
    return {mnemonic == "SBB" ? K::says_sbb : K::says_sub, Role::from};
  }
  return {K::says_mov, Role::to};
}

}  // namespace

void narrate(StepContext& ctx, const Step& s) {
  NarrationLog& log = *ctx.narration;
  // scratch.narrated counts the entries made so far in this call.
  const bool first_of_call = ctx.scratch.narrated == 0;
  const bool new_instruction =
      first_of_call && (s.number == 1 || log.instruction_line != ctx.row_index);
  // Written in place at the end of the log.
  NarratedStep& step = log.steps.emplace_back();
  step.number = s.number;
  step.kind = kind_of(ctx, s);
  // The entry is filled in place right after it is added, before any older entries are erased.
  Narrator{ctx, s, step}.fill(step.kind);
  if (new_instruction) {
    // Keeps only the entry just added, so the log holds the current instruction's steps alone.
    log.steps.erase(log.steps.begin(), log.steps.end() - 1);
    log.instruction_line = ctx.row_index;
    log.instruction_text = ctx.form.Memo1.lines[static_cast<std::size_t>(ctx.row_index)];
    log.instruction_row = ctx.row;
  }
  // call_steps restarts with each call and counts the entries made in it.
  if (first_of_call) log.call_steps = 0;
  ++log.call_steps;
  ++ctx.scratch.narrated;
}

std::string describe_instruction(const InstrRow& row, std::string_view text, Language language) {
  const ClassId id = class_id(row[Column::instr_class]);
  const InstructionForm* form = find_form(id);
  const std::string line(text);
  // A row without a known form gives back its text unchanged.
  if (form == nullptr) return line;
  const std::string& m = row[Column::mnemonic];
  switch (form->family) {
    case Family::jump:
      return format_message(MessageKey::says_jmp, language, {line, row[Column::op1]});
    case Family::conditional_jump:
      return format_message(
          MessageKey::says_jump_if, language,
          {line, row[Column::op1], std::string(message_text(condition_of(id), language))});
    case Family::flags:
      return format_message(m == "STC"   ? MessageKey::says_stc
                            : m == "CMC" ? MessageKey::says_cmc
                                         : MessageKey::says_clc,
                            language, {line});
    case Family::inc:
    case Family::dec:
      return format_message(
          form->family == Family::inc ? MessageKey::says_inc : MessageKey::says_dec, language,
          {line, say(language, phrase(*form, row, 0), Role::plain)});
    case Family::push:
    case Family::pop:
      return format_message(
          form->family == Family::push ? MessageKey::says_push : MessageKey::says_pop, language,
          {line, say(language, phrase(*form, row, 0),
                     form->family == Family::push ? Role::plain : Role::to)});
    case Family::no_operands:
      return format_message(says_no_operands(id), language, {line});
    case Family::call:
      return format_message(MessageKey::says_call, language, {line, row[Column::op1]});
    case Family::loop:
      // JCXZ belongs to the loop family but is described with the jump-if sentence.
      return format_message(
          id == ClassId::JCXZ ? MessageKey::says_jump_if : MessageKey::says_loop_if, language,
          {line, row[Column::op1], std::string(message_text(condition_of(id), language))});
    case Family::invert:
    case Family::negate:
      return format_message(
          form->family == Family::invert ? MessageKey::says_not : MessageKey::says_neg, language,
          {line, say(language, phrase(*form, row, 0), Role::plain)});
    case Family::multiply:
    case Family::divide: {
      // The accumulator is named by width: DX:AX or AX for a word divide or multiply, AX or AL for
      // a byte.
      const bool word = operation_digits(id, row) == 4;
      const bool divide = form->family == Family::divide;
      return format_message(divide ? MessageKey::says_div : MessageKey::says_mul, language,
                            {line, say(language, phrase(*form, row, 0), Role::plain),
                             std::string(word ? (divide ? "DX:AX" : "AX") : (divide ? "AX" : "AL"))});
    }
    case Family::shift:
      return format_message(MessageKey::says_shift, language,
                            {line, say(language, phrase(*form, row, 0), Role::plain),
                             row[Column::op2],
                             std::string(message_text(shift_words(m), language))});
    default: {
      // Two-operand families get their sentence and destination role from operation.
      const auto [key, role] = operation(form->family, m);
      return format_message(key, language,
                            {line, say(language, phrase(*form, row, 0), role),
                             say(language, phrase(*form, row, 1), Role::plain)});
    }
  }
}

}  // namespace emu

#include "engine/narrate.h"

#include "engine/arithmetic_actions.h"
#include "engine/class_registry.h"
#include "engine/runs.h"
#include "engine/step_context.h"
#include "machine/hex.h"

namespace emu {

namespace {

using K = StepKind;

// Whether the bus work at step `number` fetches instruction bytes: the last address the
// class put into MAR before it came from IP. A class table runs forward only, so the
// rows before it in the table are the ones that ran before it on any path.
bool fetching_at(ClassTable table, int number) {
  bool from_ip = true;
  for (const Step& s : table) {
    if (s.number >= number) break;
    if (s.animation == AnimationId::mar1) from_ip = true;
    if (s.animation == AnimationId::mar2 || s.animation == AnimationId::mar3 ||
        s.action == ea_start)
      from_ip = false;
  }
  return from_ip;
}

bool is_conditional_jump(ClassId id) { return id >= ClassId::JE && id <= ClassId::JG; }
bool is_mov(ClassId id) { return id >= ClassId::MOV_1 && id <= ClassId::MOV_9; }
bool is_inc_dec(ClassId id) { return id >= ClassId::INC_1 && id <= ClassId::DEC_2; }

std::string_view register_name(const StepContext& ctx, Column column) {
  const RegisterEntry* reg = column_register(ctx, column);
  return reg != nullptr ? reg->name : std::string_view(ctx.column(column));
}

std::string register_value(const StepContext& ctx, Column column) {
  const RegisterEntry* reg = column_register(ctx, column);
  return reg != nullptr ? read_register(ctx.form, *reg) : std::string();
}

// Names the kind of the step just performed and writes the values of the moment straight
// into the narration's new entry: a step runs this on every call, fast runs included.
struct Narrator {
  const StepContext& ctx;
  const Step& s;
  NarratedStep& out;

  const std::string& field(FieldId id) const { return ctx.text(id); }
  // The base register of the row's memory operand.
  std::string_view base_name() const {
    const std::string& second = ctx.column(Column::base2);
    return second.empty() ? ctx.column(Column::base1) : second;
  }

  template <class... Values>
  bool make(K kind, const Values&... values) {
    out.kind = kind;
    std::size_t i = 0;
    ((out.values[i++].assign(std::string_view(values))), ...);
    return true;
  }
  // Value `i` := the address latch ADR, both halves.
  bool with_latch(std::size_t i) {
    out.values[i].assign(field(F::e_adr_h)).append(field(F::e_adr_l));
    return true;
  }

  bool alu_result(K kind) {
    return make(kind, field(F::alu_in1), field(F::alu_in2), field(F::alu_out), field(F::carry),
                field(F::zero), field(F::sign), field(F::overflow));
  }

  bool ip_step(ClassId id) {
    const std::string& ip = field(F::e_ip);
    const bool incremented = to_int(ip) == (to_int(field(F::e_mar)) + 1) % 0x10000;
    if (is_conditional_jump(id) && s.test != nullptr && !s.test(ctx, s))
      return make(K::condition_false, ip);
    return make(incremented ? K::ip_increment : K::jump_taken, ip);
  }

  bool alu1_step() {
    if (ctx.form.anim_slots[1] == "adr") return make(K::alu_from_adr, field(F::alu_in1));
    const bool from_scratch =
        s.action == scratch_to_alu || s.action == clear_then_scratch_to_alu ||
        ((s.action == immediate_to_alu || s.action == memory_operand_to_alu) &&
         !byte_sized(ctx, s));
    const FieldId input = s.action == immediate_to_alu        ? F::alu_in2
                          : s.action == memory_operand_to_alu ? F::alu_in1
                                                              : s.to;
    return make(from_scratch ? K::alu_from_scr : K::alu_from_mdr, field(input));
  }

  bool register_step(K kind) {
    return make(kind, register_name(ctx, Column::op1), register_value(ctx, Column::op1));
  }

  // False when no kind of the table fits the step, a fault the tests look for.
  bool classify(AnimationId a) {
    using A = AnimationId;
    const ClassId id = ctx.class_id;
    // Only the animations that serve a fetch and a memory access alike need the scan.
    const auto fetching = [&] { return fetching_at(class_table(id), s.number); };
    switch (a) {
      case A::mar1:
        return make(s.number == 1 ? K::opcode_address : K::byte_address, field(F::e_mar));
      case A::address_bus:
        return make(fetching() ? K::fetch_address_bus : K::memory_address_bus, field(F::e_ab));
      case A::ip:
        return ip_step(id);
      case A::data_bus1:
        return make(s.action == read_memory ? K::memory_read : K::fetch_byte, field(F::e_db),
                    field(F::e_ab));
      case A::data_bus2:
        return make(K::memory_write, field(F::e_db), field(F::e_mar));
      case A::mdr1:
        return make(fetching() ? K::fetch_mdr : K::memory_mdr, field(F::e_mdr));
      case A::ir1:
        return make(K::opcode_to_ir1, field(F::e_ir1));
      case A::ir2:
        return make(K::modrm_to_ir2, field(F::e_ir2));
      case A::adr:
        return make(K::address_byte, field(F::e_mdr)) && with_latch(1);
      case A::scr_l:
      case A::scr_h:
        return make(fetching() ? K::immediate_byte : K::data_to_scr, field(F::e_mdr));
      case A::mar2:
        return make(K::mar_from_adr, field(F::e_mar));
      case A::mar3:
        return make(K::mar_from_ear, field(F::e_mar));
      case A::ear1:
        return make(K::ear_from_alu, field(F::e_ear));
      case A::ear2:
        return make(K::ear_increment, field(F::e_ear));
      case A::adr2:
        return make(s.action == next_address_first ? K::adr_increment : K::adr_again) &&
               with_latch(0);
      case A::alu1:
        return alu1_step();
      case A::alu2:
        if (s.action == load_base)
          return make(K::alu_from_base, register_name(ctx, s.column), field(F::alu_in2));
        if (is_inc_dec(id))
          return make(K::alu_from_register_and_one, register_name(ctx, Column::op1),
                      field(F::alu_in1));
        return make(K::alu_from_register, register_name(ctx, s.column),
                    register_value(ctx, s.column));
      case A::alu_plus:
        if (s.action == add_address)
          return make(K::address_add, field(F::alu_in1), field(F::alu_in2), field(F::alu_out),
                      base_name());
        return alu_result(K::alu_add);
      case A::alu_minus:
        return alu_result(K::alu_subtract);
      case A::mdr2:
        if (ctx.form.anim_slots[1] == "alu") return make(K::mdr_from_alu, field(F::e_mdr));
        return make(K::mdr_from_register, register_name(ctx, Column::op2), field(F::e_mdr));
      case A::mdr3:
        return make(K::mdr_from_scr, field(F::e_mdr));
      case A::reg1:
        return register_step(s.action == word_writeback ? K::register_from_scr
                                                        : K::register_from_mdr);
      case A::reg2:
        if (ctx.form.anim_slots[1] == "alu") return register_step(K::register_from_alu);
        return make(K::register_from_register, register_name(ctx, Column::op1),
                    register_name(ctx, Column::op2), register_value(ctx, Column::op1));
      case A::flag_reg2: {
        const std::string& m = ctx.column(Column::mnemonic);
        return make(K::carry_flag, field(F::carry), m,
                    std::string_view(m == "CLC"   ? "0"
                                     : m == "STC" ? "1"
                                                  : "NOT CF"));
      }
      case A::none:
        // The only step that plays nothing: the short accumulator forms of MOV pass over
        // the addressing byte.
        if (s.number == 10 && is_mov(id)) {
          const std::string& first = ctx.column(Column::op1);
          return make(K::no_addressing_byte,
                      first == "AL" || first == "AX" ? first : ctx.column(Column::op2));
        }
        return false;
    }
    return false;
  }
};

// ---- The running instruction in plain words ----

// An operand as the sentence names it: plain, as a destination ("to") and as what is
// taken away from ("from").
struct Phrase {
  MessageKey plain, to, from;
  std::string value;
};

// Operand `which` (0 the first, 1 the second) of a form, from its columns: the first
// operand sits in columns 1 and 2, the second in 3 and 4.
Phrase phrase(const InstructionForm& form, const InstrRow& row, int which) {
  using K = MessageKey;
  const Operand kind = which == 0 ? form.first : form.second;
  const Operand other = which == 0 ? form.second : form.first;
  const std::string& value = row[which == 0 ? Column::op1 : Column::op2];
  const std::string& base = row[which == 0 ? Column::base1 : Column::base2];
  switch (kind) {
    case Operand::reg8:
    case Operand::reg16:
      return {K::operand_register, K::operand_register_to, K::operand_register_from, value};
    case Operand::mem:
    case Operand::sized_mem: {
      const std::string where = base.empty() ? value : value + "+" + base;
      const bool word =
          kind == Operand::sized_mem ? row[Column::size_prefix] == "WO" : other == Operand::reg16;
      if (word) return {K::operand_word, K::operand_word_to, K::operand_word_from, where};
      return {K::operand_byte, K::operand_byte_to, K::operand_byte_from, where};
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
    default:
      return MessageKey::condition_jg;
  }
}

// The sentence of a two-operand instruction and how it names its destination.
std::pair<MessageKey, Role> operation(Family family, std::string_view mnemonic) {
  using K = MessageKey;
  if (family == Family::add) return {mnemonic == "ADC" ? K::says_adc : K::says_add, Role::to};
  if (family == Family::subtract) {
    if (mnemonic == "CMP") return {K::says_cmp, Role::plain};
    return {mnemonic == "SBB" ? K::says_sbb : K::says_sub, Role::from};
  }
  return {K::says_mov, Role::to};
}

}  // namespace

void narrate(StepContext& ctx, const Step& s) {
  NarrationLog& log = ctx.emu.narration;
  const bool first_of_call = ctx.scratch.narrated == 0;
  const bool new_instruction =
      first_of_call && (s.number == 1 || log.instruction_line != ctx.row_index);
  // Written in place at the end of the log, and taken off again if no kind fits.
  NarratedStep& step = log.steps.emplace_back();
  step.number = s.number;
  if (!Narrator{ctx, s, step}.classify(ctx.scratch.animation)) {
    log.steps.pop_back();
    return;
  }
  if (new_instruction) {
    log.steps.erase(log.steps.begin(), log.steps.end() - 1);
    log.instruction_line = ctx.row_index;
    log.instruction_text = ctx.form.Memo1.lines[static_cast<std::size_t>(ctx.row_index)];
    log.instruction_row = ctx.row;
  }
  if (first_of_call) log.call_steps = 0;
  ++log.call_steps;
  ++ctx.scratch.narrated;
}

std::string describe_instruction(const InstrRow& row, std::string_view text, Language language) {
  const ClassId id = class_id(row[Column::instr_class]);
  const InstructionForm* form = find_form(id);
  const std::string line(text);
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
    default: {
      const auto [key, role] = operation(form->family, m);
      return format_message(key, language,
                            {line, say(language, phrase(*form, row, 0), role),
                             say(language, phrase(*form, row, 1), Role::plain)});
    }
  }
}

}  // namespace emu

/*
 * Holds one NarrationEntry per StepKind in a constexpr table indexed directly by the kind's
 * numeric value. It turns a NarratedStep into the name of its phase, its transfer text and its
 * sentence. A compile-time check ensures the table follows the enum's order, so narration_entry is
 * a plain array lookup with no search. Transfer texts are filled from the step's values by
 * fill_placeholders, and sentences by format_message with the same values. NarrationLog::clear
 * resets the log to its declared defaults.
 */
#include "animation/narration.h"

namespace emu {

namespace {

using K = StepKind;
using M = MessageKey;
// Short names keep the table's columns aligned. In the table, the second column names entries of
// the animation table: several space-separated names mean the kind may play any of them, e.g.
// "scr_l scr_h", and the empty text for no_addressing_byte means it plays none.
constexpr Phase fetch = Phase::fetch;
constexpr Phase address = Phase::address;
constexpr Phase execute = Phase::execute;

// clang-format off
constexpr NarrationEntry kTable[] = {
    {K::opcode_address,     "mar1",        fetch,   "MAR ← IP",              M::step_opcode_address},
    {K::byte_address,       "mar1",        fetch,   "MAR ← IP",              M::step_byte_address},
    {K::fetch_address_bus,  "address_bus", fetch,   "Address Bus ← MAR",     M::step_fetch_address_bus},
    {K::ip_increment,       "ip",          fetch,   "IP ← IP + 1",           M::step_ip_increment},
    {K::fetch_byte,         "data_bus1",   fetch,   "Data Bus ← M[{1}]",     M::step_fetch_byte},
    {K::no_addressing_byte, "",            fetch,   "—",                     M::step_no_addressing_byte},
    {K::fetch_mdr,          "mdr1",        fetch,   "MDR ← Data Bus",        M::step_fetch_mdr},
    {K::opcode_to_ir1,      "ir1",         fetch,   "IR1 ← MDR",             M::step_opcode_to_ir1},
    {K::modrm_to_ir2,       "ir2",         fetch,   "IR2 ← MDR",             M::step_modrm_to_ir2},
    {K::address_byte,       "adr",         fetch,   "ADR ← MDR",             M::step_address_byte},
    {K::immediate_byte,     "scr_l scr_h", fetch,   "SCR ← MDR",             M::step_immediate_byte},
    {K::condition_false,    "ip",          execute, "IP ← IP + 1",           M::step_condition_false},
    {K::jump_taken,         "ip",          execute, "IP ← IP + DISP",        M::step_jump_taken},

    {K::mar_from_adr,       "mar2",        address, "MAR ← ADR",             M::step_mar_from_adr},
    {K::alu_from_adr,       "alu1",        address, "ALU ← ADR",             M::step_alu_from_adr},
    {K::alu_from_base,      "alu2",        address, "ALU ← {0}",             M::step_alu_from_base},
    {K::address_add,        "alu_plus",    address, "ALU ← ADR + {3}",       M::step_address_add},
    {K::ear_from_alu,       "ear1",        address, "EAR ← ALU",             M::step_ear_from_alu},
    {K::mar_from_ear,       "mar3",        address, "MAR ← EAR",             M::step_mar_from_ear},
    {K::ear_increment,      "ear2",        address, "EAR ← EAR + 1",         M::step_ear_increment},
    {K::adr_increment,      "adr2",        address, "ADR ← ADR + 1",         M::step_adr_increment},
    {K::adr_again,          "adr2",        address, "ADR ← IR",              M::step_adr_again},

    {K::memory_address_bus, "address_bus", execute, "Address Bus ← MAR",     M::step_memory_address_bus},
    {K::memory_read,        "data_bus1",   execute, "Data Bus ← M[{1}]",     M::step_memory_read},
    {K::memory_mdr,         "mdr1",        execute, "MDR ← Data Bus",        M::step_memory_mdr},
    {K::data_to_scr,        "scr_l scr_h", execute, "SCR ← MDR",             M::step_data_to_scr},
    {K::memory_write,       "data_bus2",   execute, "M[{1}] ← MDR",          M::step_memory_write},
    {K::mdr_from_scr,       "mdr3",        execute, "MDR ← SCR",             M::step_mdr_from_scr},
    {K::mdr_from_register,  "mdr2",        execute, "MDR ← {0}",             M::step_mdr_from_register},
    {K::mdr_from_alu,       "mdr2",        execute, "MDR ← ALU",             M::step_mdr_from_alu},
    {K::register_from_mdr,  "reg1",        execute, "{0} ← MDR",             M::step_register_from_mdr},
    {K::register_from_scr,  "reg1",        execute, "{0} ← SCR",             M::step_register_from_scr},
    {K::register_from_register, "reg2",    execute, "{0} ← {1}",             M::step_register_from_register},
    {K::register_from_alu,  "reg2",        execute, "{0} ← ALU",             M::step_register_from_alu},
    {K::alu_from_register,  "alu2",        execute, "ALU ← {0}",             M::step_alu_from_register},
    {K::alu_from_register_and_one, "alu2", execute, "ALU ← {0}, 1",          M::step_alu_from_register_and_one},
    {K::alu_from_mdr,       "alu1",        execute, "ALU ← MDR",             M::step_alu_from_mdr},
    {K::alu_from_scr,       "alu1",        execute, "ALU ← SCR",             M::step_alu_from_scr},
    {K::alu_add,            "alu_plus",    execute, "FLAGS ← ALU",           M::step_alu_add},
    {K::alu_subtract,       "alu_minus",   execute, "FLAGS ← ALU",           M::step_alu_subtract},
    {K::carry_flag,         "flag_reg2",   execute, "CF ← {2}",              M::step_carry_flag},
    {K::condition_true,     "ip",          execute, "IP ← IP + DISP",        M::step_condition_true},
    {K::jump_done,          "mdr1",        fetch,   "MDR ← Data Bus",        M::step_jump_done},
    {K::register_from_alu_low, "reg2",     execute, "{0} ← ALU",             M::step_register_from_alu_low},
    {K::alu_from_stack_pointer, "alu2",    execute, "ALU ← SP, 2",           M::step_alu_from_stack_pointer},
    {K::stack_pointer_down, "alu_minus",   execute, "ALU ← SP − 2",          M::step_stack_pointer_down},
    {K::stack_pointer_up,   "alu_plus",    execute, "ALU ← SP + 2",          M::step_stack_pointer_up},
    {K::stack_pointer_from_alu, "reg2",    execute, "SP ← ALU",              M::step_stack_pointer_from_alu},
    {K::ear_from_stack_pointer, "ear1",    address, "EAR ← SP",              M::step_ear_from_stack_pointer},
    {K::mdr_from_pushed,    "mdr2",        execute, "MDR ← {0}",             M::step_mdr_from_pushed},
    {K::flags_from_scr,     "reg1",        execute, "FLAGS ← SCR",           M::step_flags_from_scr},
    {K::ip_from_scr,        "reg1",        execute, "IP ← SCR",              M::step_ip_from_scr},
    {K::alu_from_count,     "alu2",        execute, "ALU ← CX, 1",           M::step_alu_from_count},
    {K::count_down,         "alu_minus",   execute, "ALU ← CX − 1",          M::step_count_down},
    {K::count_from_alu,     "reg2",        execute, "CX ← ALU",              M::step_count_from_alu},
    {K::alu_logic,          "alu_and alu_or alu_xor", execute, "FLAGS ← ALU",           M::step_alu_logic},
    {K::alu_invert,         "alu_not",     execute, "ALU ← ¬ALU",            M::step_alu_invert},
    {K::alu_negate,         "alu_minus",   execute, "FLAGS ← ALU",           M::step_alu_negate},
    {K::alu_shift_count,    "alu2",        execute, "ALU ← {0}",             M::step_alu_shift_count},
    {K::alu_shift,          "alu_shl alu_shr alu_rol alu_ror", execute, "FLAGS ← ALU",           M::step_alu_shift},
    {K::alu_from_accumulator, "alu2",      execute, "ALU ← {0}",             M::step_alu_from_accumulator},
    {K::alu_multiply,       "alu_mul",     execute, "FLAGS ← ALU",           M::step_alu_multiply},
    {K::alu_divide,         "alu_div",     execute, "ALU ← ALU ÷ {1}",       M::step_alu_divide},
    {K::accumulator_from_alu, "reg2",      execute, "{0} ← ALU",             M::step_accumulator_from_alu},
};
// clang-format on

constexpr bool in_kind_order() {
  // Each entry's kind must equal its position: if entry 3 named fetch_byte, the walk would stop
  // there with false.
  std::size_t i = 0;
  for (const NarrationEntry& e : kTable)
    if (static_cast<std::size_t>(e.kind) != i++) return false;
  // The count must also reach none, which therefore sits after the last real kind; a kind added
  // without an entry fails here.
  return i == static_cast<std::size_t>(K::none);
}
static_assert(in_kind_order(), "one entry per kind, in the order of StepKind");

}  // namespace

// The whole table, in StepKind order, for callers that list every kind.
std::span<const NarrationEntry> narration_table() { return kTable; }

const NarrationEntry& narration_entry(StepKind kind) {
  // Valid only for the kinds before none, since the table has exactly that many entries.
  return kTable[static_cast<std::size_t>(kind)];
}

std::string_view phase_name(Phase phase, Language language) {
  // Any phase other than fetch and address takes the execute message.
  const MessageKey key = phase == Phase::fetch     ? MessageKey::phase_fetch
                         : phase == Phase::address ? MessageKey::phase_address
                                                   : MessageKey::phase_execute;
  return message_text(key, language);
}

std::string step_phase(const NarratedStep& step, Language language) {
  return std::string(phase_name(narration_entry(step.kind).phase, language));
}

std::string step_transfer(const NarratedStep& step) {
  // The entry's {i} marks are filled from the step's values, e.g. register_from_mdr's "{0} ← MDR"
  // takes its destination from the first value; no transfer uses a mark above {3}, well within the
  // nine values.
  return fill_placeholders(narration_entry(step.kind).transfer, step.values);
}

std::string step_text(const NarratedStep& step, Language language) {
  // The same values fill the sentence, so the transfer and the sentence describe the same moment.
  return format_message(narration_entry(step.kind).message, language, step.values);
}

// Every member returns to its declared default, so a cleared log compares equal to a new one and
// call() then yields an empty span; -1 means no instruction is running.
void NarrationLog::clear() {
  instruction_line = -1;
  instruction_text.clear();
  instruction_row = {};
  steps.clear();
  call_steps = 0;
}

}  // namespace emu

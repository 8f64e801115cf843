/*
 * Describes each instruction class as a row of encoding rules and turns an assembled program row
 * into the hex texts of its opcode and ModR/M byte, and into its length in bytes. kForms holds one
 * InstructionForm per ClassId in id order, checked at compile time, so find_form indexes it
 * directly; kMnemonics maps each mnemonic text, aliases included, to a family and, where the
 * operands do not decide it, a class. opcode_text, modrm_text and instruction_length combine a
 * form's rules with the row's column texts: the mnemonic gives the ALU operation, register names
 * their 3-bit codes and the base register the mod and rm bits.
 */
#include "machine/instruction_forms.h"

#include "machine/hex.h"

namespace emu {

namespace {

using C = ClassId;
using Fa = Family;
using O = Operand;
using Op = OpcodeRule;
using M = ModrmRule;
using S = ShortForm;
using I = Immediate;
// Stored in a form's reg-field column, this value tells modrm_text to take the reg field from the
// mnemonic through alu_operation instead of from the table; e.g. SUB_5 with mnemonic CMP gets reg
// field 7, with SUB 5.
constexpr std::int8_t kOp = kOperationField;

// clang-format off
constexpr std::array<InstructionForm, kClassIdCount - 1> kForms = {{
//   class     id        family            first          second     opcode rule         code  short  addressing byte     reg  short form              immediate  disp distinct
    {"MOV_1", C::MOV_1, Fa::mov,          O::reg8,       O::mem,    Op::accumulator,     0x8A, 0xA0, M::register_memory, 0,   S::accumulator_direct, I::none,  0, false},
    {"MOV_2", C::MOV_2, Fa::mov,          O::reg16,      O::mem,    Op::accumulator,     0x8B, 0xA1, M::register_memory, 0,   S::accumulator_direct, I::none,  0, false},
    {"MOV_3", C::MOV_3, Fa::mov,          O::mem,        O::reg16,  Op::accumulator,     0x89, 0xA3, M::register_memory, 0,   S::accumulator_direct, I::none,  0, false},
    {"MOV_4", C::MOV_4, Fa::mov,          O::reg16,      O::reg16,  Op::fixed,           0x8B, 0,    M::register_pair,   0,   S::none,               I::none,  0, false},
    {"MOV_5", C::MOV_5, Fa::mov,          O::sized_mem,  O::imm16,  Op::sized,           0xC6, 0,    M::group_memory,    0,   S::none,               I::sized, 0, false},
    {"MOV_6", C::MOV_6, Fa::mov,          O::reg16,      O::imm16,  Op::plus_register,   0xB8, 0,    M::none,            0,   S::none,               I::word,  0, false},
    {"MOV_7", C::MOV_7, Fa::mov,          O::mem,        O::reg8,   Op::accumulator,     0x88, 0xA2, M::register_memory, 0,   S::accumulator_direct, I::none,  0, false},
    {"MOV_8", C::MOV_8, Fa::mov,          O::reg8,       O::reg8,   Op::fixed,           0x8A, 0,    M::register_pair,   0,   S::none,               I::none,  0, true},
    {"MOV_9", C::MOV_9, Fa::mov,          O::reg8,       O::imm8,   Op::plus_register,   0xB0, 0,    M::none,            0,   S::none,               I::byte,  0, false},
    {"SUB_1", C::SUB_1, Fa::subtract,     O::reg8,       O::mem,    Op::operation,       0x02, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"SUB_2", C::SUB_2, Fa::subtract,     O::reg16,      O::mem,    Op::operation,       0x03, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"SUB_3", C::SUB_3, Fa::subtract,     O::mem,        O::reg16,  Op::operation,       0x01, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"SUB_4", C::SUB_4, Fa::subtract,     O::reg16,      O::reg16,  Op::operation,       0x03, 0,    M::register_pair,   0,   S::none,               I::none,  0, false},
    {"SUB_5", C::SUB_5, Fa::subtract,     O::sized_mem,  O::imm16,  Op::sized,           0x80, 0,    M::group_memory,    kOp, S::none,               I::sized, 0, false},
    {"SUB_6", C::SUB_6, Fa::subtract,     O::reg16,      O::imm16,  Op::operation_short, 0x81, 0x05, M::group_register,  kOp, S::accumulator,        I::word,  0, false},
    {"SUB_7", C::SUB_7, Fa::subtract,     O::mem,        O::reg8,   Op::operation,       0x00, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"SUB_8", C::SUB_8, Fa::subtract,     O::reg8,       O::reg8,   Op::operation,       0x02, 0,    M::register_pair,   0,   S::none,               I::none,  0, true},
    {"SUB_9", C::SUB_9, Fa::subtract,     O::reg8,       O::imm8,   Op::operation_short, 0x80, 0x04, M::group_register,  kOp, S::accumulator,        I::byte,  0, false},
    {"ADD_1", C::ADD_1, Fa::add,          O::reg8,       O::mem,    Op::operation,       0x02, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"ADD_2", C::ADD_2, Fa::add,          O::reg16,      O::mem,    Op::operation,       0x03, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"ADD_3", C::ADD_3, Fa::add,          O::mem,        O::reg16,  Op::operation,       0x01, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"ADD_4", C::ADD_4, Fa::add,          O::reg16,      O::reg16,  Op::operation,       0x03, 0,    M::register_pair,   0,   S::none,               I::none,  0, false},
    {"ADD_5", C::ADD_5, Fa::add,          O::sized_mem,  O::imm16,  Op::sized,           0x80, 0,    M::group_memory,    kOp, S::none,               I::sized, 0, false},
    {"ADD_6", C::ADD_6, Fa::add,          O::reg16,      O::imm16,  Op::operation_short, 0x81, 0x05, M::group_register,  kOp, S::accumulator,        I::word,  0, false},
    {"ADD_7", C::ADD_7, Fa::add,          O::mem,        O::reg8,   Op::operation,       0x00, 0,    M::register_memory, 0,   S::none,               I::none,  0, false},
    {"ADD_8", C::ADD_8, Fa::add,          O::reg8,       O::reg8,   Op::operation,       0x02, 0,    M::register_pair,   0,   S::none,               I::none,  0, true},
    {"ADD_9", C::ADD_9, Fa::add,          O::reg8,       O::imm8,   Op::operation_short, 0x80, 0x04, M::group_register,  kOp, S::accumulator,        I::byte,  0, false},
    {"JMP1",  C::JMP1,  Fa::jump,         O::target,     O::none,   Op::fixed,           0xEB, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JMP2",  C::JMP2,  Fa::jump,         O::target,     O::none,   Op::fixed,           0xE9, 0,    M::none,            0,   S::none,               I::none,  2, false},
    {"JE",    C::JE,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x74, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JNE",   C::JNE,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x75, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JB",    C::JB,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x72, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JA",    C::JA,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x77, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JS",    C::JS,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x78, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JNS",   C::JNS,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x79, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JL",    C::JL,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x7C, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JG",    C::JG,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x7F, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"CLC",   C::CLC,   Fa::flags,        O::none,       O::none,   Op::flag_mnemonic,   0,    0,    M::none,            0,   S::none,               I::none,  0, false},
    {"INC_1", C::INC_1, Fa::inc,          O::reg16,      O::none,   Op::plus_register,   0x40, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"INC_2", C::INC_2, Fa::inc,          O::reg8,       O::none,   Op::fixed,           0xFE, 0,    M::group_register,  0,   S::none,               I::none,  0, false},
    {"DEC_1", C::DEC_1, Fa::dec,          O::reg16,      O::none,   Op::plus_register,   0x48, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"DEC_2", C::DEC_2, Fa::dec,          O::reg8,       O::none,   Op::fixed,           0xFE, 0,    M::group_register,  1,   S::none,               I::none,  0, false},
    {"JO",    C::JO,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x70, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JNO",   C::JNO,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x71, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JAE",   C::JAE,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x73, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JBE",   C::JBE,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x76, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JP",    C::JP,    Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x7A, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JNP",   C::JNP,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x7B, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JGE",   C::JGE,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x7D, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JLE",   C::JLE,   Fa::conditional_jump, O::target, O::none,   Op::fixed,           0x7E, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"NOP",   C::NOP,   Fa::no_operands,  O::none,       O::none,   Op::fixed,           0x90, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"PUSH_1", C::PUSH_1, Fa::push,       O::reg16,      O::none,   Op::plus_register,   0x50, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"PUSH_2", C::PUSH_2, Fa::push,       O::sized_mem,  O::none,   Op::fixed,           0xFF, 0,    M::group_memory,    6,   S::none,               I::none,  0, false},
    {"POP_1", C::POP_1, Fa::pop,          O::reg16,      O::none,   Op::plus_register,   0x58, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"POP_2", C::POP_2, Fa::pop,          O::sized_mem,  O::none,   Op::fixed,           0x8F, 0,    M::group_memory,    0,   S::none,               I::none,  0, false},
    {"PUSHF", C::PUSHF, Fa::no_operands,  O::none,       O::none,   Op::fixed,           0x9C, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"POPF",  C::POPF,  Fa::no_operands,  O::none,       O::none,   Op::fixed,           0x9D, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"CALL",  C::CALL,  Fa::call,         O::target,     O::none,   Op::fixed,           0xE8, 0,    M::none,            0,   S::none,               I::none,  2, false},
    {"RET",   C::RET,   Fa::no_operands,  O::none,       O::none,   Op::fixed,           0xC3, 0,    M::none,            0,   S::none,               I::none,  0, false},
    {"LOOP",  C::LOOP,  Fa::loop,         O::target,     O::none,   Op::fixed,           0xE2, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"LOOPE", C::LOOPE, Fa::loop,         O::target,     O::none,   Op::fixed,           0xE1, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"LOOPNE", C::LOOPNE, Fa::loop,       O::target,     O::none,   Op::fixed,           0xE0, 0,    M::none,            0,   S::none,               I::none,  1, false},
    {"JCXZ",  C::JCXZ,  Fa::loop,         O::target,     O::none,   Op::fixed,           0xE3, 0,    M::none,            0,   S::none,               I::none,  1, false},
    // AND, OR, XOR: the forms of ADD; a register pair takes the r/m,reg opcode as assemblers do.
    {"AND_1",  C::AND_1,  Fa::logic,    O::reg8,      O::mem,   Op::operation,       0x02, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"AND_2",  C::AND_2,  Fa::logic,    O::reg16,     O::mem,   Op::operation,       0x03, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"AND_3",  C::AND_3,  Fa::logic,    O::mem,       O::reg16, Op::operation,       0x01, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"AND_4",  C::AND_4,  Fa::logic,    O::reg16,     O::reg16, Op::operation,       0x01, 0,    M::register_pair_rm_first, 0,  S::none,        I::none,  0, false},
    {"AND_5",  C::AND_5,  Fa::logic,    O::sized_mem, O::imm16, Op::sized,           0x80, 0,    M::group_memory,          kOp, S::none,        I::sized, 0, false},
    {"AND_6",  C::AND_6,  Fa::logic,    O::reg16,     O::imm16, Op::operation_short, 0x81, 0x05, M::group_register,        kOp, S::accumulator, I::word,  0, false},
    {"AND_7",  C::AND_7,  Fa::logic,    O::mem,       O::reg8,  Op::operation,       0x00, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"AND_8",  C::AND_8,  Fa::logic,    O::reg8,      O::reg8,  Op::operation,       0x00, 0,    M::register_pair_rm_first, 0,  S::none,        I::none,  0, false},
    {"AND_9",  C::AND_9,  Fa::logic,    O::reg8,      O::imm8,  Op::operation_short, 0x80, 0x04, M::group_register,        kOp, S::accumulator, I::byte,  0, false},
    // TEST: register and memory either way round are 84/85.
    {"TEST_1", C::TEST_1, Fa::test,     O::reg8,      O::mem,   Op::fixed,           0x84, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"TEST_2", C::TEST_2, Fa::test,     O::reg16,     O::mem,   Op::fixed,           0x85, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"TEST_3", C::TEST_3, Fa::test,     O::mem,       O::reg16, Op::fixed,           0x85, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"TEST_4", C::TEST_4, Fa::test,     O::reg16,     O::reg16, Op::fixed,           0x85, 0,    M::register_pair_rm_first, 0,  S::none,        I::none,  0, false},
    {"TEST_5", C::TEST_5, Fa::test,     O::sized_mem, O::imm16, Op::sized,           0xF6, 0,    M::group_memory,          0,   S::none,        I::sized, 0, false},
    {"TEST_6", C::TEST_6, Fa::test,     O::reg16,     O::imm16, Op::accumulator,     0xF7, 0xA9, M::group_register,        0,   S::accumulator, I::word,  0, false},
    {"TEST_7", C::TEST_7, Fa::test,     O::mem,       O::reg8,  Op::fixed,           0x84, 0,    M::register_memory,       0,   S::none,        I::none,  0, false},
    {"TEST_8", C::TEST_8, Fa::test,     O::reg8,      O::reg8,  Op::fixed,           0x84, 0,    M::register_pair_rm_first, 0,  S::none,        I::none,  0, false},
    {"TEST_9", C::TEST_9, Fa::test,     O::reg8,      O::imm8,  Op::accumulator,     0xF6, 0xA8, M::group_register,        0,   S::accumulator, I::byte,  0, false},
    // The F6/F7 group: NOT /2, NEG /3, MUL /4, DIV /6.
    {"NOT_1",  C::NOT_1,  Fa::invert,   O::reg8,      O::none,  Op::fixed,           0xF6, 0,    M::group_register,        2,   S::none,        I::none,  0, false},
    {"NOT_2",  C::NOT_2,  Fa::invert,   O::reg16,     O::none,  Op::fixed,           0xF7, 0,    M::group_register,        2,   S::none,        I::none,  0, false},
    {"NOT_3",  C::NOT_3,  Fa::invert,   O::sized_mem, O::none,  Op::sized,           0xF6, 0,    M::group_memory,          2,   S::none,        I::none,  0, false},
    {"NEG_1",  C::NEG_1,  Fa::negate,   O::reg8,      O::none,  Op::fixed,           0xF6, 0,    M::group_register,        3,   S::none,        I::none,  0, false},
    {"NEG_2",  C::NEG_2,  Fa::negate,   O::reg16,     O::none,  Op::fixed,           0xF7, 0,    M::group_register,        3,   S::none,        I::none,  0, false},
    {"NEG_3",  C::NEG_3,  Fa::negate,   O::sized_mem, O::none,  Op::sized,           0xF6, 0,    M::group_memory,          3,   S::none,        I::none,  0, false},
    // Shifts and rotates: D0/D1 by 1, D2/D3 by CL, the operation in the reg field.
    {"SHF_1",  C::SHF_1,  Fa::shift,    O::reg8,      O::one,   Op::fixed,           0xD0, 0,    M::group_register,        kOp, S::none,        I::none,  0, false},
    {"SHF_2",  C::SHF_2,  Fa::shift,    O::reg16,     O::one,   Op::fixed,           0xD1, 0,    M::group_register,        kOp, S::none,        I::none,  0, false},
    {"SHF_3",  C::SHF_3,  Fa::shift,    O::sized_mem, O::one,   Op::sized,           0xD0, 0,    M::group_memory,          kOp, S::none,        I::none,  0, false},
    {"SHF_4",  C::SHF_4,  Fa::shift,    O::reg8,      O::cl,    Op::fixed,           0xD2, 0,    M::group_register,        kOp, S::none,        I::none,  0, false},
    {"SHF_5",  C::SHF_5,  Fa::shift,    O::reg16,     O::cl,    Op::fixed,           0xD3, 0,    M::group_register,        kOp, S::none,        I::none,  0, false},
    {"SHF_6",  C::SHF_6,  Fa::shift,    O::sized_mem, O::cl,    Op::sized,           0xD2, 0,    M::group_memory,          kOp, S::none,        I::none,  0, false},
    {"MUL_1",  C::MUL_1,  Fa::multiply, O::reg8,      O::none,  Op::fixed,           0xF6, 0,    M::group_register,        4,   S::none,        I::none,  0, false},
    {"MUL_2",  C::MUL_2,  Fa::multiply, O::reg16,     O::none,  Op::fixed,           0xF7, 0,    M::group_register,        4,   S::none,        I::none,  0, false},
    {"MUL_3",  C::MUL_3,  Fa::multiply, O::sized_mem, O::none,  Op::sized,           0xF6, 0,    M::group_memory,          4,   S::none,        I::none,  0, false},
    {"DIV_1",  C::DIV_1,  Fa::divide,   O::reg8,      O::none,  Op::fixed,           0xF6, 0,    M::group_register,        6,   S::none,        I::none,  0, false},
    {"DIV_2",  C::DIV_2,  Fa::divide,   O::reg16,     O::none,  Op::fixed,           0xF7, 0,    M::group_register,        6,   S::none,        I::none,  0, false},
    {"DIV_3",  C::DIV_3,  Fa::divide,   O::sized_mem, O::none,  Op::sized,           0xF6, 0,    M::group_memory,          6,   S::none,        I::none,  0, false},
}};

// The mnemonic texts find_mnemonic knows, with their family and the class each always takes;
// C::none where the operands choose among the family's forms. Aliases share one class: JZ takes
// JE's, JC and JNAE JB's, JNBE JA's, JNLE JG's, LOOPZ LOOPE's, and STC and CMC take CLC's, where
// opcode_text tells them apart by the mnemonic column. Adding an entry means raising 71, or the
// initializer will not compile.
constexpr std::array<Mnemonic, 71> kMnemonics = {{
    {"MOV", Fa::mov, C::none, false},
    {"SUB", Fa::subtract, C::none, true},
    {"SBB", Fa::subtract, C::none, true},
    {"CMP", Fa::subtract, C::none, true},
    {"ADD", Fa::add, C::none, true},
    {"ADC", Fa::add, C::none, true},
    {"JMP", Fa::jump, C::none, true},
    {"JE", Fa::conditional_jump, C::JE, true},
    {"JZ", Fa::conditional_jump, C::JE, true},
    {"JNE", Fa::conditional_jump, C::JNE, true},
    {"JNZ", Fa::conditional_jump, C::JNE, true},
    {"JL", Fa::conditional_jump, C::JL, true},
    {"JNGE", Fa::conditional_jump, C::JL, true},
    {"JG", Fa::conditional_jump, C::JG, true},
    {"JB", Fa::conditional_jump, C::JB, true},
    {"JA", Fa::conditional_jump, C::JA, true},
    {"JS", Fa::conditional_jump, C::JS, true},
    {"JNS", Fa::conditional_jump, C::JNS, true},
    {"CLC", Fa::flags, C::CLC, true},
    {"STC", Fa::flags, C::CLC, true},
    {"CMC", Fa::flags, C::CLC, true},
    {"INC", Fa::inc, C::none, true},
    {"DEC", Fa::dec, C::none, true},
    {"JO", Fa::conditional_jump, C::JO, true},
    {"JNO", Fa::conditional_jump, C::JNO, true},
    {"JC", Fa::conditional_jump, C::JB, true},
    {"JNAE", Fa::conditional_jump, C::JB, true},
    {"JAE", Fa::conditional_jump, C::JAE, true},
    {"JNB", Fa::conditional_jump, C::JAE, true},
    {"JNC", Fa::conditional_jump, C::JAE, true},
    {"JBE", Fa::conditional_jump, C::JBE, true},
    {"JNA", Fa::conditional_jump, C::JBE, true},
    {"JNBE", Fa::conditional_jump, C::JA, true},
    {"JP", Fa::conditional_jump, C::JP, true},
    {"JPE", Fa::conditional_jump, C::JP, true},
    {"JNP", Fa::conditional_jump, C::JNP, true},
    {"JPO", Fa::conditional_jump, C::JNP, true},
    {"JGE", Fa::conditional_jump, C::JGE, true},
    {"JNL", Fa::conditional_jump, C::JGE, true},
    {"JLE", Fa::conditional_jump, C::JLE, true},
    {"JNG", Fa::conditional_jump, C::JLE, true},
    {"JNLE", Fa::conditional_jump, C::JG, true},
    {"NOP", Fa::no_operands, C::NOP, true},
    {"PUSH", Fa::push, C::none, true},
    {"POP", Fa::pop, C::none, true},
    {"PUSHF", Fa::no_operands, C::PUSHF, true},
    {"POPF", Fa::no_operands, C::POPF, true},
    {"CALL", Fa::call, C::CALL, true},
    {"RET", Fa::no_operands, C::RET, true},
    {"LOOP", Fa::loop, C::LOOP, true},
    {"LOOPE", Fa::loop, C::LOOPE, true},
    {"LOOPZ", Fa::loop, C::LOOPE, true},
    {"LOOPNE", Fa::loop, C::LOOPNE, true},
    {"LOOPNZ", Fa::loop, C::LOOPNE, true},
    {"JCXZ", Fa::loop, C::JCXZ, true},
    {"AND", Fa::logic, C::none, true},
    {"OR", Fa::logic, C::none, true},
    {"XOR", Fa::logic, C::none, true},
    {"TEST", Fa::test, C::none, true},
    {"NOT", Fa::invert, C::none, true},
    {"NEG", Fa::negate, C::none, true},
    {"SHL", Fa::shift, C::none, true},
    {"SAL", Fa::shift, C::none, true},
    {"SHR", Fa::shift, C::none, true},
    {"SAR", Fa::shift, C::none, true},
    {"ROL", Fa::shift, C::none, true},
    {"ROR", Fa::shift, C::none, true},
    {"RCL", Fa::shift, C::none, true},
    {"RCR", Fa::shift, C::none, true},
    {"MUL", Fa::multiply, C::none, true},
    {"DIV", Fa::divide, C::none, true},
}};
// clang-format on

constexpr bool ids_in_order() {
  // Row i must hold class id i + 1; ClassId::none, which is 0, has no row.
  for (std::size_t i = 0; i < kForms.size(); ++i)
    if (static_cast<std::size_t>(kForms[i].id) != i + 1) return false;
  return true;
}
// A form added, removed or moved out of ClassId's order stops the build here instead of making
// find_form return another class's row.
static_assert(ids_in_order(), "a form's row is its class id less one");

// Register names by their 3-bit code.
constexpr std::array<std::string_view, 8> kWordRegisters = {"AX", "CX", "DX", "BX",
                                                            "SP", "BP", "SI", "DI"};
// The index is the register code: AL to BL are 0 to 3 and AH to BH 4 to 7, the same codes SP to DI
// have in the word table, so a code means a different register at each width.
constexpr std::array<std::string_view, 8> kByteRegisters = {"AL", "CL", "DL", "BL",
                                                            "AH", "CH", "DH", "BH"};

// The rm field of a memory operand: a base register with a 16-bit displacement (mod 10),
// or a direct address (mod 00, rm 110).
std::optional<int> memory_mod_rm(std::string_view base) {
  // No base register: direct address, mod 00 rm 110, followed by a 16-bit address.
  if (base.empty()) return 0x06;
  // With a base, mod 10 (0x80) plus the rm of that base alone: BX 7, BP 6, SI 4, DI 5; a 16-bit
  // displacement follows.
  if (base == "BX") return 0x87;
  if (base == "BP") return 0x86;
  if (base == "SI") return 0x84;
  if (base == "DI") return 0x85;
  // Any other base text has no encoding here; the callers then return an empty view.
  return std::nullopt;
}

// The ALU operation of the row: ADD 0, ADC 2, SBB 3, SUB 5, CMP 7; OR 1, AND 4, XOR 6; the
// shifts ROL 0 ... SAR 7. Any other text of column 6 works as the family's first mnemonic.
int alu_operation(Family family, std::string_view mnemonic_text) {
  // Anything but OR and XOR counts as AND, 4.
  if (family == Family::logic) return mnemonic_text == "OR" ? 1 : mnemonic_text == "XOR" ? 6 : 4;
  if (family == Family::shift) {
    constexpr std::array<std::string_view, 8> kShifts = {"ROL", "ROR", "RCL", "RCR",
                                                         "SHL", "SHR", "SAL", "SAR"};
    for (std::size_t i = 0; i < kShifts.size(); ++i)
      if (kShifts[i] == mnemonic_text) return i == 6 ? 4 : static_cast<int>(i);
    return 4;
  }
  // ADC gives 2, any other text ADD's 0.
  if (family == Family::add) return mnemonic_text == "ADC" ? 2 : 0;
  // Families other than add, logic, shift and subtract reach here too, but none of their forms
  // uses an operation opcode rule or kOp, so the value goes unused for them.
  if (mnemonic_text == "SBB") return 3;
  if (mnemonic_text == "CMP") return 7;
  return 5;
}

// Only a 16-bit register operand makes a form word-sized here; an immediate or memory operand
// never does, which is why register_and_base and the accumulator checks ask about the register
// operand.
bool is_word(Operand o) { return o == Operand::reg16; }

// The register operand of a register-and-memory form, and the base of its memory operand.
struct RegisterAndBase {
  // Text of the register operand's column, e.g. "AX".
  std::string_view reg;
  // Text of the memory operand's base column; empty for a direct address.
  std::string_view base;
  // True when the register operand is reg16.
  bool word;
};
RegisterAndBase register_and_base(const InstructionForm& form, const InstrRow& row) {
  // Memory first (MOV_3, SUB_7, AND_3 and the like): the register is op2 and the memory operand's
  // base is in base1; otherwise the register is op1 and the base is in base2.
  if (form.first == Operand::mem || form.first == Operand::sized_mem)
    return {row[Column::op2], row[Column::base1], is_word(form.second)};
  return {row[Column::op1], row[Column::base2], is_word(form.first)};
}

// Keeps the low eight bits and returns the shared two-digit text, so the callers hand out views
// that need no storage of their own.
std::string_view byte(int value) { return byte_text(static_cast<std::uint8_t>(value)); }

}  // namespace

const InstructionForm* find_form(ClassId id) {
  // Every other id indexes row id − 1, which the static_assert keeps true: MOV_1, id 1, reads row
  // 0. An id beyond DIV_3 would read past the array.
  if (id == ClassId::none) return nullptr;
  return &kForms[static_cast<std::size_t>(id) - 1];
}

ClassId class_id(std::string_view text) {
  // Every class text is 2 to 6 characters; the first letter narrows the search.
  if (text.size() < 2 || text.size() > 6) return ClassId::none;
  // Comparing the first character first skips most rows cheaply; the length test before it keeps
  // text[0] inside the string. The match is case-sensitive.
  for (const InstructionForm& form : kForms)
    if (form.class_text[0] == text[0] && form.class_text == text) return form.id;
  return ClassId::none;
}

std::string_view class_text(ClassId id) {
  const InstructionForm* form = find_form(id);
  // none or an id without a form gives an empty view.
  return form ? form->class_text : std::string_view{};
}

std::span<const InstructionForm> family_forms(Family family) {
  // Returns the first run of adjacent rows of the family: it skips to the first row with it and
  // stops at the next row without it, so only that run is included. A family without rows gives an
  // empty span at the table's end.
  std::size_t first = 0;
  while (first < kForms.size() && kForms[first].family != family) ++first;
  std::size_t end = first;
  while (end < kForms.size() && kForms[end].family == family) ++end;
  return std::span<const InstructionForm>(kForms).subspan(first, end - first);
}

const Mnemonic* find_mnemonic(std::string_view text) {
  // Exact, case-sensitive match; nullptr when no entry has the text. The pointer refers into the
  // static table and stays valid for the program's life.
  for (const Mnemonic& m : kMnemonics)
    if (m.text == text) return &m;
  return nullptr;
}

// The whole static table, in its declared order.
std::span<const Mnemonic> mnemonics() { return kMnemonics; }

std::optional<int> register_code(std::string_view name, bool word) {
  // The width picks the table, so a name of the other width is not found: ("AX", false) gives
  // nullopt.
  const auto& names = word ? kWordRegisters : kByteRegisters;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return std::nullopt;
}

// A short form drops the ModR/M byte; opcode_text, modrm_text and instruction_length all ask here
// so they agree on it.
bool is_short_form(ClassId id, const InstrRow& row) {
  const InstructionForm* form = find_form(id);
  // none or an unknown id is never short.
  if (form == nullptr) return false;
  switch (form->short_form) {
    case ShortForm::none:
      return false;
    case ShortForm::accumulator_direct: {
      const RegisterAndBase rb = register_and_base(*form, row);
      // Short only when the register is the accumulator of the register operand's width and the
      // memory operand has no base, i.e. a direct address; e.g. MOV_2 with op1 "AX" and an empty
      // base2.
      return rb.reg == (rb.word ? "AX" : "AL") && rb.base.empty();
    }
    case ShortForm::accumulator:
      // Short whenever op1 is AX or AL for the form's width; the immediate's value decides
      // nothing.
      return row[Column::op1] == (is_word(form->first) ? "AX" : "AL");
  }
  // Reached only for a short_form value outside the cases above.
  return false;
}

std::string_view opcode_text(ClassId id, const InstrRow& row) {
  const InstructionForm* form = find_form(id);
  if (form == nullptr) return {};
  // Computed for every rule but used only by the operation and operation_short rules.
  const int op = alu_operation(form->family, row[Column::mnemonic]);
  switch (form->opcode) {
    case OpcodeRule::fixed:
      return byte(form->code);
    case OpcodeRule::operation:
      // The operation lands in bits 3 to 5: SUB_1 with "CMP" is 0x02 + 8·7 = 0x3A, with "SUB" 0x02
      // + 40 = 0x2A.
      return byte(form->code + 8 * op);
    case OpcodeRule::accumulator:
      // MOV_1 with op1 "AL" and no base gives 0xA0, otherwise 0x8A.
      return byte(is_short_form(id, row) ? form->short_code : form->code);
    case OpcodeRule::operation_short:
      // The short code carries the operation (SUB_9 with AL: 0x04 + 40 = 0x2C); the long code
      // stays 0x80 and the operation goes into the ModR/M reg field instead.
      return byte(is_short_form(id, row) ? form->short_code + 8 * op : form->code);
    case OpcodeRule::sized:
      // BY picks the table's byte opcode, WO the next one; any other prefix text, empty included,
      // gives an empty view.
      if (row[Column::size_prefix] == "BY") return byte(form->code);
      if (row[Column::size_prefix] == "WO") return byte(form->code + 1);
      return {};
    case OpcodeRule::plus_register: {
      // The register code is added to the base code: MOV_6 with "BX" is 0xB8 + 3 = 0xBB; an
      // unknown register gives an empty view.
      const auto code = register_code(row[Column::op1], is_word(form->first));
      return code ? byte(form->code + *code) : std::string_view{};
    }
    case OpcodeRule::flag_mnemonic: {
      const std::string& m = row[Column::mnemonic];
      // All three share class CLC, so only the mnemonic column tells them apart.
      return m == "CLC" ? "F8" : m == "STC" ? "F9" : m == "CMC" ? "F5" : std::string_view{};
    }
  }
  return {};
}

std::string_view modrm_text(ClassId id, const InstrRow& row) {
  const InstructionForm* form = find_form(id);
  // The short forms have no ModR/M byte, so they return empty just as forms whose rule is none do.
  if (form == nullptr || is_short_form(id, row)) return {};
  // kOp in the table means the reg field is the mnemonic's operation, e.g. ADD_5 with "ADC" gets
  // 2; otherwise it is the table's fixed group number.
  const int reg_field = form->reg_field == kOperationField
                            ? alu_operation(form->family, row[Column::mnemonic])
                            : form->reg_field;
  switch (form->modrm) {
    case ModrmRule::none:
      return {};
    case ModrmRule::register_memory: {
      const RegisterAndBase rb = register_and_base(*form, row);
      const auto code = register_code(rb.reg, rb.word);
      const auto mod_rm = memory_mod_rm(rb.base);
      // MOV_1 with op1 "CL" and base2 "BX": code 1, mod_rm 0x87, giving 0x87 | 0x08 = 0x8F. An
      // unknown register or base gives an empty view.
      return code && mod_rm ? byte(*mod_rm | *code << 3) : std::string_view{};
    }
    case ModrmRule::register_pair: {
      const bool word = is_word(form->first);
      const auto reg = register_code(row[Column::op1], word);
      const auto rm = register_code(row[Column::op2], word);
      // Mod 11: op1 goes to reg, op2 to rm; MOV_4 with "AX","BX" gives 0xC0 | 0 | 3 = 0xC3.
      return reg && rm ? byte(0xC0 | *reg << 3 | *rm) : std::string_view{};
    }
    case ModrmRule::group_memory: {
      const auto mod_rm = memory_mod_rm(row[Column::base1]);
      // Only base1 is read, since every form with this rule has its memory operand first; PUSH_2
      // with no base gives 0x06 | 6<<3 = 0x36.
      return mod_rm ? byte(*mod_rm | reg_field << 3) : std::string_view{};
    }
    case ModrmRule::group_register: {
      const auto rm = register_code(row[Column::op1], is_word(form->first));
      // DEC_2 with "CL": 0xC0 | 1<<3 | 1 = 0xC9.
      return rm ? byte(0xC0 | reg_field << 3 | *rm) : std::string_view{};
    }
    case ModrmRule::register_pair_rm_first: {
      const bool word = is_word(form->first);
      const auto rm = register_code(row[Column::op1], word);
      const auto reg = register_code(row[Column::op2], word);
      // The operands are swapped from register_pair: op1 goes to rm, op2 to reg; AND_4 with
      // "AX","BX" gives 0xC0 | 3<<3 | 0 = 0xD8.
      return reg && rm ? byte(0xC0 | *reg << 3 | *rm) : std::string_view{};
    }
  }
  return {};
}

int instruction_length(ClassId id, const InstrRow& row) {
  const InstructionForm* form = find_form(id);
  // Only none or an unknown id gives 0; a row whose texts cannot be encoded still gets a length.
  if (form == nullptr) return 0;
  // The opcode byte plus the target's one or two displacement bytes, as the table gives them.
  int length = 1 + form->displacement;
  // The ModR/M byte, absent in short forms.
  if (form->modrm != ModrmRule::none && !is_short_form(id, row)) ++length;
  const bool memory = form->first == Operand::mem || form->first == Operand::sized_mem ||
                      form->second == Operand::mem;
  // A memory operand always adds two bytes, short form or not: the direct address or the 16-bit
  // displacement memory_mod_rm selects.
  if (memory) length += 2;
  switch (form->immediate) {
    case Immediate::none:
      break;
    case Immediate::byte:
      length += 1;
      break;
    case Immediate::word:
      length += 2;
      break;
    case Immediate::sized:
      // Anything but "BY", an empty prefix included, counts as two bytes.
      length += row[Column::size_prefix] == "BY" ? 1 : 2;
      break;
  }
  // ADD_5 with "WO" and base "BX": 1 + 1 + 2 + 2 = 6; MOV_1 in its short form with "AL": 1 + 0 + 2
  // = 3; JMP2: 1 + 2 = 3.
  return length;
}

}  // namespace emu

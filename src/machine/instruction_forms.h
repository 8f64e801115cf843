#pragma once
// Every instruction form the assembler accepts, one row each: its class text, its operands,
// the rule for its opcode and for its addressing byte, and what follows them. The
// classifier, the length of a row, the bytes the engine shows at fetch and the encoders all
// read this table, so a new form is one new row.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "machine/instr_table.h"

namespace emu {

enum class Family : std::uint8_t {
  mov, subtract, add, jump, conditional_jump, flags, inc, dec,
  push, pop,
  no_operands,  // NOP, PUSHF, POPF, RET: the mnemonic names the class
  call,
  loop,         // LOOP, LOOPE, LOOPNE, JCXZ: a short target, counted on CX
  logic, test, invert, negate, shift, multiply, divide,
};

// What an operand of the line is, and so which columns of the row it fills.
enum class Operand : std::uint8_t {
  none,
  reg8,       // AL ... BH
  reg16,      // AX ... DI (no segment register)
  mem,        // [a] or [a+b]: address and base columns
  sized_mem,  // BY[a], WO[a+b]: also the size column
  imm16,      // 1 to 4 hex digits
  imm8,       // 1 or 2 hex digits
  target,     // a jump target address
  one,        // a shift count of exactly 1
  cl,         // a shift count in CL
};

enum class OpcodeRule : std::uint8_t {
  fixed,            // `code`
  operation,        // `code` + 8 x the ALU operation
  accumulator,      // `short_code` in the short form, else `code`
  operation_short,  // `short_code` + 8 x the operation in the short form, else `code`
  sized,            // `code` for BY, `code` + 1 for WO
  plus_register,    // `code` + the register code of column 1
  flag_mnemonic,    // CLC F8, STC F9, CMC F5
};

enum class ModrmRule : std::uint8_t {
  none,
  register_memory,  // reg: the register operand; mod and rm: the memory operand
  register_pair,    // mod 11, reg: column 1, rm: column 3
  group_memory,     // reg: `reg_field`; mod and rm: the memory operand of column 1
  group_register,   // mod 11, reg: `reg_field`, rm: the register of column 1
  register_pair_rm_first,  // mod 11, reg: column 3, rm: column 1 (the r/m,reg opcodes)
};

// Forms with a shorter encoding for the accumulator: no addressing byte.
enum class ShortForm : std::uint8_t {
  none,
  accumulator_direct,  // the register operand is AL or AX and the address has no base
  accumulator,         // column 1 is AL or AX
};

enum class Immediate : std::uint8_t { none, byte, word, sized };

// The reg field of a group form that the ALU operation fills.
inline constexpr std::int8_t kOperationField = -1;

struct InstructionForm {
  std::string_view class_text;
  ClassId id;
  Family family;
  Operand first;
  Operand second;
  OpcodeRule opcode;
  std::uint8_t code;
  std::uint8_t short_code;
  ModrmRule modrm;
  std::int8_t reg_field;
  ShortForm short_form;
  Immediate immediate;
  std::uint8_t displacement;  // bytes of a jump's displacement
  bool distinct_registers;    // the two registers may not be the same
};

// The row of a class, or nullptr for ClassId::none.
const InstructionForm* find_form(ClassId id);
// The class of a class text (exact, case-sensitive); ClassId::none for any other text.
ClassId class_id(std::string_view class_text);
std::string_view class_text(ClassId id);

// The forms of a family in the order the classifier tries them.
std::span<const InstructionForm> family_forms(Family family);

// The mnemonics a line may start with.
struct Mnemonic {
  std::string_view text;
  Family family;
  ClassId jump_class;    // the one class of the mnemonic, where its family has several
  bool writes_mnemonic;  // column 6 keeps the mnemonic
};
const Mnemonic* find_mnemonic(std::string_view text);
// Every mnemonic, families together, in the order of the families.
std::span<const Mnemonic> mnemonics();

// The 3-bit register code of a register name of the given width, or nullopt.
std::optional<int> register_code(std::string_view name, bool word);

// The bytes of a row as its form gives them, as two upper-case digits; empty where the
// form has none (the short form's addressing byte) or a name is outside the tables.
std::string_view opcode_text(ClassId id, const InstrRow& row);
std::string_view modrm_text(ClassId id, const InstrRow& row);
// The short form: no addressing byte.
bool is_short_form(ClassId id, const InstrRow& row);
// Bytes the instruction takes; 0 for ClassId::none.
int instruction_length(ClassId id, const InstrRow& row);

}  // namespace emu

#pragma once
// A fast run's executor over plain numbers: the fields it touches are read once as numbers,
// a whole instruction changes them in one go, and their texts are written back only when
// the run stops (or before anything else reads them). It knows the forms of a tight loop
// (MOV but a BY immediate, INC/DEC, JMP and the conditional jumps, and the two-operand ALU forms with a
// register or memory operand: ADD, ADC, SUB, SBB, CMP, AND, OR, XOR, TEST); any other
// form, a row with a label, or a text that is not a clean number of its width (a register
// typed short, a memory cell holding a BY immediate as typed) goes through the step
// tables instead. Rows are decoded by fast_decode.cpp, the ALU forms made by
// fast_alu.cpp. The
// fields, memory cells, flags and colours end as the micro-steps leave them; the
// differential test of fast runs holds it to that.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "machine/fields.h"
#include "machine/instr_table.h"
#include "machine/step_recorder.h"

namespace emu {

struct TForm1;
class MemoryCells;

class FastExecutor {
 public:
  // What it knows of a program row, worked out once a run.
  struct Row {
    enum class Kind : std::uint8_t {
      unknown,
      other,
      mov_load,        // MOV_1, MOV_2: a register from memory
      mov_store,       // MOV_3, MOV_5 WO: a word into memory
      register_move,   // MOV_4, MOV_8
      load_immediate,  // MOV_6, MOV_9: a register from an immediate
      byte_store,      // MOV_7: a byte register into memory
      inc_dec,
      jump,
      alu,  // a two-operand ALU form
    };
    // The ALU forms' operation, as the row's mnemonic names it.
    enum class Op : std::uint8_t { add, adc, sub, sbb, cmp, and_, or_, xor_, test };
    // Where the ALU form's operands come from and its result goes (the first is the
    // destination).
    enum class Shape : std::uint8_t {
      register_pair,       // r,r
      register_immediate,  // r,imm
      register_memory,     // r,mem
      memory_register      // mem,r
    };
    // A byte the fetch steps bring in and the field it lands in (-1: the bus only).
    struct Fetched {
      std::int8_t field = -1;
      std::uint8_t byte = 0;
    };
    Kind kind = Kind::unknown;
    std::uint8_t bytes = 0;      // the instruction's bytes, fetched in the first steps
    std::array<Fetched, 6> fetched{};
    bool short_form = false;     // no addressing byte
    bool word = false;           // a word move; an INC/DEC of a word register
    bool increment = false;      // INC, not DEC
    bool immediate = false;      // MOV WO[...],imm: the bytes of op2 into the scratch
    std::uint16_t disp = 0;      // the address of the memory operand
    std::uint16_t imm = 0;       // the immediate of MOV_5 and MOV_6
    std::int8_t base_high = -1;  // the base register: its field (the high half of BX) ...
    std::int8_t base_low = -1;   // ... and the low half's, or -1
    std::int8_t reg_high = -1;   // the register operand (the destination), as the base
    std::int8_t reg_low = -1;
    std::int8_t source_high = -1;  // the source register of MOV_4 and MOV_8
    std::int8_t source_low = -1;
    ClassId jump = ClassId::none;  // the jump's class
    std::uint16_t target = 0;      // its target address
    std::int32_t target_row = -1;  // the last row at the target address, or -1
    Op op = Op::add;
    Shape shape = Shape::register_pair;
  };

  // Reads the fields as numbers; false (nothing loaded) where a register or flag is not a
  // clean number of its width, or another field it uses holds more than four hex digits.
  bool load(const TForm1& f);
  bool loaded() const { return loaded_; }
  // The fields it changed, back to their texts; nothing is loaded afterwards.
  void store(TForm1& f);

  // The path the instruction of row `r` takes (0, or 1 for a conditional jump whose
  // condition holds), or nullopt where it cannot make it.
  std::optional<int> path(const TForm1& f, int r);
  // Makes the instruction of row `r` from its first step to its end, the old text of each
  // field and memory cell it changes going to `recorder`; false, with nothing changed,
  // where it cannot (a memory operand that is no clean byte).
  bool run(TForm1& f, MemoryCells& memory, int r, StepRecorder& recorder);

 private:
  struct Number {
    std::uint16_t value = 0;
    std::uint8_t digits = 0;  // the text's length: it shows `value` in this many digits
  };

  const Row& row(const TForm1& f, int r);
  void set(FieldId id, std::uint32_t value, std::uint8_t digits);
  // The old text of a field's write, in the form StepRecorder writes it.
  void note(FieldId id, Number old);
  std::uint16_t value(FieldId id) const { return fields_[static_cast<std::size_t>(id)].value; }
  std::uint16_t register_value(std::int8_t high, std::int8_t low) const;
  void write_register(std::int8_t high, std::int8_t low, std::uint16_t value);
  void fetch(std::uint16_t ip, const Row& row);
  std::uint16_t effective_address(const Row& row);
  void next_address(const Row& row, std::uint16_t ea);
  bool condition(ClassId jump) const;
  // fast_alu.cpp: the ALU forms, and their operation on the ALU fields.
  bool run_alu(TForm1& f, MemoryCells& memory, const Row& row, StepRecorder& recorder);
  void operate(const Row& row, std::uint16_t a, std::uint8_t a_digits, std::uint16_t b,
               std::uint8_t b_digits);
  // The address of the row's memory operand, from the base register as it is now.
  std::uint16_t operand_address(const Row& row) const;
  // The memory operand read as the read steps leave the fields: the address formed, e_mar,
  // e_ab, e_db and e_mdr at its last byte, a word's bytes in the scratch halves.
  void read_operand(const Row& row, std::uint16_t ea, std::uint16_t value);
  void write_cell(MemoryCells& memory, std::uint16_t at, std::uint8_t byte,
                  StepRecorder& recorder);

  std::array<Number, kFieldCount> fields_{};
  std::uint64_t dirty_ = 0;
  bool loaded_ = false;
  std::array<Row, kTableRows> rows_{};
  // The instruction's writes gather here and go to the recorder in one piece (a note
  // stores four digits whatever its length: room for the last one's spare three).
  std::array<std::uint8_t, 512 + 3> journal_{};
  std::size_t journal_used_ = 0;
  std::uint64_t noted_ = 0;  // the fields the instruction's journal holds
};

}  // namespace emu

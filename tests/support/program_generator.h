#pragma once
// Random programs for the model comparison: each shape is a row (mnemonics and the kinds of
// their two operands), so a new instruction joins by adding its rows. Jumps only go forward,
// past the next instruction, so every program ends.

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "support/model_8088.h"

namespace emu::model {

// What an operand of a shape may be.
enum class Slot : std::uint8_t {
  none,
  reg8,
  reg16,
  mem8,        // [a] or [a+base] beside a byte register
  mem16,       // beside a word register
  sized_mem,   // BY[...] or WO[...], either width
  imm,         // at the width of the other operand
  count,       // `1` or `CL`
  word_mem,    // WO[...]
  skip,        // a jump target past the next instruction, set when the program is laid out
};

struct Shape {
  std::span<const std::string_view> mnemonics;
  Slot first;
  Slot second;
  bool distinct = false;  // the two registers differ
};

// clang-format off
inline constexpr std::string_view kMov[] = {"MOV"};
inline constexpr std::string_view kArithmetic[] = {"ADD", "ADC", "SUB", "SBB", "CMP"};
inline constexpr std::string_view kLogic[] = {"AND", "OR", "XOR", "TEST"};
inline constexpr std::string_view kIncDec[] = {"INC", "DEC"};
inline constexpr std::string_view kCarry[] = {"CLC", "STC", "CMC"};
inline constexpr std::string_view kUnary[] = {"NOT", "NEG", "MUL", "DIV"};
inline constexpr std::string_view kShifts[] = {"SHL", "SAL", "SHR", "SAR", "ROL", "ROR", "RCL", "RCR"};

inline constexpr std::string_view kStackWords[] = {"PUSH", "POP"};
inline constexpr std::string_view kNoOperands[] = {"PUSHF", "POPF", "NOP"};
inline constexpr std::string_view kJumps[] = {
    "JO", "JNO", "JB", "JC", "JNAE", "JAE", "JNB", "JNC", "JE", "JZ", "JNE", "JNZ", "JBE", "JNA",
    "JA", "JNBE", "JS", "JNS", "JP", "JPE", "JNP", "JPO", "JL", "JNGE", "JGE", "JNL", "JLE", "JNG",
    "JG", "JNLE", "JCXZ", "LOOP", "LOOPE", "LOOPZ", "LOOPNE", "LOOPNZ"};

inline constexpr Shape kShapes[] = {
    // The nine forms of MOV and of the arithmetic and logic families.
    {kMov, Slot::reg8, Slot::mem8},       {kMov, Slot::reg16, Slot::mem16},
    {kMov, Slot::mem16, Slot::reg16},     {kMov, Slot::reg16, Slot::reg16},
    {kMov, Slot::sized_mem, Slot::imm},   {kMov, Slot::reg16, Slot::imm},
    {kMov, Slot::mem8, Slot::reg8},       {kMov, Slot::reg8, Slot::reg8, true},
    {kMov, Slot::reg8, Slot::imm},
    {kArithmetic, Slot::reg8, Slot::mem8},     {kArithmetic, Slot::reg16, Slot::mem16},
    {kArithmetic, Slot::mem16, Slot::reg16},   {kArithmetic, Slot::reg16, Slot::reg16},
    {kArithmetic, Slot::sized_mem, Slot::imm}, {kArithmetic, Slot::reg16, Slot::imm},
    {kArithmetic, Slot::mem8, Slot::reg8},     {kArithmetic, Slot::reg8, Slot::reg8, true},
    {kArithmetic, Slot::reg8, Slot::imm},
    {kLogic, Slot::reg8, Slot::mem8},          {kLogic, Slot::reg16, Slot::mem16},
    {kLogic, Slot::mem16, Slot::reg16},        {kLogic, Slot::reg16, Slot::reg16},
    {kLogic, Slot::sized_mem, Slot::imm},      {kLogic, Slot::reg16, Slot::imm},
    {kLogic, Slot::mem8, Slot::reg8},          {kLogic, Slot::reg8, Slot::reg8},
    {kLogic, Slot::reg8, Slot::imm},
    {kIncDec, Slot::reg16, Slot::none},        {kIncDec, Slot::reg8, Slot::none},
    {kCarry, Slot::none, Slot::none},
    {kUnary, Slot::reg8, Slot::none},          {kUnary, Slot::reg16, Slot::none},
    {kUnary, Slot::sized_mem, Slot::none},
    {kShifts, Slot::reg8, Slot::count},        {kShifts, Slot::reg16, Slot::count},
    {kShifts, Slot::sized_mem, Slot::count},
    {kStackWords, Slot::reg16, Slot::none},    {kStackWords, Slot::word_mem, Slot::none},
    {kNoOperands, Slot::none, Slot::none},
    {kJumps, Slot::skip, Slot::none},
};
// clang-format on

// Direct addresses stay in the first KiB, which the test fills with random bytes; a base
// register may carry an address anywhere.
inline constexpr std::uint16_t kDataSize = 0x400;

class ProgramGenerator {
 public:
  // `usable` says whether a mnemonic may be used (the assembler knows it).
  template <class Usable>
  ProgramGenerator(std::uint32_t seed, Usable usable) : random_(seed) {
    for (const Shape& shape : kShapes)
      for (std::string_view m : shape.mnemonics)
        if (usable(m)) choices_.push_back({m, &shape});
  }

  bool empty() const { return choices_.empty(); }

  Instruction instruction() {
    const Choice& c = choices_[pick(choices_.size())];
    Instruction in;
    in.mnemonic = std::string(c.mnemonic);
    int width = 0;
    in.a = operand(c.shape->first, width);
    in.b = operand(c.shape->second, width);
    while (c.shape->distinct && in.a.reg == in.b.reg) in.b.reg = static_cast<int>(pick(8));
    return in;
  }

  // The seed state: random registers, flags and data bytes.
  void fill(Machine& m) {
    for (auto& r : m.regs) r = static_cast<std::uint16_t>(random_());
    Flags& f = m.flags;
    for (bool* flag : {&f.carry, &f.parity, &f.auxiliary, &f.zero, &f.sign, &f.overflow})
      *flag = pick(2) == 1;
    for (std::uint16_t a = 0; a < kDataSize; ++a) m.memory[a] = static_cast<std::uint8_t>(random_());
  }

  std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

 private:
  struct Choice {
    std::string_view mnemonic;
    const Shape* shape;
  };

  Operand memory(int width, bool sized) {
    Operand o;
    o.kind = Kind::mem;
    o.width = width;
    o.sized = sized;
    constexpr std::array kBases = {3, 5, 6, 7};  // BX BP SI DI
    if (pick(3) == 0) {
      o.base = kBases[pick(kBases.size())];
      o.value = static_cast<std::uint16_t>(random_());
    } else {
      o.value = static_cast<std::uint16_t>(pick(kDataSize - 1));
    }
    return o;
  }

  // `width` is the width the first operand set (0 before it).
  Operand operand(Slot slot, int& width) {
    Operand o;
    switch (slot) {
      case Slot::none:
        break;
      case Slot::reg8:
        o = {Kind::reg8, static_cast<int>(pick(8))};
        width = 1;
        break;
      case Slot::reg16:
        o = {Kind::reg16, static_cast<int>(pick(8))};
        width = 2;
        break;
      case Slot::mem8:
        o = memory(1, false);
        width = 1;
        break;
      case Slot::mem16:
        o = memory(2, false);
        width = 2;
        break;
      case Slot::sized_mem:
        width = pick(2) == 0 ? 1 : 2;
        o = memory(width, true);
        break;
      case Slot::imm:
        o.kind = Kind::imm;
        o.value = static_cast<std::uint16_t>(width == 1 ? random_() & 0xFF : random_() & 0xFFFF);
        // Small values and the edges come up often enough to matter.
        if (pick(4) == 0) o.value = static_cast<std::uint16_t>(pick(3) == 0 ? 0 : (width == 1 ? 0x80 : 0x8000));
        break;
      case Slot::count:
        o.kind = pick(2) == 0 ? Kind::one : Kind::cl;
        break;
      case Slot::word_mem:
        o = memory(2, true);
        width = 2;
        break;
      case Slot::skip:
        o.kind = Kind::target;
        o.value = 0x0100;
        break;
    }
    return o;
  }

  std::mt19937 random_;
  std::vector<Choice> choices_;
};

}  // namespace emu::model

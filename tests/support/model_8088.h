#pragma once
// An instruction-level model of the 8088 for tests: registers, the six arithmetic flags
// (DF IF TF kept as they are), 64 KiB of memory, written from the processor's manual and
// sharing no code with the engine. An instruction is a mnemonic and two operands; each
// mnemonic is one row of `kModelRows`, so a new instruction is one row and its function.
// Where the manual leaves a flag undefined, the model leaves it unchanged.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace emu::model {

// Register numbers as the 8088 codes them: AX CX DX BX SP BP SI DI; bytes AL CL DL BL AH CH
// DH BH.
inline constexpr std::array<std::string_view, 8> kWordNames = {"AX", "CX", "DX", "BX",
                                                               "SP", "BP", "SI", "DI"};
inline constexpr std::array<std::string_view, 8> kByteNames = {"AL", "CL", "DL", "BL",
                                                               "AH", "CH", "DH", "BH"};

struct Flags {
  bool carry = false, parity = false, auxiliary = false, zero = false, sign = false,
       overflow = false;
  // Only PUSHF and POPF see these.
  bool direction = false, interrupt = false, trap = false;
  bool operator==(const Flags&) const = default;
};

struct Machine {
  std::array<std::uint16_t, 8> regs{};
  Flags flags{};
  std::uint16_t ip = 0x0100;
  std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x10000, 0);

  std::uint8_t byte_reg(int r) const {
    const std::uint16_t w = regs[static_cast<std::size_t>(r & 3)];
    return static_cast<std::uint8_t>(r < 4 ? w : w >> 8);
  }
  void set_byte_reg(int r, std::uint8_t v) {
    std::uint16_t& w = regs[static_cast<std::size_t>(r & 3)];
    w = r < 4 ? static_cast<std::uint16_t>((w & 0xFF00) | v)
              : static_cast<std::uint16_t>((w & 0x00FF) | v << 8);
  }
  std::uint16_t word_at(std::uint16_t a) const {
    return static_cast<std::uint16_t>(memory[a] | memory[static_cast<std::uint16_t>(a + 1)] << 8);
  }
  void set_word_at(std::uint16_t a, std::uint16_t v) {
    memory[a] = static_cast<std::uint8_t>(v);
    memory[static_cast<std::uint16_t>(a + 1)] = static_cast<std::uint8_t>(v >> 8);
  }
};

enum class Kind : std::uint8_t { none, reg8, reg16, mem, imm, cl, one, target };

struct Operand {
  Kind kind = Kind::none;
  int reg = 0;               // reg8 / reg16
  std::uint16_t value = 0;   // imm: the number; mem: the address
  int base = -1;             // mem: word register number of the base, or none
  int width = 0;             // mem: 1 or 2 bytes (0: taken from the other operand)
  bool sized = false;        // mem written with BY or WO
};

struct Instruction {
  std::string mnemonic;
  Operand a{}, b{};
};

inline std::string hex(unsigned value, int digits) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

// The operand as a student writes it.
inline std::string operand_text(const Operand& o, int width) {
  switch (o.kind) {
    case Kind::none:
      return {};
    case Kind::reg8:
      return std::string(kByteNames[static_cast<std::size_t>(o.reg)]);
    case Kind::reg16:
      return std::string(kWordNames[static_cast<std::size_t>(o.reg)]);
    case Kind::cl:
      return "CL";
    case Kind::one:
      return "1";
    case Kind::imm:
      return hex(o.value, width == 1 ? 2 : 4);
    case Kind::target:
      return hex(o.value, 4);
    case Kind::mem: {
      std::string text = o.sized ? (o.width == 1 ? "BY[" : "WO[") : "[";
      text += hex(o.value, 4);
      if (o.base >= 0) text += "+" + std::string(kWordNames[static_cast<std::size_t>(o.base)]);
      return text + "]";
    }
  }
  return {};
}

// The width the instruction works at: a register's, else a sized memory operand's.
inline int width_of(const Instruction& in) {
  for (const Operand* o : {&in.a, &in.b}) {
    if (o->kind == Kind::reg8) return 1;
    if (o->kind == Kind::reg16) return 2;
    if (o->kind == Kind::mem && o->width != 0) return o->width;
  }
  return 2;
}

inline std::string line_text(const Instruction& in) {
  const int w = width_of(in);
  std::string text = in.mnemonic;
  if (in.a.kind != Kind::none) text += " " + operand_text(in.a, w);
  if (in.b.kind != Kind::none) text += "," + operand_text(in.b, w);
  return text;
}

// What an instruction did beside its writes.
enum class Outcome : std::uint8_t { next, divide_error };

// ---- Operand access ----

inline std::uint16_t effective_address(const Machine& m, const Operand& o) {
  const std::uint16_t base = o.base >= 0 ? m.regs[static_cast<std::size_t>(o.base)] : 0;
  return static_cast<std::uint16_t>(o.value + base);
}

inline std::uint32_t read(const Machine& m, const Operand& o, int w) {
  switch (o.kind) {
    case Kind::reg8:
      return m.byte_reg(o.reg);
    case Kind::reg16:
      return m.regs[static_cast<std::size_t>(o.reg)];
    case Kind::cl:
      return m.byte_reg(1);
    case Kind::one:
      return 1;
    case Kind::imm:
      return w == 1 ? (o.value & 0xFFu) : o.value;
    case Kind::mem: {
      const std::uint16_t a = effective_address(m, o);
      return w == 1 ? m.memory[a] : m.word_at(a);
    }
    case Kind::none:
    case Kind::target:
      break;
  }
  return 0;
}

inline void write(Machine& m, const Operand& o, int w, std::uint32_t v) {
  switch (o.kind) {
    case Kind::reg8:
      m.set_byte_reg(o.reg, static_cast<std::uint8_t>(v));
      break;
    case Kind::reg16:
      m.regs[static_cast<std::size_t>(o.reg)] = static_cast<std::uint16_t>(v);
      break;
    case Kind::mem: {
      const std::uint16_t a = effective_address(m, o);
      if (w == 1)
        m.memory[a] = static_cast<std::uint8_t>(v);
      else
        m.set_word_at(a, static_cast<std::uint16_t>(v));
      break;
    }
    default:
      break;
  }
}

// ---- Flags ----

inline std::uint32_t mask(int w) { return w == 1 ? 0xFFu : 0xFFFFu; }
inline std::uint32_t top_bit(int w) { return w == 1 ? 0x80u : 0x8000u; }
inline bool even_parity(std::uint32_t v) {
  int ones = 0;
  for (int i = 0; i < 8; ++i) ones += (v >> i) & 1;
  return ones % 2 == 0;
}
inline void set_szp(Flags& f, std::uint32_t r, int w) {
  r &= mask(w);
  f.zero = r == 0;
  f.sign = (r & top_bit(w)) != 0;
  f.parity = even_parity(r);
}

// a + b + c and a - b - c with all six flags.
inline std::uint32_t add_with_flags(Flags& f, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                    int w) {
  const std::uint32_t r = a + b + c;
  f.carry = r > mask(w);
  f.auxiliary = ((a & 0xF) + (b & 0xF) + c) > 0xF;
  f.overflow = ((~(a ^ b) & (a ^ r)) & top_bit(w)) != 0;
  set_szp(f, r, w);
  return r & mask(w);
}
inline std::uint32_t sub_with_flags(Flags& f, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                    int w) {
  const std::uint32_t r = (a - b - c) & mask(w);
  f.carry = a < b + c;
  f.auxiliary = (a & 0xF) < (b & 0xF) + c;
  f.overflow = (((a ^ b) & (a ^ r)) & top_bit(w)) != 0;
  set_szp(f, r, w);
  return r;
}

// ---- The instructions ----

using Execute = Outcome (*)(Machine&, const Instruction&);

struct ModelRow {
  std::string_view mnemonic;
  Execute execute;
};

namespace ops {

inline Outcome mov(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  write(m, in.a, w, read(m, in.b, w));
  return Outcome::next;
}

template <bool kWithCarry, bool kWrites>
Outcome add(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const std::uint32_t r = add_with_flags(m.flags, read(m, in.a, w), read(m, in.b, w),
                                         kWithCarry && m.flags.carry ? 1 : 0, w);
  if (kWrites) write(m, in.a, w, r);
  return Outcome::next;
}

template <bool kWithBorrow, bool kWrites>
Outcome sub(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const std::uint32_t r = sub_with_flags(m.flags, read(m, in.a, w), read(m, in.b, w),
                                         kWithBorrow && m.flags.carry ? 1 : 0, w);
  if (kWrites) write(m, in.a, w, r);
  return Outcome::next;
}

template <bool kIncrement>
Outcome inc_dec(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const bool carry = m.flags.carry;
  const std::uint32_t a = read(m, in.a, w);
  const std::uint32_t r = kIncrement ? add_with_flags(m.flags, a, 1, 0, w)
                                     : sub_with_flags(m.flags, a, 1, 0, w);
  m.flags.carry = carry;
  write(m, in.a, w, r);
  return Outcome::next;
}

inline Outcome clc(Machine& m, const Instruction&) {
  m.flags.carry = false;
  return Outcome::next;
}
inline Outcome stc(Machine& m, const Instruction&) {
  m.flags.carry = true;
  return Outcome::next;
}
inline Outcome cmc(Machine& m, const Instruction&) {
  m.flags.carry = !m.flags.carry;
  return Outcome::next;
}

// AND OR XOR TEST: CF and OF cleared, SF ZF PF from the result, AF left.
template <char kOp, bool kWrites>
Outcome logic(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const std::uint32_t a = read(m, in.a, w);
  const std::uint32_t b = read(m, in.b, w);
  const std::uint32_t r = kOp == '&' ? a & b : kOp == '|' ? a | b : a ^ b;
  m.flags.carry = m.flags.overflow = false;
  set_szp(m.flags, r, w);
  if (kWrites) write(m, in.a, w, r);
  return Outcome::next;
}

inline Outcome not_op(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  write(m, in.a, w, ~read(m, in.a, w) & mask(w));
  return Outcome::next;
}

inline Outcome neg(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const std::uint32_t a = read(m, in.a, w);
  const std::uint32_t r = sub_with_flags(m.flags, 0, a, 0, w);
  m.flags.carry = a != 0;
  write(m, in.a, w, r);
  return Outcome::next;
}

enum class Shift : std::uint8_t { shl, shr, sar, rol, ror, rcl, rcr };

// One bit at a time, as many times as the count says (CL is not masked). A count of 0
// changes nothing; OF only for a count of 1; shifts set SF ZF PF, rotates only CF and OF.
template <Shift kShift>
Outcome shift(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const unsigned count = read(m, in.b, 1) & 0xFF;
  if (count == 0) return Outcome::next;
  const std::uint32_t top = top_bit(w);
  std::uint32_t x = read(m, in.a, w);
  const std::uint32_t original = x;
  bool cf = m.flags.carry;
  for (unsigned i = 0; i < count; ++i) {
    const bool msb = (x & top) != 0;
    const bool lsb = (x & 1) != 0;
    switch (kShift) {
      case Shift::shl:
        cf = msb;
        x = (x << 1) & mask(w);
        break;
      case Shift::shr:
        cf = lsb;
        x >>= 1;
        break;
      case Shift::sar:
        cf = lsb;
        x = (x >> 1) | (x & top);
        break;
      case Shift::rol:
        cf = msb;
        x = ((x << 1) & mask(w)) | (msb ? 1 : 0);
        break;
      case Shift::ror:
        cf = lsb;
        x = (x >> 1) | (lsb ? top : 0);
        break;
      case Shift::rcl:
        x = ((x << 1) & mask(w)) | (cf ? 1 : 0);
        cf = msb;
        break;
      case Shift::rcr:
        x = (x >> 1) | (cf ? top : 0);
        cf = lsb;
        break;
    }
  }
  m.flags.carry = cf;
  if (count == 1) {
    const bool msb = (x & top) != 0;
    const bool next = (x & (top >> 1)) != 0;
    switch (kShift) {
      case Shift::shl:
      case Shift::rol:
      case Shift::rcl:
        m.flags.overflow = msb != cf;
        break;
      case Shift::shr:
        m.flags.overflow = (original & top) != 0;
        break;
      case Shift::sar:
        m.flags.overflow = false;
        break;
      case Shift::ror:
      case Shift::rcr:
        m.flags.overflow = msb != next;
        break;
    }
  }
  if (kShift == Shift::shl || kShift == Shift::shr || kShift == Shift::sar)
    set_szp(m.flags, x, w);
  write(m, in.a, w, x);
  return Outcome::next;
}

// Unsigned: AL x r8 into AX, AX x r16 into DX:AX; CF = OF = the high half is not 0.
inline Outcome mul(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const std::uint32_t b = read(m, in.a, w);
  if (w == 1) {
    const std::uint32_t r = m.byte_reg(0) * b;
    m.regs[0] = static_cast<std::uint16_t>(r);
    m.flags.carry = m.flags.overflow = (r >> 8) != 0;
  } else {
    const std::uint32_t r = m.regs[0] * b;
    m.regs[0] = static_cast<std::uint16_t>(r);
    m.regs[2] = static_cast<std::uint16_t>(r >> 16);
    m.flags.carry = m.flags.overflow = (r >> 16) != 0;
  }
  return Outcome::next;
}

// Unsigned: AX / r8 into AL (quotient) and AH (remainder), DX:AX / r16 into AX and DX.
// A zero divisor or a quotient too wide changes nothing. Flags are left as they were.
inline Outcome div(Machine& m, const Instruction& in) {
  const int w = width_of(in);
  const std::uint32_t d = read(m, in.a, w);
  const std::uint32_t n = w == 1 ? m.regs[0] : (std::uint32_t{m.regs[2]} << 16 | m.regs[0]);
  if (d == 0 || n / d > mask(w)) return Outcome::divide_error;
  if (w == 1) {
    m.regs[0] = static_cast<std::uint16_t>((n % d) << 8 | (n / d));
  } else {
    m.regs[0] = static_cast<std::uint16_t>(n / d);
    m.regs[2] = static_cast<std::uint16_t>(n % d);
  }
  return Outcome::next;
}

// ---- The stack, jumps on a condition, loops ----

inline constexpr int kSp = 4, kCx = 1;

// SP first goes down; PUSH SP so stores the value after the subtraction.
inline Outcome push(Machine& m, const Instruction& in) {
  m.regs[kSp] = static_cast<std::uint16_t>(m.regs[kSp] - 2);
  m.set_word_at(m.regs[kSp], static_cast<std::uint16_t>(read(m, in.a, 2)));
  return Outcome::next;
}

// The word is read, SP goes up, then the operand is written (POP SP keeps the word).
inline Outcome pop(Machine& m, const Instruction& in) {
  const std::uint16_t word = m.word_at(m.regs[kSp]);
  m.regs[kSp] = static_cast<std::uint16_t>(m.regs[kSp] + 2);
  write(m, in.a, 2, word);
  return Outcome::next;
}

struct FlagBit {
  bool Flags::*flag;
  int bit;
};
inline constexpr FlagBit kFlagBits[] = {
    {&Flags::overflow, 11}, {&Flags::direction, 10}, {&Flags::interrupt, 9},
    {&Flags::trap, 8},      {&Flags::sign, 7},       {&Flags::zero, 6},
    {&Flags::auxiliary, 4}, {&Flags::parity, 2},     {&Flags::carry, 0}};

// Bits 12 to 15 and bit 1 of the pushed flags are 1 on the 8088.
inline Outcome pushf(Machine& m, const Instruction&) {
  std::uint16_t word = 0xF002;
  for (const FlagBit& f : kFlagBits)
    if (m.flags.*f.flag) word = static_cast<std::uint16_t>(word | 1u << f.bit);
  m.regs[kSp] = static_cast<std::uint16_t>(m.regs[kSp] - 2);
  m.set_word_at(m.regs[kSp], word);
  return Outcome::next;
}

inline Outcome popf(Machine& m, const Instruction&) {
  const std::uint16_t word = m.word_at(m.regs[kSp]);
  m.regs[kSp] = static_cast<std::uint16_t>(m.regs[kSp] + 2);
  for (const FlagBit& f : kFlagBits) m.flags.*f.flag = (word >> f.bit & 1) != 0;
  return Outcome::next;
}

inline Outcome nop(Machine&, const Instruction&) { return Outcome::next; }

using Condition = bool (*)(const Machine&);

template <Condition kCondition>
Outcome jump_if(Machine& m, const Instruction& in) {
  if (kCondition(m)) m.ip = in.a.value;
  return Outcome::next;
}

// CX counts down first; then the jump on CX not 0 and the loop's own condition.
template <Condition kCondition>
Outcome loop(Machine& m, const Instruction& in) {
  m.regs[kCx] = static_cast<std::uint16_t>(m.regs[kCx] - 1);
  if (m.regs[kCx] != 0 && kCondition(m)) m.ip = in.a.value;
  return Outcome::next;
}

namespace when {
inline bool always(const Machine&) { return true; }
inline bool o(const Machine& m) { return m.flags.overflow; }
inline bool no(const Machine& m) { return !m.flags.overflow; }
inline bool c(const Machine& m) { return m.flags.carry; }
inline bool nc(const Machine& m) { return !m.flags.carry; }
inline bool z(const Machine& m) { return m.flags.zero; }
inline bool nz(const Machine& m) { return !m.flags.zero; }
inline bool be(const Machine& m) { return m.flags.carry || m.flags.zero; }
inline bool a(const Machine& m) { return !m.flags.carry && !m.flags.zero; }
inline bool s(const Machine& m) { return m.flags.sign; }
inline bool ns(const Machine& m) { return !m.flags.sign; }
inline bool p(const Machine& m) { return m.flags.parity; }
inline bool np(const Machine& m) { return !m.flags.parity; }
inline bool l(const Machine& m) { return m.flags.sign != m.flags.overflow; }
inline bool ge(const Machine& m) { return m.flags.sign == m.flags.overflow; }
inline bool le(const Machine& m) { return m.flags.zero || m.flags.sign != m.flags.overflow; }
inline bool g(const Machine& m) { return !m.flags.zero && m.flags.sign == m.flags.overflow; }
inline bool cx_zero(const Machine& m) { return m.regs[kCx] == 0; }
}  // namespace when

}  // namespace ops

// clang-format off
inline constexpr std::array kModelRows = {
    ModelRow{"MOV",  ops::mov},
    ModelRow{"ADD",  ops::add<false, true>},
    ModelRow{"ADC",  ops::add<true, true>},
    ModelRow{"SUB",  ops::sub<false, true>},
    ModelRow{"SBB",  ops::sub<true, true>},
    ModelRow{"CMP",  ops::sub<false, false>},
    ModelRow{"INC",  ops::inc_dec<true>},
    ModelRow{"DEC",  ops::inc_dec<false>},
    ModelRow{"CLC",  ops::clc},
    ModelRow{"STC",  ops::stc},
    ModelRow{"CMC",  ops::cmc},
    ModelRow{"AND",  ops::logic<'&', true>},
    ModelRow{"OR",   ops::logic<'|', true>},
    ModelRow{"XOR",  ops::logic<'^', true>},
    ModelRow{"TEST", ops::logic<'&', false>},
    ModelRow{"NOT",  ops::not_op},
    ModelRow{"NEG",  ops::neg},
    ModelRow{"SHL",  ops::shift<ops::Shift::shl>},
    ModelRow{"SAL",  ops::shift<ops::Shift::shl>},
    ModelRow{"SHR",  ops::shift<ops::Shift::shr>},
    ModelRow{"SAR",  ops::shift<ops::Shift::sar>},
    ModelRow{"ROL",  ops::shift<ops::Shift::rol>},
    ModelRow{"ROR",  ops::shift<ops::Shift::ror>},
    ModelRow{"RCL",  ops::shift<ops::Shift::rcl>},
    ModelRow{"RCR",  ops::shift<ops::Shift::rcr>},
    ModelRow{"MUL",  ops::mul},
    ModelRow{"DIV",  ops::div},
    ModelRow{"PUSH", ops::push},
    ModelRow{"POP",  ops::pop},
    ModelRow{"PUSHF", ops::pushf},
    ModelRow{"POPF", ops::popf},
    ModelRow{"NOP",  ops::nop},
    ModelRow{"JO",   ops::jump_if<ops::when::o>},
    ModelRow{"JNO",  ops::jump_if<ops::when::no>},
    ModelRow{"JB",   ops::jump_if<ops::when::c>},
    ModelRow{"JC",   ops::jump_if<ops::when::c>},
    ModelRow{"JNAE", ops::jump_if<ops::when::c>},
    ModelRow{"JAE",  ops::jump_if<ops::when::nc>},
    ModelRow{"JNB",  ops::jump_if<ops::when::nc>},
    ModelRow{"JNC",  ops::jump_if<ops::when::nc>},
    ModelRow{"JE",   ops::jump_if<ops::when::z>},
    ModelRow{"JZ",   ops::jump_if<ops::when::z>},
    ModelRow{"JNE",  ops::jump_if<ops::when::nz>},
    ModelRow{"JNZ",  ops::jump_if<ops::when::nz>},
    ModelRow{"JBE",  ops::jump_if<ops::when::be>},
    ModelRow{"JNA",  ops::jump_if<ops::when::be>},
    ModelRow{"JA",   ops::jump_if<ops::when::a>},
    ModelRow{"JNBE", ops::jump_if<ops::when::a>},
    ModelRow{"JS",   ops::jump_if<ops::when::s>},
    ModelRow{"JNS",  ops::jump_if<ops::when::ns>},
    ModelRow{"JP",   ops::jump_if<ops::when::p>},
    ModelRow{"JPE",  ops::jump_if<ops::when::p>},
    ModelRow{"JNP",  ops::jump_if<ops::when::np>},
    ModelRow{"JPO",  ops::jump_if<ops::when::np>},
    ModelRow{"JL",   ops::jump_if<ops::when::l>},
    ModelRow{"JNGE", ops::jump_if<ops::when::l>},
    ModelRow{"JGE",  ops::jump_if<ops::when::ge>},
    ModelRow{"JNL",  ops::jump_if<ops::when::ge>},
    ModelRow{"JLE",  ops::jump_if<ops::when::le>},
    ModelRow{"JNG",  ops::jump_if<ops::when::le>},
    ModelRow{"JG",   ops::jump_if<ops::when::g>},
    ModelRow{"JNLE", ops::jump_if<ops::when::g>},
    ModelRow{"JCXZ", ops::jump_if<ops::when::cx_zero>},
    ModelRow{"LOOP", ops::loop<ops::when::always>},
    ModelRow{"LOOPE", ops::loop<ops::when::z>},
    ModelRow{"LOOPZ", ops::loop<ops::when::z>},
    ModelRow{"LOOPNE", ops::loop<ops::when::nz>},
    ModelRow{"LOOPNZ", ops::loop<ops::when::nz>},
};
// clang-format on

inline const ModelRow* find_row(std::string_view mnemonic) {
  for (const ModelRow& row : kModelRows)
    if (row.mnemonic == mnemonic) return &row;
  return nullptr;
}

// Runs one instruction; `next_ip` is the address of the instruction after it. A jump taken
// leaves its target in `ip`.
inline Outcome execute(Machine& m, const Instruction& in, std::uint16_t next_ip) {
  m.ip = next_ip;
  const ModelRow* row = find_row(in.mnemonic);
  return row != nullptr ? row->execute(m, in) : Outcome::next;
}

}  // namespace emu::model

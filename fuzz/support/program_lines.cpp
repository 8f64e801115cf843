/*
 * Builds one random assembler line from fuzz bytes: a mnemonic drawn from a fixed list, then zero,
 * one or two operands joined by a space and a comma. Each operand takes one of nine forms: a byte
 * or word register, a short or long hex number, a bracketed memory operand with an optional base,
 * a sized memory operand, an earlier line's address, a near miss from a list, or a short raw
 * string. Every choice consumes bytes in order, so one input always yields the same line.
 * hex_digits is exported and supplies every generated number.
 */
#include "support/program_lines.h"

#include <array>
#include <string_view>

namespace emu::fuzz {

namespace {

// Synonyms such as JE and JZ, or LOOPNE and LOOPNZ, each have their own entry so every spelling
// can be drawn; the listed names count exactly 71, matching the declared size.
constexpr std::array<std::string_view, 71> kMnemonics = {
    "MOV", "ADD", "ADC", "SUB", "SBB", "CMP", "INC", "DEC", "JMP", "JE", "JZ", "JNE", "JNZ", "JB",
    "JA", "JS", "JNS", "JL", "JNGE", "JG", "CLC", "STC", "CMC", "PUSH", "POP", "PUSHF", "POPF",
    "CALL", "RET", "LOOP", "LOOPE", "LOOPNZ", "JCXZ", "NOP", "JO", "JNO", "JC", "JAE", "JNC",
    "JBE", "JNBE", "JP", "JPO", "JGE", "JLE", "JNLE", "AND", "OR", "XOR", "TEST", "NOT", "NEG",
    "SHL", "SAL", "SHR", "SAR", "ROL", "ROR", "RCL", "RCR", "MUL", "DIV", "LOOPNE",
    "JNAE", "JNB", "JNA", "JPE", "JNP", "JNL", "JNG", "LOOPZ"};
constexpr std::array<std::string_view, 8> kByteRegisters = {"AL", "AH", "BL", "BH",
                                                            "CL", "CH", "DL", "DH"};
// Word operands include the segment registers, so moves into and out of them are drawn too.
constexpr std::array<std::string_view, 12> kWordRegisters = {"AX", "BX", "CX", "DX", "BP", "SI",
                                                             "SP", "DI", "CS", "DS", "ES", "SS"};
// The registers memory_operand may add after "+".
constexpr std::array<std::string_view, 4> kBases = {"BX", "BP", "SI", "DI"};
// Nearly right: what a student mistypes.
constexpr std::array<std::string_view, 10> kOddities = {
    "", " ", ",", "al", "[BX]", "[0100+AX]", "BY [10]", "12345", "[1+2+BX]", "Α"};

template <std::size_t N>
std::string_view pick(FuzzedDataProvider& in, const std::array<std::string_view, N>& names) {
  // The index is drawn over 0..N-1, so every entry is reachable; once the input is used up,
  // FuzzedDataProvider returns the minimum, so the first entry.
  return names[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

std::string memory_operand(FuzzedDataProvider& in) {
  // The address digits come first and the base second, e.g. "[1A+SI]"; without the base, "[1A]".
  std::string out = "[" + hex_digits(in, 4);
  if (in.ConsumeBool()) out += "+" + std::string(pick(in, kBases));
  return out + "]";
}

std::string operand(FuzzedDataProvider& in, const std::vector<std::string>& addresses) {
  // Cases 0 to 7 are the listed forms and anything else (8) is a raw string; with the input used
  // up, case 0 is taken and yields "AL".
  switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0:
      return std::string(pick(in, kByteRegisters));
    case 1:
      return std::string(pick(in, kWordRegisters));
    case 2:
      return hex_digits(in, 2);
    case 3:
      return hex_digits(in, 4);
    case 4:
      return memory_operand(in);
    case 5:
      // The size prefix touches the bracket with no space, e.g. "WO[3F+BX]".
      return (in.ConsumeBool() ? "BY" : "WO") + memory_operand(in);
    case 6:
      // Jump targets come from the earlier lines when there are any; the first line has none and
      // falls back to a four-digit number.
      if (!addresses.empty())
        return addresses[in.ConsumeIntegralInRange<std::size_t>(0, addresses.size() - 1)];
      return hex_digits(in, 4);
    case 7:
      return std::string(pick(in, kOddities));
    default:
      // Up to six arbitrary characters, which may contain commas or brackets that reshape the
      // line.
      return in.ConsumeRandomLengthString(6);
  }
}

}  // namespace

// max must be at least 1, or ConsumeIntegralInRange aborts on the empty range; leading zeros are
// kept, so "0" and "0000" can both occur.
std::string hex_digits(FuzzedDataProvider& in, int max) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const int n = in.ConsumeIntegralInRange(1, max);
  std::string out;
  // Each digit consumes its own value from 0 to 15 and indexes the 16 characters before the
  // terminator.
  for (int i = 0; i < n; ++i) out += kDigits[in.ConsumeIntegralInRange(0, 15)];
  return out;
}

std::string program_line(FuzzedDataProvider& in, const std::vector<std::string>& addresses) {
  std::string line(pick(in, kMnemonics));
  // The count ignores the mnemonic, so lines such as "NOP AX,BX" or "MOV" alone are produced as
  // well.
  const int operands = in.ConsumeIntegralInRange(0, 2);
  if (operands >= 1) line += " " + operand(in, addresses);
  if (operands == 2) line += "," + operand(in, addresses);
  return line;
}

}  // namespace emu::fuzz

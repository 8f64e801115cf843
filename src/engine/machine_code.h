#pragma once
// The bytes of a line's instruction, exactly as the data bus shows them while the engine
// fetches it at a given address, each named by the part of its form it is.

#include <cstdint>
#include <string>
#include <vector>

#include "machine/instr_table.h"
#include "machine/messages.h"

namespace emu {

enum class ByteRole : std::uint8_t { opcode, addressing, displacement, immediate };

struct CodeByte {
  std::string bus;  // the data bus text ("7" for a one-digit immediate)
  ByteRole role = ByteRole::opcode;
  bool operator==(const CodeByte&) const = default;
};

// Empty for a row without a class.
std::vector<CodeByte> machine_code(const InstrRow& row, std::int32_t address);

struct TForm1;

// The machine code of editor line `line` at the address the address column gives it;
// empty for an empty or refused line.
std::vector<CodeByte> line_code(const TForm1& form, int line);

// Two-digit hex bytes separated by spaces ("A0 10 00"); empty for no bytes.
std::string code_text(const std::vector<CodeByte>& bytes);

// What the bytes are, one line a part: opcode, addressing byte (mod, reg, r/m and their
// meaning), displacement, immediate; a part of two bytes also reads as one value.
std::string explain_code(const std::vector<CodeByte>& bytes, Language language);

}  // namespace emu

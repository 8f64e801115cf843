#pragma once
// The 8088's own encoding of the forms, from its opcode map and instruction formats and
// independent of the engine's tables: every encoding test checks the bytes against it.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace emu::reference {

// Opcode row base and immediate-group field of each mnemonic.
inline int opcode_base(std::string_view m) {
  if (m == "ADD") return 0x00;
  if (m == "ADC") return 0x10;
  if (m == "SBB") return 0x18;
  if (m == "SUB") return 0x28;
  return 0x38;  // CMP
}
inline int group_field(std::string_view m) {
  if (m == "ADD") return 0;
  if (m == "ADC") return 2;
  if (m == "SBB") return 3;
  if (m == "SUB") return 5;
  return 7;  // CMP
}

inline int register_code(std::string_view r) {
  constexpr std::string_view k16[] = {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"};
  constexpr std::string_view k8[] = {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"};
  for (int i = 0; i < 8; ++i)
    if (r == k16[i] || r == k8[i]) return i;
  return -1;
}

inline int base_rm(std::string_view base) {
  if (base == "BX") return 7;
  if (base == "BP") return 6;
  if (base == "SI") return 4;
  return 5;  // DI
}

inline std::string byte_text(int value) {
  char buffer[4];
  std::snprintf(buffer, sizeof buffer, "%02X", value & 0xFF);
  return buffer;
}

// The addressing byte of a memory operand with `field` in the middle: mod 00 r/m 110
// for a direct address, mod 10 (16-bit displacement) for a base.
inline std::string memory_modrm(int field, std::string_view base) {
  if (base.empty()) return byte_text(field << 3 | 6);
  return byte_text(0x80 | field << 3 | base_rm(base));
}

inline std::string register_modrm(int field, int rm) { return byte_text(0xC0 | field << 3 | rm); }

using Bytes = std::vector<std::string>;

// The addressing byte and the displacement, low byte first, of a memory operand.
inline Bytes memory_operand(int field, std::string_view base, int displacement) {
  return {memory_modrm(field, base), byte_text(displacement), byte_text(displacement >> 8)};
}

// INC and DEC of a register: a word register in one byte (40+r, 48+r), a byte register
// as FE with the operation in the middle field (0 INC, 1 DEC).
inline Bytes inc_dec(bool increment, bool word, int reg) {
  if (word) return {byte_text((increment ? 0x40 : 0x48) + reg)};
  return {"FE", register_modrm(increment ? 0 : 1, reg)};
}

}  // namespace emu::reference

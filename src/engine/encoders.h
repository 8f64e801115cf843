#pragma once
// The addressing bytes (mod, reg, rm) an instruction shows on the data bus, looked up from
// the operand names of its program row. An entry that does not exist gives the empty text.

#include <string_view>

namespace emu {

// mod 00, rm 110: a direct address (empty base) with any register but AX and AL.
std::string_view encode_modrm_direct(std::string_view reg, std::string_view base);
// mod 10: a based address (BX, BP, SI, DI) with a 16- or 8-bit register.
std::string_view encode_modrm_based(std::string_view reg, std::string_view base);
// An 8-bit register other than AL with a based or a direct address.
std::string_view encode_modrm_mem8(std::string_view reg, std::string_view base);
// mod 11: register pairs, the first operand in reg, the second in rm.
std::string_view encode_modrm_reg16(std::string_view first, std::string_view second);
std::string_view encode_modrm_reg8(std::string_view first, std::string_view second);

}  // namespace emu

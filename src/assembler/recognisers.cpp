/*
 * Decides by exact, case-sensitive comparison whether an operand text is a memory operand, an 8-
 * or 16-bit register name, a label or a reserved name. The two memory forms strip their brackets,
 * and the BY or WO prefix, then share bracket_body_ok, which splits the inner text at its first
 * '+' with split_inner; split_memory_operand later hands back the same two pieces. A label must be
 * neither plain hex digits nor any reserved name, and a label is also a valid address inside
 * brackets.
 */
#include "assembler/recognisers.h"

#include <algorithm>
#include <array>

#include "machine/hex.h"
#include "machine/instruction_forms.h"

namespace emu {

namespace {

bool one_of(std::string_view s, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

bool is_base(std::string_view s) { return one_of(s, {"BX", "BP", "SI", "DI"}); }

// `inner` is the text between "[" and the final "]".
MemoryOperand split_inner(std::string_view inner) {
  // For "1234+BX" the address is "1234" and the base is "BX". With no '+', the whole text is the
  // address and the base is empty. A second '+' stays in the base, which is_base then rejects.
  const auto plus = inner.find('+');
  if (plus == std::string_view::npos) return {inner, {}};
  return {inner.substr(0, plus), inner.substr(plus + 1)};
}

bool bracket_body_ok(std::string_view inner) {
  const auto plus = inner.find('+');
  const MemoryOperand op = split_inner(inner);
  // A '+' requires one of BX, BP, SI or DI after it, so "[10+]" and "[10+AX]" fail here.
  if (plus != std::string_view::npos && !is_base(op.base)) return false;
  if (is_label_name(op.address)) return true;
  if (!is_hex_text(op.address)) return false;
  // Up to four digits, so "[12345]" fails. An empty address, as in "[]" or "[+BX]", fails too.
  return !op.address.empty() && op.address.size() <= 4;
}

bool is_name_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool is_memory_operand(std::string_view s) {
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
  return bracket_body_ok(s.substr(1, s.size() - 2));
}

bool is_sized_memory_operand(std::string_view s) {
  // The prefix is always two letters, so '[' must sit at index 2; "WO[10+SI]" yields the inner
  // text "10+SI".
  if (s.size() < 4 || s[2] != '[' || s.back() != ']') return false;
  if (!one_of(s.substr(0, 2), {"BY", "WO"})) return false;
  return bracket_body_ok(s.substr(3, s.size() - 4));
}

MemoryOperand split_memory_operand(std::string_view s) {
  const auto open = s.find('[');
  // Expects a text that passed one of the two checks. The slice drops '[' and the final ']': for
  // "BY[20]", open is 2 and the slice is substr(3, 2), which is "20".
  return split_inner(s.substr(open + 1, s.size() - open - 2));
}

bool is_reserved_name(std::string_view s) {
  // AL, AX and CS are named here because is_reg8 and is_reg16 leave them out.
  return s == "AL" || s == "AX" || s == "CS" || is_reg8(s) || is_reg16(s) ||
         find_mnemonic(s) != nullptr || one_of(s, {"ORG", "DB", "DW", "BY", "WO"});
}

bool is_label_name(std::string_view s) {
  // "AB_1" is a label; "ABC" is not, because it is all hex digits; lowercase text never is.
  if (s.empty() || s.size() > kMaxLabelLength) return false;
  if (s.front() < 'A' || s.front() > 'Z') return false;
  if (!std::all_of(s.begin(), s.end(), is_name_character)) return false;
  return !is_hex_text(s) && !is_reserved_name(s);
}

bool is_reg8(std::string_view s) { return one_of(s, {"AH", "BL", "BH", "CL", "CH", "DL", "DH"}); }

bool is_reg16(std::string_view s) {
  return one_of(s, {"BX", "CX", "DX", "BP", "SI", "SP", "DI", "ES", "SS", "DS"});
}

}  // namespace emu

// The operand recognisers on any bytes: each agrees with a plain reading of its rule,
// and the recognisers agree with one another.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "assembler/recognisers.h"
#include "support/fuzz_check.h"

namespace {

using namespace emu;

bool digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool digits(std::string_view s, std::size_t min, std::size_t max) {
  if (s.size() < min || s.size() > max) return false;
  for (char c : s)
    if (!digit(c)) return false;
  return true;
}

// "[a]" or "[a+b]" read step by step: positions of "[", the first "+" and the final "]".
bool reference_memory_operand(std::string_view s) {
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
  const std::string_view inner = s.substr(1, s.size() - 2);
  const std::size_t plus = inner.find('+');
  const std::string_view address = inner.substr(0, plus);
  if (plus != std::string_view::npos) {
    const std::string_view base = inner.substr(plus + 1);
    if (base != "BX" && base != "BP" && base != "SI" && base != "DI") return false;
  }
  // A label stands for an address too; which names are labels is checked on its own.
  return digits(address, 1, 4) || is_label_name(address);
}

bool reference_sized(std::string_view s) {
  return s.size() >= 2 && (s.substr(0, 2) == "BY" || s.substr(0, 2) == "WO") &&
         reference_memory_operand(s.substr(2));
}

std::string show(std::string_view s) {
  std::string out = "'";
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    }
  }
  return out + "'";
}

void check_one(std::string_view s) {
  const bool memory = is_memory_operand(s);
  const bool sized = is_sized_memory_operand(s);
  const bool word = is_hex_word(s);
  const bool byte = is_hex_byte(s);
  const bool reg8 = is_reg8(s);
  const bool reg16 = is_reg16(s);

  EMU_FUZZ_CHECK(memory == reference_memory_operand(s), "is_memory_operand " + show(s));
  EMU_FUZZ_CHECK(sized == reference_sized(s), "is_sized_memory_operand " + show(s));
  EMU_FUZZ_CHECK(word == digits(s, 1, 4), "is_hex_word " + show(s));
  EMU_FUZZ_CHECK(byte == digits(s, 1, 2), "is_hex_byte " + show(s));

  EMU_FUZZ_CHECK(!byte || word, "a hex byte that is no hex word: " + show(s));
  EMU_FUZZ_CHECK(!sized || is_memory_operand(s.substr(2)),
                 "sized operand whose bracket part is refused: " + show(s));
  EMU_FUZZ_CHECK(!memory || (is_sized_memory_operand("BY" + std::string(s)) &&
                             is_sized_memory_operand("WO" + std::string(s))),
                 "memory operand refused with a size prefix: " + show(s));
  EMU_FUZZ_CHECK(!(memory && sized) && !(memory && word) && !(sized && word),
                 "one text of two operand kinds: " + show(s));
  EMU_FUZZ_CHECK(!(reg8 && reg16) && (!reg8 || s.size() == 2) && (!reg16 || s.size() == 2),
                 "register names: " + show(s));
  EMU_FUZZ_CHECK(s != "AL" || !reg8, "AL is the accumulator, not is_reg8");
  EMU_FUZZ_CHECK((s != "AX" && s != "CS") || !reg16, "AX and CS are not is_reg16");

  if (memory || sized) {
    // The parts put back together give the operand again.
    const MemoryOperand op = split_memory_operand(s);
    EMU_FUZZ_CHECK(is_hex_word(op.address) || is_label_name(op.address),
                   "address part of " + show(s));
    const std::string rebuilt = std::string(sized ? s.substr(0, 2) : "") + "[" +
                                std::string(op.address) +
                                (op.base.empty() ? "" : "+" + std::string(op.base)) + "]";
    EMU_FUZZ_CHECK(rebuilt == s, show(s) + " splits into " + show(rebuilt));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view s(reinterpret_cast<const char*>(data), size);
  check_one(s);
  // The same bytes inside brackets reach the memory-operand rules far more often.
  check_one("[" + std::string(s) + "]");
  if (size >= 2) check_one(s.substr(2));
  return 0;
}

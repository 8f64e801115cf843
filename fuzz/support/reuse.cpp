#include "support/reuse.h"

#include "support/fuzz_check.h"

namespace emu::fuzz {

void reset_to(Emulator& emu, const Emulator& started) { emu = started; }

void fill(std::vector<std::string>& memory, std::size_t size, const std::string& value) {
  memory.resize(size);
  for (std::string& cell : memory) cell = value;
}

void check_same_memory(const MemoryCells& actual, std::span<const std::string> expected) {
  EMU_FUZZ_CHECK(static_cast<std::size_t>(actual.size()) == expected.size(),
                 "memory has " + std::to_string(actual.size()) + " cells");
  for (std::size_t a = 0; a < expected.size(); ++a) {
    const std::string cell(actual.text(static_cast<std::int32_t>(a)));
    EMU_FUZZ_CHECK(cell == expected[a], "memory cell " + std::to_string(a) + " holds '" + cell +
                                            "', expected '" + expected[a] + "'");
  }
}

}  // namespace emu::fuzz

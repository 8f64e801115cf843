#pragma once
// Program lines made from fuzz bytes: mostly well-formed instructions of every form,
// with operands that are valid, nearly valid or wild, so the assembler's rules and the
// engine's instruction classes are all reached.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace emu::fuzz {

// `addresses`: the program's line addresses so far, which jumps prefer as targets.
std::string program_line(FuzzedDataProvider& in, const std::vector<std::string>& addresses);

// 1 to `max` upper-case hex digits.
std::string hex_digits(FuzzedDataProvider& in, int max);

}  // namespace emu::fuzz

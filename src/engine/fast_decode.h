#pragma once
// What the executor over numbers knows of a program row, worked out from the row's texts
// and the table of instruction forms; and the clean hex texts it reads.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/fast_executor.h"

namespace emu {

struct TForm1;

// The row as the executor makes it, or Kind::other.
FastExecutor::Row decode_fast_row(const TForm1& f, int r);

// The value of up to four upper-case hex digits (none: 0); -1 for any other text.
std::int32_t clean_hex_value(std::string_view text);

}  // namespace emu

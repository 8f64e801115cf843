#pragma once
// The program table stays in step with the editor: each row holds what its line, read
// again at its address, classifies to, and the address column agrees with the rows.

#include <vector>

#include "machine/form1.h"

namespace emu::fuzz {

// A program typed after New. `dirty[r]` marks line r as edited since its last Enter:
// its row may still hold the earlier entry. Addresses are 0100 plus the lengths above.
void check_typed_program(const TForm1& form, const std::vector<bool>& dirty);

// A program opened from a file: one address a line, four hex digits (or empty for an
// empty line of a file with addresses), at most 100 lines, the editor read-only.
void check_opened_program(const TForm1& form);

}  // namespace emu::fuzz

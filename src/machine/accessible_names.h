#pragma once
// Names a screen reader reads for the fields and the memory cells ("AX, high byte",
// "Carry flag", "Memory 0010"), never the fields' internal names. Both front ends read
// this one table.

#include <string>

#include "machine/fields.h"
#include "machine/messages.h"

namespace emu {

std::string accessible_name(FieldId id, Language language);
std::string memory_cell_name(int address, Language language);

}  // namespace emu

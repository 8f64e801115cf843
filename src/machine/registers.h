#pragma once
// The register table: a register name of a program row to its field(s) and to the
// pair name the animation uses for its picture.

#include <optional>
#include <string>
#include <string_view>

#include "machine/fields.h"

namespace emu {

struct TForm1;

struct RegisterEntry {
  std::string_view name;
  FieldId field;               // the whole register, or the high half of AX..DX
  std::optional<FieldId> low;  // the low half of AX..DX
  std::string_view pair;       // "ax" ... "di"
  bool word;
};

// nullptr for a name that is not in the table (segment registers included).
const RegisterEntry* find_register(std::string_view name);

// Reads the register's text; AX..DX join the high and the low field.
std::string read_register(const TForm1& form, const RegisterEntry& reg);

// Writes a value: AX..DX take characters 1-2 into the high field and 3-4 into the
// low field; every other register takes the whole text.
void write_register(TForm1& form, const RegisterEntry& reg, std::string_view value);

}  // namespace emu

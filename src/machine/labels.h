#pragma once
// Labels at run time. A row keeps a label's name where the address digits of a target or
// a memory operand would stand; every reader (the engine, the machine-code column, the
// trace) gets the address through resolve_labels, when it needs it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/instr_table.h"

namespace emu {

struct TForm1;

// Whether a 2-byte jump at `address` reaches `target` with its signed byte displacement.
bool in_short_reach(std::int32_t target, std::int32_t address);

// The address of the line that defines `name`, as the address column shows it.
std::optional<std::int32_t> label_address(const TForm1& form, std::string_view name);

// Every label the program defines, with its line's address, in order of address, then line.
struct ProgramLabel {
  std::string name;
  std::string address;
};
std::vector<ProgramLabel> program_labels(const TForm1& form);

// Whether a column of the row holds a name where a form has address digits.
bool holds_label(const InstrRow& row, ClassId id);

enum class LabelFault : std::uint8_t { none, undefined, out_of_reach };
struct LabelResolution {
  LabelFault fault = LabelFault::none;
  std::string name;  // the label at fault
};

// Replaces every label of the row by its address's four digits. A name no line defines
// stays as it is; a short jump's target must be in reach of `address`, where the row's
// instruction starts. Reports the first fault.
LabelResolution resolve_labels(const TForm1& form, InstrRow& row, ClassId id,
                               std::int32_t address);

}  // namespace emu

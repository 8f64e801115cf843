#pragma once
// The step table of each instruction class.

#include <string_view>

#include "engine/step_table.h"
#include "machine/instruction_forms.h"

namespace emu {

// The step table of a class; empty for ClassId::none.
ClassTable class_table(ClassId id);
// The same by class text: empty for an unknown class.
ClassTable class_table(std::string_view class_name);

}  // namespace emu

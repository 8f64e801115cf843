#include "engine/families.h"

namespace emu {

ClassTable flag_instruction_table() { return {}; }

}  // namespace emu

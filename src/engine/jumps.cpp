#include "engine/families.h"

namespace emu {

ClassTable jump_table() { return {}; }
std::array<ClassTable, 8> conditional_jump_tables() { return {}; }

}  // namespace emu

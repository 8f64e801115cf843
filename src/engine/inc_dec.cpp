#include "engine/families.h"

namespace emu {

std::array<ClassTable, 4> inc_dec_tables() { return {}; }

}  // namespace emu

// ADD_1 ... ADD_9. Placeholder until the family's tables land: every class is empty, so
// the sequencer passes over these rows. The family's own files replace this one.

#include "engine/families.h"

namespace emu {

NineClasses add_family_tables() { return {}; }

}  // namespace emu

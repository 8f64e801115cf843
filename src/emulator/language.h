#pragma once
// The "Γλώσσα / Language" menu: every text the core makes from now on is in `language`.
// Nothing else changes: field texts, the program, the history and the run stay as they are.

#include "machine/messages.h"

namespace emu {

struct Emulator;

void choose_language(Emulator& emu, Language language);

}  // namespace emu

#include "emulator/language.h"

#include "emulator/emulator.h"

namespace emu {

void choose_language(Emulator& emu, Language language) { emu.form1.language = language; }

}  // namespace emu

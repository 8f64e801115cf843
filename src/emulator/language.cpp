#include "emulator/language.h"

#include "emulator/emulator.h"
#include "emulator/run_control.h"

namespace emu {

void choose_language(Emulator& emu, Language language) {
  emu.machine.form1.language = language;
  // The status line is said again in the new language.
  if (!emu.machine.form1.status_line.empty())
    emu.machine.form1.status_line = status_text(emu, language);
}

}  // namespace emu

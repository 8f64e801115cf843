#include "emulator/language.h"

#include "emulator/emulator.h"
#include "emulator/run_control.h"

namespace emu {

void choose_language(Emulator& emu, Language language) {
  emu.form1.language = language;
  // The status line is said again in the new language.
  if (!emu.form1.status_line.empty())
    emu.form1.status_line = status_text(emu, language);
}

}  // namespace emu

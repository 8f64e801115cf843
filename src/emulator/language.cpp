#include "emulator/language.h"

#include "emulator/emulator.h"

namespace emu {

void choose_language(Emulator& emu, Language language) {
  emu.form1.language = language;
  // The status line is said again in the new language.
  if (!emu.form1.status_line.empty())
    emu.form1.status_line = format_message(emu.run.status_key, language, {emu.run.status_arg});
}

}  // namespace emu

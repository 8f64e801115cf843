#include "cli/core_calls.h"

#include "animation/player.h"
#include "assembler/program_editor.h"
#include "assembler/program_files.h"
#include "engine/sequencer.h"
#include "machine/cp1253.h"

namespace emu::cli {

void animation_tick(Emulator& emu) {
  run_handler(emu, [&] { Timer1Timer(emu); });
}

void file_new(Emulator& emu) {
  run_handler(emu, [&] { New1Click(emu); });
}
void file_open(Emulator& emu) {
  run_handler(emu, [&] { Open1Click(emu); });
}
void file_save(Emulator& emu) {
  run_handler(emu, [&] { Save1Click(emu); });
}
void file_reload(Emulator& emu) {
  run_handler(emu, [&] { Reload1Click(emu); });
}


void editor_type_text(Emulator& emu, std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    // A byte that is no UTF-8 types the replacement character.
    const char32_t ch = next_utf8(utf8, pos).value_or(U'\uFFFD');
    run_handler(emu, [&] { editor_type(emu, ch); });
  }
}

void editor_press_enter(Emulator& emu) {
  run_handler(emu, [&] { editor_enter(emu); });
}
void editor_erase_line(Emulator& emu) {
  run_handler(emu, [&] { editor_erase(emu); });
}

}  // namespace emu::cli

#pragma once
// The core handlers the driver calls, in one place. Each call runs as an event
// handler: a conversion error is shown as the error box and the session goes on.

#include <string_view>

#include "engine/sequencer.h"
#include "machine/emulator.h"

namespace emu::cli {

void animation_tick(Emulator& emu);

void file_new(Emulator& emu);
void file_open(Emulator& emu);
void file_save(Emulator& emu);
void file_reload(Emulator& emu);
void editor_type_text(Emulator& emu, std::string_view utf8);  // one key press a character
void editor_press_enter(Emulator& emu);
void editor_erase_line(Emulator& emu);

}  // namespace emu::cli

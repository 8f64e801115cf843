#pragma once
// The core's handlers that the window calls, in one place.

#include <string>

#include "machine/emulator.h"

namespace emu::gui {

enum class StepSource { timer2, step_picture, run_picture };

// A character key in the program editor, seen before the editor. Returns true when
// the core has handled it (Enter always is) and the editor must not insert it.
bool program_editor_key(Emulator& emu, char32_t key);

void file_new(Emulator& emu);
void file_open(Emulator& emu);
void file_save(Emulator& emu);
void file_reload(Emulator& emu);

void step_click(Emulator& emu, StepSource source);
void animation_tick(Emulator& emu);

// The bitmap file that replaces a picture's drawing; empty when it has none.
std::string picture_file_name(PictureId id, bool highlighted);

}  // namespace emu::gui

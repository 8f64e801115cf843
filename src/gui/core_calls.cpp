#include "gui/core_calls.h"

#include "animation/player.h"

namespace emu::gui {

// Interim until the assembler and the engine land; replaced by direct calls.
bool program_editor_key(Emulator&, char32_t key) { return key == U'\r'; }
void file_new(Emulator&) {}
void file_open(Emulator&) {}
void file_save(Emulator&) {}
void file_reload(Emulator&) {}
void step_click(Emulator&, StepSource) {}
void animation_tick(Emulator& emu) { Timer1Timer(emu); }

std::string picture_file_name(PictureId id, bool highlighted) {
  return std::string(picture_file(id, highlighted));
}

}  // namespace emu::gui

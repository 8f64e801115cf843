#include "gui/core_calls.h"

namespace emu::gui {

// Interim until the assembler, engine and animation land; replaced by direct calls.
bool program_editor_key(Emulator&, char32_t key) { return key == U'\r'; }
void file_new(Emulator&) {}
void file_open(Emulator&) {}
void file_save(Emulator&) {}
void file_reload(Emulator&) {}
void step_click(Emulator&, StepSource) {}
void animation_tick(Emulator&) {}
std::string picture_file_name(PictureId, bool) { return {}; }

}  // namespace emu::gui

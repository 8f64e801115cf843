#include "cli/core_calls.h"

#include "animation/player.h"
#include "assembler/program_editor.h"
#include "assembler/program_files.h"
#include "engine/sequencer.h"

namespace emu::cli {

namespace {

// Decodes one UTF-8 character at `pos` and moves past it; a stray byte is taken as is.
char32_t next_char(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || pos + extra >= s.size()) {
    ++pos;
    return lead;
  }
  char32_t ch = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) ch = (ch << 6) | (byte(pos + i) & 0x3F);
  pos += extra + 1;
  return ch;
}

}  // namespace

void step_click(Emulator& emu, Sender sender) {
  run_handler(emu, [&] { im_single_stepClick(emu, sender); });
}

void animation_tick(Emulator& emu) {
  run_handler(emu, [&] { Timer1Timer(emu); });
}

void file_new(Emulator& emu) { run_handler(emu, [&] { New1Click(emu); }); }
void file_open(Emulator& emu) { run_handler(emu, [&] { Open1Click(emu); }); }
void file_save(Emulator& emu) { run_handler(emu, [&] { Save1Click(emu); }); }
void file_reload(Emulator& emu) { run_handler(emu, [&] { Reload1Click(emu); }); }

void editor_caret(Emulator& emu, int line) { editor_set_caret(emu, line); }

void editor_type_text(Emulator& emu, std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t ch = next_char(utf8, pos);
    run_handler(emu, [&] { editor_type(emu, ch); });
  }
}

void editor_press_enter(Emulator& emu) { run_handler(emu, [&] { editor_enter(emu); }); }
void editor_erase_line(Emulator& emu) { run_handler(emu, [&] { editor_erase(emu); }); }

}  // namespace emu::cli

/*
 * Forwards the window's requests to the core's handlers, so the core's handler names stay out of
 * the window code. step_click also turns the window's StepSource into the core's Sender.
 */
#include "gui/core_calls.h"

#include "animation/player.h"
#include "assembler/line_assembler.h"
#include "assembler/program_editor.h"
#include "assembler/program_files.h"
#include "engine/sequencer.h"

namespace emu::gui {

bool program_editor_key(Emulator& emu, char32_t key) {
  // A carriage return is taken as Enter and never reaches Memo1KeyPress.
  if (key == U'\r') {
    // The core owns Enter: it classifies the line and opens the next one itself.
    editor_enter(emu);
    return true;
  }
  Memo1KeyPress(emu, key);
  return key == 0;
}

void file_new(Emulator& emu) { New1Click(emu); }
void file_open(Emulator& emu) { Open1Click(emu); }
void file_save(Emulator& emu) { Save1Click(emu); }
void file_reload(Emulator& emu) { Reload1Click(emu); }

void step_click(Emulator& emu, StepSource source) {
  // Besides timer2 and run_picture, every source, step_picture included, is passed on as the
  // single-step picture.
  const Sender sender = source == StepSource::timer2        ? Sender::Timer2
                        : source == StepSource::run_picture ? Sender::im_run
                                                            : Sender::im_single_step;
  im_single_stepClick(emu, sender);
}

void animation_tick(Emulator& emu) { Timer1Timer(emu); }

std::string picture_file_name(PictureId id, bool highlighted) {
  return std::string(picture_file(id, highlighted));
}

}  // namespace emu::gui

#pragma once
// The animation player: each tick of Timer1 swaps the pictures that the animation named
// in slot 0 of anim_slots lights at that tick. The tick count is Timer1's tag.

#include "animation/picture_files.h"
#include "emulator/emulator.h"
#include "machine/form1.h"

namespace emu {

// The tick handler of Timer1.
void Timer1Timer(Emulator& emu);
void Timer1Timer(TForm1& form);

// Makes the next tick the first of a new animation; what a cut animation had lit goes
// out. The engine calls it for every animation it names.
void start_animation(TForm1& form);

}  // namespace emu

#pragma once
// The animation player: each tick of Timer1 swaps the pictures that the animation named
// in slot 0 of anim_slots lights at that tick. The tick count is Timer1's tag.

#include "animation/picture_files.h"
#include "machine/form1.h"
#include "machine/machine.h"

namespace emu {

// The tick handler of Timer1.
void animation_tick(Machine& machine);
void animation_tick(TForm1& form);

// Slot 0 := the animation, and the next tick is its first; what a cut animation had lit
// goes out. The engine calls it for every animation it names.
void start_animation(TForm1& form, AnimationId animation);
// The same by name, for a front end's tests; a name of no animation plays nothing. The
// name must live as long as slot 0 shows it.
void start_animation(TForm1& form, std::string_view name);

// Ends any animation at once: Timer1 off, no picture lit, no field red, the slots empty.
void stop_animation(TForm1& form);

}  // namespace emu

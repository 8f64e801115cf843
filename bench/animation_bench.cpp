// One tick of the animation player, the handler Timer1 runs every 13 to 150 ms.

#include <benchmark/benchmark.h>

#include "animation/player.h"
#include "animation/sequences.h"
#include "emulator/emulator.h"

namespace emu {
namespace {

void start(TForm1& form, std::string_view name, std::string_view slot1, std::string_view slot2) {
  form.Timer1.set_enabled(false);
  start_animation(form, name);
  form.anim_slots[1] = slot1;
  form.anim_slots[2] = slot2;
  form.Timer1.set_enabled(true);
}

// Ticks through every animation in turn; a new one starts when the last has ended.
void BM_AnimationTick(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  start_up(emu, host);
  const auto table = animations();
  std::size_t next = 0;
  for (auto _ : state) {
    if (!emu.machine.form1.Timer1.enabled()) {
      start(emu.machine.form1, table[next].name, "dx", "si");
      next = (next + 1) % table.size();
    }
    animation_tick(emu.machine);
    benchmark::DoNotOptimize(emu.machine.form1.pictures);
  }
}
BENCHMARK(BM_AnimationTick);

// The last animation in the table, at a tick with the most actions.
void BM_AnimationTickLastAnimation(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  start_up(emu, host);
  start(emu.machine.form1, "scr_h", "empty", "empty");
  animation_tick(emu.machine);
  for (auto _ : state) {
    emu.machine.form1.Timer1.tag = 6;  // the next tick is 7
    animation_tick(emu.machine);
    benchmark::DoNotOptimize(emu.machine.form1.pictures);
  }
}
BENCHMARK(BM_AnimationTickLastAnimation);

}  // namespace
}  // namespace emu

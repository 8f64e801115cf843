// Opening the memory window: the refresh of its 240 byte cells and the character view.
// Goal: well under 10 ms. The start address and the write-back of the grid for scale.

#include <benchmark/benchmark.h>

#include "emulator/emulator.h"

namespace emu {
namespace {

// Memory with every byte value, so the character view meets each kind of character.
struct FilledMemory {
  NullHost host;
  Emulator emu;
  FilledMemory() {
    start_up(emu, host);
    for (int a = 0; a < kMemorySize; ++a) emu.machine.form3.memory_cells.set(a, hex2(a & 0xFF));
  }
};

void OpenMemoryWindow(benchmark::State& state) {
  FilledMemory m;
  for (auto _ : state) {
    show_memory_window(m.emu);
    benchmark::DoNotOptimize(m.emu.machine.form3.grid);
    close_memory_window(m.emu.machine.form3);
  }
}
BENCHMARK(OpenMemoryWindow)->Unit(benchmark::kMicrosecond);

void StartAddressEnter(benchmark::State& state) {
  FilledMemory m;
  show_memory_window(m.emu);
  int start = 0;
  for (auto _ : state) {
    m.emu.machine.form3.Edit1.text = hex4(start);
    confirm_start_address(m.emu.machine.form3, m.emu, kKeyEnter);
    benchmark::DoNotOptimize(m.emu.machine.form3.grid);
    start = (start + 0x1F0) & 0xFFFF;
  }
}
BENCHMARK(StartAddressEnter)->Unit(benchmark::kMicrosecond);

void GridWriteBack(benchmark::State& state) {
  FilledMemory m;
  show_memory_window(m.emu);
  for (auto _ : state) {
    write_changed_cells(m.emu.machine.form3, m.emu, kKeyEnter);
    benchmark::DoNotOptimize(m.emu.machine.form3.memory_cells);
  }
}
BENCHMARK(GridWriteBack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace emu

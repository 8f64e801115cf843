// Micro-steps per second through the step handler on a looping program with memory
// operands (no animation player: Timer1 is only switched, never ticked).

#include <benchmark/benchmark.h>

#include "emulator/emulator.h"
#include "engine/sequencer.h"
#include "loop_program.h"

namespace emu {
namespace {

void StepHandlerLoop(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  bench::load_loop(emu, host);
  TForm1& f = emu.form1;
  std::int64_t instructions = 0;
  for (auto _ : state) {
    step_handler(emu);
    instructions += f.micro_step == 0;
  }
  state.counters["micro_steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["instructions"] = static_cast<double>(instructions);
}
BENCHMARK(StepHandlerLoop);

}  // namespace
}  // namespace emu

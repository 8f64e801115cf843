// The run control and the history through the entry points the window uses: a fast run
// of a loop with memory operands (every call recorded for stepping back), a fast run that
// meets the 1,000,000-instruction limit, one step back, and the memory of a full history.
// StepHandlerLoop (engine_bench.cpp) runs the same loop through the bare step handler,
// RecordedStepLoop through the step handler and the recording alone.

#include <benchmark/benchmark.h>

#include <chrono>

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"
#include "engine/sequencer.h"
#include "loop_program.h"

namespace emu {
namespace {

using bench::load_loop;

void FastRunLoop(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  load_loop(emu, host);
  std::int64_t calls = 0;
  std::int64_t instructions = 0;
  start_fast_run(emu);
  for (auto _ : state) {
    // One slice as the window makes them, cut to the smallest: 256 calls.
    const long long calls_before = emu.run.calls;
    const long long instructions_before = emu.run.instructions;
    const bool going = continue_fast_run(emu, std::chrono::nanoseconds(0));
    // Counted before a new run starts from nothing.
    calls += emu.run.calls - calls_before;
    instructions += emu.run.instructions - instructions_before;
    if (!going) start_fast_run(emu);
  }
  state.counters["micro_steps/s"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kIsRate);
  state.counters["ns/micro_step"] = benchmark::Counter(
      static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FastRunLoop);

// The same fast run in slices as long as the window makes them: what a run of the loop
// does between two repaints.
void FastRunLoopInWindowSlices(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  load_loop(emu, host);
  std::int64_t instructions = 0;
  start_fast_run(emu);
  for (auto _ : state) {
    const long long before = emu.run.instructions;
    const bool going = continue_fast_run(emu, kFastRunSlice);
    instructions += emu.run.instructions - before;
    if (!going) start_fast_run(emu);
  }
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kIsRate);
}
BENCHMARK(FastRunLoopInWindowSlices)->Unit(benchmark::kMillisecond);

// The step handler with the recording every call of a fast run gets (the history's
// journal, from which the trace and the narration are made when shown), and nothing else:
// FastRunLoop against it is what the run control itself adds.
void RecordedStepLoop(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  load_loop(emu, host);
  for (auto _ : state) {
    StepRecorder& recorder = emu.history.begin_call(emu);
    const StepsPerformed performed = step_handler(emu, {&recorder, false});
    const bool stepped = performed.count > 0;
    emu.history.end_call(emu.machine.form1, stepped, stepped && performed.numbers[0] == 1);
  }
  state.counters["micro_steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RecordedStepLoop);

void FastRunToTheInstructionLimit(benchmark::State& state) {
  NullHost host;
  for (auto _ : state) {
    state.PauseTiming();
    Emulator emu;
    load_loop(emu, host);
    state.ResumeTiming();
    fast_run(emu);
    benchmark::DoNotOptimize(emu.run.instructions);
  }
}
BENCHMARK(FastRunToTheInstructionLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BackOneMicroStep(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  load_loop(emu, host);
  constexpr int kBatch = 1000;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      for (int i = 0; i < kBatch; ++i) micro_step(emu);
      left = kBatch;
      state.ResumeTiming();
    }
    back_micro_step(emu);
    --left;
  }
}
BENCHMARK(BackOneMicroStep);

void HistoryOfAMillionCalls(benchmark::State& state) {
  NullHost host;
  for (auto _ : state) {
    Emulator emu;
    load_loop(emu, host);
    fast_run(emu);
    state.counters["calls"] = static_cast<double>(emu.history.size());
    state.counters["MiB"] = static_cast<double>(emu.history.memory_bytes()) / (1 << 20);
    state.counters["bytes/call"] =
        static_cast<double>(emu.history.memory_bytes()) / static_cast<double>(emu.history.size());
  }
}
BENCHMARK(HistoryOfAMillionCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace emu

// The run control and the history through the entry points the window uses: a fast run
// of a loop with memory operands (every call recorded for stepping back), a fast run that
// meets the 1,000,000-instruction limit, one step back, and the memory of a full history.
// StepHandlerLoop (engine_bench.cpp) runs the same loop through the bare step handler.

#include <benchmark/benchmark.h>

#include <chrono>

#include "emulator/emulator.h"
#include "emulator/run_control.h"
#include "emulator/step_back.h"

namespace emu {
namespace {

struct Line {
  const char* address;
  InstrRow row;
};

// clang-format off
const Line kLoop[] = {
    {"0100", {"MOV_1", "CL", "", "0200", "BX"}},         // MOV CL,[0200+BX]
    {"0104", {"MOV_3", "0300", "", "BP"}},               // MOV [0300],BP
    {"0108", {"MOV_2", "DX", "", "0300", "SI"}},         // MOV DX,[0300+SI]
    {"010C", {"MOV_5", "0200", "DI", "1234", "", "WO"}}, // MOV WO[0200+DI],1234
    {"0112", {"INC_2", "AL", "", "", "", "", "INC"}},     // INC AL
    {"0114", {"JNE", "0100", "", "", "", "", "JNE"}},     // JNE 0100
    {"0116", {"JMP1", "0100", "", "", "", "", "JMP"}},    // JMP 0100
};
// clang-format on

void load_loop(Emulator& emu, Host& host) {
  start_up(emu, host);
  TForm1& f = emu.form1;
  f.Memo1.lines.clear();
  f.Memo2.lines.clear();
  for (std::size_t r = 0; r < std::size(kLoop); ++r) {
    f.instr_table[r] = kLoop[r].row;
    f.Memo1.lines.push_back("line");
    f.Memo2.lines.push_back(kLoop[r].address);
  }
  f.Memo2.lines.push_back("0118");
  f.set(FieldId::e_ip, "0100");
  f.set(FieldId::e_bp, "1234");
  f.set(FieldId::e_b_l, "10");
}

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
    if (!continue_fast_run(emu, std::chrono::nanoseconds(0))) start_fast_run(emu);
    calls += emu.run.calls - calls_before;
    instructions += emu.run.instructions - instructions_before;
  }
  state.counters["micro_steps/s"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kIsRate);
  state.counters["ns/micro_step"] = benchmark::Counter(
      static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FastRunLoop);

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

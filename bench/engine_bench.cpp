// Micro-steps per second through the step handler on a looping program with memory
// operands (no animation player: Timer1 is only switched, never ticked), and the same for
// a loop of the logic, shift, NEG, MUL and DIV classes, side by side.

#include <benchmark/benchmark.h>

#include <iterator>

#include "assembler/line_classifier.h"
#include "emulator/emulator.h"
#include "engine/sequencer.h"
#include "loop_program.h"
#include "machine/hex.h"

namespace emu {
namespace {

// A call may perform more than one micro-step (a preset now runs the next row at once), so
// the cost of a micro-step is the time over the steps performed, not over the calls.
void count_steps(benchmark::State& state, Emulator& emu) {
  TForm1& f = emu.machine.form1;
  std::int64_t instructions = 0, steps = 0;
  for (auto _ : state) {
    steps += step_handler(emu).count;
    instructions += f.micro_step == 0;
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["micro_steps/s"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["s/micro_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
      benchmark::Counter::OneK::kIs1000);
  state.counters["instructions"] = static_cast<double>(instructions);
}

void StepHandlerLoop(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  bench::load_loop(emu, host);
  count_steps(state, emu);
}
BENCHMARK(StepHandlerLoop);

// The new classes with memory operands and a shift by CL; MUL then DIV by the same BL
// never overflows.
constexpr const char* kNewClassesLoop[] = {
    "XOR AX,[0200+BX]", "TEST BY[0300],0F", "SHL WO[0300+SI],CL", "NEG AL",
    "MUL BL",           "DIV BL",           "ROR DX,1",           "JMP 0100",
};

void StepHandlerNewClassesLoop(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  start_up(emu, host);
  TForm1& f = emu.machine.form1;
  f.Memo1.lines.clear();
  f.Memo2.lines.clear();
  std::int32_t address = 0x100;
  for (std::size_t r = 0; r < std::size(kNewClassesLoop); ++r) {
    const Classified c = classify_line(kNewClassesLoop[r], address);
    f.instr_table[r] = c.row;
    f.Memo1.lines.push_back(kNewClassesLoop[r]);
    f.Memo2.lines.push_back(hex4(address));
    address += c.length;
  }
  f.Memo2.lines.push_back(hex4(address));
  index_addresses(f);
  f.set(FieldId::e_ip, "0100");
  f.set(FieldId::e_b_l, "07");
  f.set(FieldId::e_c_l, "03");
  count_steps(state, emu);
}
BENCHMARK(StepHandlerNewClassesLoop);

}  // namespace
}  // namespace emu

// A two-instruction loop at the start of a program of 10 and of 100 lines: a jump's cost
// must not grow with the lines after it.

#include <benchmark/benchmark.h>

#include <string>

#include "emulator/emulator.h"
#include "emulator/program_editor.h"
#include "emulator/program_files.h"
#include "engine/sequencer.h"

namespace emu {
namespace {

void type_line(Emulator& emu, const std::string& line) {
  for (char c : line) editor_type(emu, static_cast<unsigned char>(c));
  editor_enter(emu);
}

void LoopInProgramOfLines(benchmark::State& state) {
  NullHost host;
  Emulator emu;
  start_up(emu, host);
  new_program(emu);
  type_line(emu, "INC AL");    // 0100
  type_line(emu, "JMP 0100");  // 0102
  for (int i = 2; i < state.range(0); ++i) type_line(emu, "MOV BX,[0200+SI]");
  for (auto _ : state) step_handler(emu);
  state.counters["micro_steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LoopInProgramOfLines)->Arg(10)->Arg(100);

}  // namespace
}  // namespace emu

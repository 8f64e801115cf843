// Grading a class: `emu8088-cli --grade` of 200 programs of 50 lines each (programs that
// end) against a three-case exercise, through the driver's own entry point. Goal: < 10 s.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/grade.h"

namespace emu {
namespace {

namespace fs = std::filesystem;

constexpr int kPrograms = 200;
constexpr int kLines = 50;

constexpr const char* kExercise =
    "title Sum\n"
    "case small\npoke 0200 12 34\nprogram\nrun-fast\nexpect mem.0202 46\n"
    "case carry\npoke 0200 F0 20\nprogram\nrun-fast\nexpect mem.0202 10\n"
    "case largest\npoke 0200 FF FF\nprogram\nrun-fast\nexpect mem.0202 FE\n";

// A class's submissions: each a different mix of the forms a first course uses.
std::vector<std::string> write_class(const fs::path& folder) {
  static const char* kForms[] = {"MOV AL,[0200]",    "ADD AL,[0201]", "MOV [0202],AL", "INC BL",
                                 "MOV CX,1234",      "SUB AL,BL",     "ADC DL,01",     "CMP AL,7F",
                                 "MOV [0203+SI],DL", "DEC CX"};
  std::vector<std::string> args{(folder / "sum.emx").string()};
  std::ofstream(folder / "sum.emx") << kExercise;
  for (int p = 0; p < kPrograms; ++p) {
    const fs::path path = folder / ("student" + std::to_string(p) + ".txt");
    std::ofstream out(path);
    for (int line = 0; line < kLines - 3; ++line)
      out << kForms[(line * 7 + p) % std::size(kForms)] << '\n';
    out << "MOV AL,[0200]\nADD AL,[0201]\nMOV [0202],AL\n";
    args.push_back(path.string());
  }
  return args;
}

void GradeClass(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("emu8088-grade-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::vector<std::string> args = write_class(folder);
  std::ostream nowhere(nullptr);
  int status = 0;
  for (auto _ : state) status = cli::grade(args, nowhere, nowhere);
  fs::remove_all(folder);
  if (status != 0) state.SkipWithError("a program failed the exercise");
  state.counters["programs/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kPrograms), benchmark::Counter::kIsRate);
}
BENCHMARK(GradeClass)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace emu

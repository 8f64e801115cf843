// Start-up of the desktop program to its first painted frame, side by side with a bare
// Qt window of the same size: each iteration starts the program as a new process and
// waits until it has painted once and quit.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void start_and_wait(benchmark::State& state, const char* program, const char* arg = nullptr) {
  setenv("EMU8088_EXIT_AFTER_FIRST_FRAME", "1", 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(arg), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end cleanly");
      return;
    }
  }
}

void BM_DesktopProgramToFirstFrame(benchmark::State& state) {
  start_and_wait(state, EMU8088_DESKTOP);
}
void BM_BareQtWindowToFirstFrame(benchmark::State& state) {
  start_and_wait(state, EMU8088_BARE_WINDOW);
}
void BM_BareQtWindowWithTextToFirstFrame(benchmark::State& state) {
  start_and_wait(state, EMU8088_BARE_WINDOW, "text");
}

// One after the other in one run, so that all see the same machine.
BENCHMARK(BM_BareQtWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BareQtWindowWithTextToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DesktopProgramToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();

// Start-up of the desktop program to its first painted frame, side by side with a bare
// Qt window of the same size: each iteration starts the program as a new process and
// waits until it has painted once and quit. `max_rss_kib` is the largest resident set a
// run reached, `cpu_ms` the processor time a run took. The programs read their settings
// from an empty folder, so every run is a first start. Under a display server:
// `QT_QPA_PLATFORM=xcb DISPLAY=:N`. EMU8088_PREVIOUS_DESKTOP=PATH times another build of
// the desktop program too (say, one of the previous main), in the same run.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

void isolate_settings() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "emu8088-startup-settings";
    std::filesystem::create_directories(path);
    return path.string();
  }();
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The size the desktop program opens at on this screen, as "WIDTHxHEIGHT".
const std::string& desktop_size() {
  static const std::string size = [] {
    isolate_settings();
    setenv("EMU8088_EXIT_AFTER_FIRST_FRAME", "size", 1);
    std::string out;
    if (FILE* p = popen(EMU8088_DESKTOP " 2>/dev/null", "r")) {
      std::array<char, 64> line{};
      if (fgets(line.data(), line.size(), p)) out = line.data();
      pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out.empty() ? std::string("897x692") : out;
  }();
  return size;
}

void start_and_wait(benchmark::State& state, const char* program, const char* arg1 = nullptr,
                    const char* arg2 = nullptr) {
  isolate_settings();
  setenv("EMU8088_EXIT_AFTER_FIRST_FRAME", "1", 1);
  long max_rss_kib = 0;
  double cpu_seconds = 0;
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(arg1), const_cast<char*>(arg2),
                    nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end cleanly");
      return;
    }
    max_rss_kib = std::max(max_rss_kib, usage.ru_maxrss);
    for (const timeval& t : {usage.ru_utime, usage.ru_stime})
      cpu_seconds += static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  }
  state.counters["max_rss_kib"] = static_cast<double>(max_rss_kib);
  // The program's own processor time, which a busy machine disturbs less than the wall
  // time.
  state.counters["cpu_ms"] =
      benchmark::Counter(cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
  state.SetLabel(desktop_size());
}

void BM_DesktopProgramToFirstFrame(benchmark::State& state) {
  start_and_wait(state, EMU8088_DESKTOP);
}
void BM_BareQtWindowToFirstFrame(benchmark::State& state) {
  start_and_wait(state, EMU8088_BARE_WINDOW, desktop_size().c_str());
}
void BM_BareQtWindowWithTextToFirstFrame(benchmark::State& state) {
  start_and_wait(state, EMU8088_BARE_WINDOW, "text", desktop_size().c_str());
}

// One after the other in one run, so that all see the same machine.
BENCHMARK(BM_BareQtWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BareQtWindowWithTextToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DesktopProgramToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (const char* previous = std::getenv("EMU8088_PREVIOUS_DESKTOP"))
    benchmark::RegisterBenchmark(
        "BM_PreviousDesktopProgramToFirstFrame",
        [previous](benchmark::State& state) { start_and_wait(state, previous); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

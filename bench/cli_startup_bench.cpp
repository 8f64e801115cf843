// Start-up of the headless driver and its resident memory: each iteration runs
// emu8088-cli on a one-line script as a new process; `max_rss_kib` is the largest
// resident set a run reached.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// Measures how long the headless driver takes to start and run a one-line script as a new process,
// and how much resident memory it reaches. The script is written once to a temporary file before
// timing starts. Each iteration spawns the driver with its standard output on /dev/null, then
// reaps it with wait4, which also returns the child's resource usage. The first failed spawn or
// unclean exit ends the loop. environ passes this process's environment to each child.
extern char** environ;

namespace {

void BM_DriverStartUp(benchmark::State& state) {
  // mkstemp replaces the six X's in place with a unique suffix, so the name must sit in a writable
  // array.
  char script[] = "/tmp/emu8088-startup-XXXXXX";
  const int fd = mkstemp(script);
  if (fd < 0) {
    state.SkipWithError("cannot write the script");
    return;
  }
  const char text[] = "print e_ip\n";
  if (write(fd, text, sizeof text - 1) != static_cast<ssize_t>(sizeof text - 1)) {
    state.SkipWithError("cannot write the script");
    return;
  }
  close(fd);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only the child's descriptor 1 is reopened, so the printed e_ip stays out of the benchmark's
  // report.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  long max_rss_kib = 0;
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(EMU8088_CLI), script, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, EMU8088_CLI, &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the driver");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the driver did not end cleanly");
      break;
    }
    // Takes the largest rather than a total, because every run is a fresh process measured on its
    // own.
    max_rss_kib = std::max(max_rss_kib, usage.ru_maxrss);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::remove(script);
  state.counters["max_rss_kib"] = static_cast<double>(max_rss_kib);
}
BENCHMARK(BM_DriverStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

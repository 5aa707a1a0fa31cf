// Process start to module "Login" loaded, headless, and the peak memory of that process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

// Times the whole life of a child process: each iteration spawns the game binary in the given
// mode, waits for it to end and keeps the highest memory peak seen. A child that cannot be started
// or that exits non-zero ends the benchmark with an error, so a failed run never counts as a fast
// one.
extern char** environ;

namespace {

void BM_ProcessStartToLogin(benchmark::State& state, const char* mode) {
  std::string binary = BUBBLES_BINARY;
  std::string script = std::string(BUBBLES_SOURCE_DIR) + "/bench/data/login.script";
  std::string data = "/tmp/bubbles-bench-startup";
  long peakKb = 0;
  for (auto _ : state) {
    std::vector<std::string> args = {binary,       "--headless", mode,      "--script", script,
                                     "--data-dir", data,         "--shots", data};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must stay alive and unchanged until the
    // spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      return;
    }
    int status = 0;
    rusage usage{};
    // Unlike waitpid, wait4 also fills in the resource usage of this one child; Linux gives
    // ru_maxrss in KiB, so 204800 is reported as 200.
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not reach Login");
      return;
    }
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

BENCHMARK_CAPTURE(BM_ProcessStartToLogin, compiled, "--compiled")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ProcessStartToLogin, interpreted, "--interpreted")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

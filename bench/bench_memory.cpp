// Peak resident memory of the real game over the main road (bench/data/main-road.script:
// login, hall, map, level 1 played to a win, back to the map), run headless in a child
// process so the figure is the game's own, not this program's.
// Goal: under 60 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_PeakMemoryOverTheMainRoad(benchmark::State& state) {
  const std::string script = std::string(BUBBLES_SOURCE_DIR) + "/bench/data/main-road.script";
  const auto data = std::filesystem::temp_directory_path() / "bubbles-bench-memory";
  long peakKb = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    std::vector<std::string> args = {BUBBLES_BINARY, "--headless", "--seed",      "1",       "--script",
                                     script,         "--data-dir", data.string(), "--shots", (data / "shots").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
      state.SkipWithError("the game could not be started");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the main road script failed");
      return;
    }
    peakKb = std::max(peakKb, usage.ru_maxrss);  // kilobytes on Linux
  }
  std::filesystem::remove_all(data);
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
  state.counters["goal_MB"] = 60;
  state.counters["ratio_to_goal"] = static_cast<double>(peakKb) / 1024.0 / 60.0;
}
BENCHMARK(BM_PeakMemoryOverTheMainRoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

// Module switches of the real game, headless on the manual clock, with the full content:
// process start to the first frame in which the login button takes a tap, login to hall,
// hall to a level and back. Each figure is the real time between two marks of the script
// (mean over the iterations), and the game time the switch took on the 60 fps clock.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Mark {
  double realMs = 0, gameS = 0;
  int count = 0;
};

void BM_ModuleSwitches(benchmark::State& state) {
  std::string command =
      std::string(BUBBLES_BINARY) + " --headless --compiled --script " + BUBBLES_SOURCE_DIR +
      "/bench/data/modules.script --data-dir /tmp/bubbles-bench-modules --shots /tmp/bubbles-bench-modules 2>/dev/null";
  std::map<std::string, Mark> marks;
  for (auto _ : state) {
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
      state.SkipWithError("cannot start the game");
      return;
    }
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
      char name[128];
      double ms = 0, s = 0;
      if (std::sscanf(line, "mark %127s %lf %lf", name, &ms, &s) == 3) {
        Mark& m = marks[name];
        m.realMs += ms;
        m.gameS += s;
        ++m.count;
      }
    }
    if (pclose(out) != 0) {
      state.SkipWithError("the script failed");
      return;
    }
  }
  for (auto& [name, m] : marks) {
    state.counters[name + "_ms"] = m.realMs / m.count;
    state.counters[name + "_game_s"] = m.gameS / m.count;
  }
}

BENCHMARK(BM_ModuleSwitches)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

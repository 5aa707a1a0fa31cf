// One frame with 1,000 delayed actions posted and cleared again.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Engine.h"
#include "framework/core/MonoAdapterObject.h"

using namespace Game::Framework;

namespace {

// Times a batch of delayed actions posted on one host and cleared again, followed by a single App
// step. The actions are built once, and the same objects go to both calls.
class Host : public MonoAdapterObject {};

void BM_PostDelayAndClear(benchmark::State& state) {
  eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
  eng::App app;
  AddIdleEngine(eng::GameObject::Create("Engine"));
  Host host;
  host.Init(&eng::GameObject::Create("Host")->transform());
  const int count = static_cast<int>(state.range(0));
  int runs = 0;
  std::vector<eng::Action<>> actions;
  for (int i = 0; i < count; ++i) actions.emplace_back([&runs] { ++runs; }, "Tick");
  for (auto _ : state) {
    // Each one-second delay is cleared before the step, so the actions are not meant to run.
    for (auto& a : actions) host.PostDelay(1.0f, a);
    for (auto& a : actions) host.ClearDelay(a);
    app.Step();
  }
  benchmark::DoNotOptimize(runs);
  // One item is a post with its clear.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PostDelayAndClear)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

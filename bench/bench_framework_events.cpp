// One frame that delivers 10,000 typed events to 10 listeners.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Engine.h"
#include "framework/event/EventManager.h"
#include "framework/event/ResItemChangeEvent.h"

using namespace Game::Framework;

namespace {

// Registers ten listeners on the event bus, then in each pass posts a batch of events and steps
// the App once to deliver them. The running sum gives each delivery a small result to keep.
struct Listener {
  long sum = 0;
  void OnRes(const Game::Event::ResItemChangeEvent& e) { sum += e.resId; }
};

void BM_TypedEventsOneFrame(benchmark::State& state) {
  eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
  eng::App app;
  AddIdleEngine(eng::GameObject::Create("Engine"));
  EventManager* bus = EventManager::instance();
  std::vector<Listener> listeners(10);
  // Registration takes the address of each element, so the vector must not grow afterwards.
  for (auto& l : listeners) bus->Register<Game::Event::ResItemChangeEvent>(ENG_METHOD(&l, OnRes));
  const int events = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < events; ++i) bus->Post(Game::Event::ResItemChangeEvent{i, {}, false});
    app.Step();
  }
  benchmark::DoNotOptimize(listeners[0].sum);
  // Counts deliveries: 10,000 events to 10 listeners make 100,000 per pass.
  state.SetItemsProcessed(state.iterations() * events * 10);
}
BENCHMARK(BM_TypedEventsOneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// Figures for the hand-off of native reports to the main thread: four producer threads
// queue 1,000 reports per frame, and the main thread runs them at the next frame start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/native/FakeNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "services/ad/AdManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kProducers = 4;
constexpr int kPerFrame = 1000;

// Producers that each run work(index) once per frame, between two barriers, so the main
// thread steps its frame while they wait.
class Producers {
 public:
  explicit Producers(std::function<void(int)> work)
      : m_work(std::move(work)), m_start(kProducers + 1), m_done(kProducers + 1) {
    for (int i = 0; i < kProducers; ++i)
      m_threads.emplace_back([this, i] {
        for (;;) {
          m_start.arrive_and_wait();
          if (m_stop) return;
          m_work(i);
          m_done.arrive_and_wait();
        }
      });
  }
  ~Producers() {
    m_stop = true;
    m_start.arrive_and_wait();
    for (auto& t : m_threads) t.join();
  }
  void RunOnce() {
    m_start.arrive_and_wait();
    m_done.arrive_and_wait();
  }

 private:
  std::function<void(int)> m_work;
  std::barrier<> m_start;
  std::barrier<> m_done;
  std::atomic<bool> m_stop{false};
  std::vector<std::thread> m_threads;
};

// The whole road of a report: Java proxy, client slot, facade handler, hand-off, the
// facade's step and the caller's handler on the main thread.
void BM_AdvertReportsThroughTheFacades(benchmark::State& state) {
  auto fake = std::make_shared<eng::FakeNativeSide>();
  eng::JavaBridge::SetNativeSide(fake);
  {
    eng::App app;
    std::vector<std::shared_ptr<eng::JavaProxy>> listeners;
    long handled = 0;
    for (int i = 0; i < kProducers; ++i) {
      auto* ad = Game::AdManager::Instance()->GetAdsRewarded("unit-" + std::to_string(i));
      ad->OnAdLoaded += [&handled] { ++handled; };
      listeners.push_back(fake->LastProxy("com.orlenwick.ad.IAdRewardedListener"));
    }
    eng::Log::SetEnabled(false);  // the facades' info lines are not what is measured
    Producers producers([&](int i) {
      for (int n = 0; n < kPerFrame / kProducers; ++n) listeners[i]->Invoke("onRewardedAdLoaded");
    });
    double frameSeconds = 0;
    for (auto _ : state) {
      producers.RunOnce();
      auto t0 = Clock::now();
      app.Step();
      frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    eng::Log::SetEnabled(true);
    if (handled != static_cast<long>(state.iterations()) * kPerFrame) state.SkipWithError("reports were lost");
    state.SetItemsProcessed(handled);
    state.counters["main_thread_us_per_frame"] =
        benchmark::Counter(frameSeconds * 1e6 / static_cast<double>(state.iterations()));
  }
  eng::JavaBridge::SetNativeSide(nullptr);
}
BENCHMARK(BM_AdvertReportsThroughTheFacades)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Latency of the hand-off itself: from RunOnMain on a producer to the step's run on the
// main thread, when the main thread steps right after the producers are done.
void BM_HandOffLatency(benchmark::State& state) {
  auto fake = std::make_shared<eng::FakeNativeSide>();
  eng::JavaBridge::SetNativeSide(fake);
  {
    eng::App app;
    Game::AdManager* manager = Game::AdManager::Instance();
    double latencySum = 0, latencyMax = 0;
    long runs = 0;
    Producers producers([&](int) {
      for (int n = 0; n < kPerFrame / kProducers; ++n) {
        auto posted = Clock::now();
        manager->RunOnMain(eng::Action<>([&, posted] {
          double us = std::chrono::duration<double, std::micro>(Clock::now() - posted).count();
          latencySum += us;
          latencyMax = std::max(latencyMax, us);
          ++runs;
        }));
      }
    });
    for (auto _ : state) {
      producers.RunOnce();
      app.Step();
    }
    state.SetItemsProcessed(runs);
    state.counters["mean_latency_us"] = benchmark::Counter(runs ? latencySum / static_cast<double>(runs) : 0);
    state.counters["max_latency_us"] = benchmark::Counter(latencyMax);
  }
  eng::JavaBridge::SetNativeSide(nullptr);
}
BENCHMARK(BM_HandOffLatency)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

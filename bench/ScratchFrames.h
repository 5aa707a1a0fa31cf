#pragma once
// The frame benchmarks' second figure: a headless frame draws only what changed since the
// last one, so a still screen costs little; the same screen's frames drawn from scratch
// (nothing kept from the last frame) are what it costs where everything moves. Reports the
// pixels the last timed frame drew, then the median of frames from scratch, their pixels and
// their ratio to the reference (call after RatioTimer::Report).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/Renderer.h"

inline void ReportScratchFrames(benchmark::State& state, eng::App& app) {
  eng::Renderer& r = *app.renderer();
  state.counters["drawn_px"] = static_cast<double>(r.drawnPixels());
  std::vector<double> times;
  for (int i = 0; i < 31; ++i) {
    r.ForgetLastFrame();
    auto t0 = std::chrono::steady_clock::now();
    app.Step();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(times.begin(), times.begin() + 15, times.end());
  state.counters["scratch_ms"] = times[15];
  state.counters["scratch_px"] = static_cast<double>(r.drawnPixels());
  if (state.counters.count("ref_ms") && state.counters["ref_ms"] > 0)
    state.counters["scratch_ratio"] = times[15] / state.counters["ref_ms"];
}

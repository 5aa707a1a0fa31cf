#pragma once
// Times a benchmark's subject and its plain reference alternately, one of each per
// iteration, so the load of a shared machine weighs on both alike; reports the medians and
// their ratio as counters ("ratio" is subject / reference), and the subject's tenth
// percentile, the steadier figure on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class RatioTimer {
 public:
  template <class F>
  void Subject(F&& f) {
    m_subject.push_back(Time(f));
  }
  // Call between PauseTiming and ResumeTiming.
  template <class F>
  void Reference(F&& f) {
    m_reference.push_back(Time(f));
  }

  void Report(benchmark::State& state, double unitsPerSecond = 1e6, const char* unit = "us") {
    if (m_subject.empty() || m_reference.empty()) return;
    double s = Median(m_subject), r = Median(m_reference);
    state.counters[std::string("median_") + unit] = s * unitsPerSecond;
    state.counters[std::string("p10_") + unit] = Percentile(m_subject, 0.1) * unitsPerSecond;
    state.counters[std::string("ref_") + unit] = r * unitsPerSecond;
    state.counters["ratio"] = r > 0 ? s / r : 0;
  }

 private:
  template <class F>
  static double Time(F& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  static double Percentile(std::vector<double> v, double q) {
    const size_t k = static_cast<size_t>(static_cast<double>(v.size() - 1) * q);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
  }
  static double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }
  std::vector<double> m_subject, m_reference;
};

#pragma once
// The frame benchmarks' plain reference: a frame-sized layer with a third clear, a third
// opaque and a third part-transparent pixels, blended over a frame by the plain per-pixel loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "../tests/support/PlainBlend.h"

class PlainFrame {
 public:
  PlainFrame(int w, int h) : m_src(static_cast<size_t>(w) * h), m_dst(m_src.size(), 0xFF202030u) {
    std::mt19937 rng(3);
    for (auto& p : m_src) {
      uint32_t kind = rng() % 3;
      p = ((kind == 0 ? 0u : kind == 1 ? 255u : 1 + rng() % 254) << 24) | (rng() & 0xFFFFFFu);
    }
  }
  void Blend() {
    plain_blend::Layer(m_src.data(), m_dst.data(), m_src.size());
    benchmark::DoNotOptimize(m_dst.data());
  }

 private:
  std::vector<uint32_t> m_src, m_dst;
};

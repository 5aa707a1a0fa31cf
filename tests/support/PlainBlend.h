#pragma once
// The plain per-pixel blend: a tinted straight-alpha source over an opaque target, each step
// rounded, no shortcut for clear or opaque pixels. The renderer tests hold the software
// renderer to it; the frame benchmarks time a screen's worth of it as their reference.
#include <cstddef>
#include <cstdint>

namespace plain_blend {

// a * b / 255, rounded.
inline uint32_t Mul(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

inline uint32_t Over(uint32_t dst, uint32_t src, uint32_t tint = 0xFFFFFFFFu) {
  uint32_t a = Mul(src >> 24, tint >> 24);
  uint32_t out = 0xFF000000u;
  for (int shift = 16; shift >= 0; shift -= 8) {
    uint32_t c = Mul((src >> shift) & 0xFF, (tint >> shift) & 0xFF);
    out |= ((c * a + ((dst >> shift) & 0xFF) * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// One layer of n source pixels over n target pixels.
inline void Layer(const uint32_t* src, uint32_t* dst, size_t n, uint32_t tint = 0xFFFFFFFFu) {
  for (size_t i = 0; i < n; ++i) dst[i] = Over(dst[i], src[i], tint);
}

}  // namespace plain_blend

#include "engine/render/Blitter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

constexpr uint32_t kRB = 0xFF00FFu, kG = 0x00FF00u;

// v / 255 rounded, exact for v up to 255 * 255.
inline uint32_t Div255(uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// Source channel c at alpha a over target channel d, for the red-blue pair and green at once.
inline uint32_t Over(uint32_t p, uint32_t q, uint32_t a) {
  uint32_t ia = 255 - a;
  uint32_t rb = (p & kRB) * a + (q & kRB) * ia + 0x800080u;
  rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
  uint32_t g = (p & kG) * a + (q & kG) * ia + 0x008000u;
  g = ((g + ((g >> 8) & kG)) >> 8) & kG;
  return 0xFF000000u | rb | g;
}

// Most image pixels are fully transparent or opaque: those skip the arithmetic.
template <bool Tinted, bool AlphaMod>
void BlendRow(const uint32_t* __restrict s, uint32_t* __restrict d, int n, uint32_t tint) {
  const uint32_t am = tint >> 24, tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
  for (int i = 0; i < n; ++i) {
    uint32_t p = s[i];
    uint32_t a = p >> 24;
    if constexpr (AlphaMod) a = Div255(a * am);
    if (a == 0) continue;
    if constexpr (Tinted) {
      p = (Div255(((p >> 16) & 0xFF) * tr) << 16) | (Div255(((p >> 8) & 0xFF) * tg) << 8) | Div255((p & 0xFF) * tb);
    }
    d[i] = a == 255 ? (p | 0xFF000000u) : Over(p, d[i], a);
  }
}

using RowFn = void (*)(const uint32_t*, uint32_t*, int, uint32_t);

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Blitter::Blend(PixelSpan dst, PixelRect clip, ConstPixelSpan src, int x, int y, uint32_t tint) {
  if ((tint >> 24) == 0 || !src.pixels) return;
  PixelRect area = PixelRect::Intersect(PixelRect::Intersect(clip, {0, 0, dst.width, dst.height}),
                                        {x, y, src.width, src.height});
  if (area.empty()) return;
  const bool tinted = (tint & 0xFFFFFFu) != 0xFFFFFFu, alphaMod = (tint >> 24) != 255;
  RowFn row = tinted ? (alphaMod ? BlendRow<true, true> : BlendRow<true, false>)
                     : (alphaMod ? BlendRow<false, true> : BlendRow<false, false>);
  for (int yy = area.y; yy < area.y + area.h; ++yy) {
    const uint32_t* s = src.pixels + static_cast<std::ptrdiff_t>(yy - y) * src.stride + (area.x - x);
    uint32_t* d = dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x;
    row(s, d, area.w, tint);
  }
}

void Blitter::Fill(PixelSpan dst, PixelRect clip, PixelRect r, uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  PixelRect area = PixelRect::Intersect(PixelRect::Intersect(clip, {0, 0, dst.width, dst.height}), r);
  if (area.empty()) return;
  if (a == 255) {
    for (int yy = area.y; yy < area.y + area.h; ++yy)
      std::fill_n(dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x, area.w, argb);
    return;
  }
  // The source's share of each channel is the same for every pixel: worked out once.
  const uint32_t ia = 255 - a;
  const uint32_t crb = (argb & kRB) * a + 0x800080u, cg = (argb & kG) * a + 0x008000u;
  for (int yy = area.y; yy < area.y + area.h; ++yy) {
    uint32_t* __restrict d = dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x;
    for (int i = 0; i < area.w; ++i) {
      uint32_t q = d[i];
      uint32_t rb = (q & kRB) * ia + crb;
      rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
      uint32_t g = (q & kG) * ia + cg;
      g = ((g + ((g >> 8) & kG)) >> 8) & kG;
      d[i] = 0xFF000000u | rb | g;
    }
  }
}

namespace {
struct Tap {
  int i0, i1;
  uint32_t f;  // weight of i1, 0..256
};
// Source sample positions of each output column (or row), 8 bits of fraction.
void Taps(int srcSize, int outSize, std::vector<Tap>& taps) {
  taps.resize(static_cast<size_t>(outSize));
  for (int o = 0; o < outSize; ++o) {
    int64_t pos = ((2 * static_cast<int64_t>(o) + 1) * srcSize * 256) / (2 * static_cast<int64_t>(outSize)) - 128;
    if (pos < 0) pos = 0;
    int i0 = static_cast<int>(pos >> 8);
    uint32_t f = static_cast<uint32_t>(pos & 0xFF);
    if (i0 >= srcSize - 1) { i0 = srcSize - 1; f = 0; }
    taps[static_cast<size_t>(o)] = {i0, std::min(i0 + 1, srcSize - 1), f};
  }
}
// a and b mixed by f / 256 in each of the four channels.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((a & kRB) * g + (b & kRB) * f + 0x800080u) >> 8) & kRB;
  uint32_t ag = ((((a >> 8) & kRB) * g + ((b >> 8) & kRB) * f + 0x800080u) >> 8) & kRB;
  return rb | (ag << 8);
}
}  // namespace

void Blitter::Resample(ConstPixelSpan src, PixelSpan out) {
  if (!src.pixels || !out.pixels || src.width <= 0 || src.height <= 0) return;
  thread_local std::vector<Tap> cols, rows;
  Taps(src.width, out.width, cols);
  Taps(src.height, out.height, rows);
  for (int y = 0; y < out.height; ++y) {
    const Tap& ty = rows[static_cast<size_t>(y)];
    const uint32_t* r0 = src.pixels + static_cast<std::ptrdiff_t>(ty.i0) * src.stride;
    const uint32_t* r1 = src.pixels + static_cast<std::ptrdiff_t>(ty.i1) * src.stride;
    uint32_t* d = out.pixels + static_cast<std::ptrdiff_t>(y) * out.stride;
    for (int x = 0; x < out.width; ++x) {
      const Tap& tx = cols[static_cast<size_t>(x)];
      d[x] = Mix(Mix(r0[tx.i0], r0[tx.i1], tx.f), Mix(r1[tx.i0], r1[tx.i1], tx.f), ty.f);
    }
  }
}

}  // namespace eng

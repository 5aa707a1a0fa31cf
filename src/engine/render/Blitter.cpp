#include "engine/render/Blitter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr uint32_t kRB = 0xFF00FFu;

// v / 255 rounded, exact for v up to 255 * 255.
inline uint32_t Div255(uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// Two pixels at a time in 16-bit lanes (B, G, R, A each): every step of the blend fits in 16
// bits, so one plain vector loop does tint, alpha and "over" exactly as the scalar formula.
typedef uint8_t Bytes8 __attribute__((vector_size(8)));
typedef uint16_t Lanes8 __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "pixel bytes are read as B, G, R, A");

inline Lanes8 Div255(Lanes8 v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

inline uint32_t OverScalar(uint32_t p, uint32_t q, uint32_t tint) {
  uint32_t a = Div255((p >> 24) * (tint >> 24));
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    uint32_t c = Div255(((p >> shift) & 0xFF) * ((tint >> shift) & 0xFF));
    out |= Div255(c * a + ((q >> shift) & 0xFF) * (255 - a)) << shift;
  }
  return out;
}

inline Lanes8 Spread(uint32_t argb) {
  Bytes8 b;
  std::memcpy(&b, &argb, 4);
  std::memcpy(reinterpret_cast<char*>(&b) + 4, &argb, 4);
  return __builtin_convertvector(b, Lanes8);
}

// n source pixels tinted and blended over n target pixels; with oneColour, *s is the colour
// of every pixel (a fill). Pairs of clear or opaque pixels, most of an image, skip the blend.
template <bool Tinted>
void BlendRow(const uint32_t* __restrict s, uint32_t* __restrict d, int n, uint32_t tint, bool oneColour) {
  const Lanes8 t = Spread(tint);
  const Bytes8 opaque = {0, 0, 0, 255, 0, 0, 0, 255};
  const Lanes8 sc = oneColour ? Div255(Spread(*s) * t) : Lanes8{};
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    Lanes8 c = sc;
    if (!oneColour) {
      Bytes8 sb;
      std::memcpy(&sb, s + i, 8);
      c = __builtin_convertvector(sb, Lanes8);
      if constexpr (Tinted) c = Div255(c * t);
    }
    const uint32_t a0 = c[3], a1 = c[7];
    if ((a0 | a1) == 0) continue;
    Bytes8 out;
    if ((a0 & a1) == 255) {
      out = __builtin_convertvector(c, Bytes8);
    } else {
      Lanes8 a = __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7);
      Bytes8 db;
      std::memcpy(&db, d + i, 8);
      Lanes8 q = __builtin_convertvector(db, Lanes8);
      out = __builtin_convertvector(Div255(c * a + q * (255 - a)), Bytes8) | opaque;
    }
    std::memcpy(d + i, &out, 8);
  }
  for (; i < n; ++i) d[i] = OverScalar(oneColour ? *s : s[i], d[i], tint);
}

void BlendRow(const uint32_t* s, uint32_t* d, int n, uint32_t tint, bool oneColour) {
  if (tint == 0xFFFFFFFFu) BlendRow<false>(s, d, n, tint, oneColour);
  else BlendRow<true>(s, d, n, tint, oneColour);
}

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
  for (int yy = area.y; yy < area.y + area.h; ++yy) {
    const uint32_t* s = src.pixels + static_cast<std::ptrdiff_t>(yy - y) * src.stride + (area.x - x);
    uint32_t* d = dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x;
    BlendRow(s, d, area.w, tint, false);
  }
}

void Blitter::Copy(PixelSpan dst, PixelRect clip, ConstPixelSpan src, int x, int y) {
  if (!src.pixels) return;
  PixelRect area = PixelRect::Intersect(PixelRect::Intersect(clip, {0, 0, dst.width, dst.height}),
                                        {x, y, src.width, src.height});
  for (int yy = area.y; yy < area.y + area.h; ++yy)
    std::memcpy(dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x,
                src.pixels + static_cast<std::ptrdiff_t>(yy - y) * src.stride + (area.x - x),
                static_cast<size_t>(area.w) * sizeof(uint32_t));
}

uint32_t Blitter::Tinted(uint32_t argb, uint32_t tint) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8) out |= Div255(((argb >> shift) & 0xFF) * ((tint >> shift) & 0xFF)) << shift;
  return out;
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
  for (int yy = area.y; yy < area.y + area.h; ++yy)
    BlendRow(&argb, dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x, area.w, 0xFFFFFFFFu, true);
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

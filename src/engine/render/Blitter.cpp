/*
 * Draws and scales 32-bit pixels in memory, with alpha in the top byte and strides counted in
 * pixels. Blend, Copy and Fill first cut their area to the clip, the target and the source or
 * rectangle, then work row by row. Blending uses integer vector code with a scalar path for
 * leftover pixels, and both must round alike. Scaling turns output positions into pairs of source
 * samples through TapAt, which Resample, ResampleRegion and ResampledRange share so that their
 * results agree.
 */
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
  // Adding 128 rounds to nearest: 127 gives 0 and 128 gives 1. The second shift corrects for
  // dividing by 256, so 65025 gives exactly 255.
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// Two pixels at a time in 16-bit lanes (B, G, R, A each), the width every x86-64 vector unit
// has: every step of the blend fits in 16 bits, so one plain vector loop does tint, alpha and
// "over" exactly as the scalar formula.
typedef uint8_t Bytes8 __attribute__((vector_size(8)));
typedef uint16_t Lanes8 __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "pixel bytes are read as B, G, R, A");

inline Lanes8 Div255(Lanes8 v) {
  // The largest input, 65025, reaches 65407 inside the formula, which still fits a 16-bit lane.
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// Puts p, multiplied by tint, over q and returns an opaque pixel. With a white tint, 0x80FF0000
// over black has alpha 128 and gives 0xFF800000.
inline uint32_t OverScalar(uint32_t p, uint32_t q, uint32_t tint) {
  uint32_t a = Div255((p >> 24) * (tint >> 24));
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    uint32_t c = Div255(((p >> shift) & 0xFF) * ((tint >> shift) & 0xFF));
    out |= Div255(c * a + ((q >> shift) & 0xFF) * (255 - a)) << shift;
  }
  return out;
}

inline Lanes8 Load2(const uint32_t* p) {
  Bytes8 b;
  // memcpy allows a read at any pixel address, with no need for 8-byte alignment.
  std::memcpy(&b, p, sizeof b);
  return __builtin_convertvector(b, Lanes8);
}

inline void Store2(uint32_t* p, Lanes8 v) {
  Bytes8 b = __builtin_convertvector(v, Bytes8);
  std::memcpy(p, &b, sizeof b);
}

inline Lanes8 Spread(uint32_t argb) {
  uint32_t two[2] = {argb, argb};
  return Load2(two);
}

constexpr Lanes8 kOpaque = {0, 0, 0, 255, 0, 0, 0, 255};

// Lanes 3 and 7 hold the two alphas; each is copied across its own pixel's four lanes.
inline Lanes8 AlphaOf(Lanes8 c) { return __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7); }

// Two tinted source pixels over two target pixels.
template <bool Tinted>
inline void Over2(const uint32_t* s, uint32_t* d, Lanes8 t) {
  Lanes8 c = Load2(s);
  if constexpr (Tinted) c = Div255(c * t);
  const Lanes8 a = AlphaOf(c);
  // The two weights add up to 255, so the sum never exceeds 65025 and fits its lane. OR with
  // kOpaque then sets the target's alpha to 255.
  Store2(d, Div255(c * a + Load2(d) * (255 - a)) | kOpaque);
}

// n source pixels tinted and blended over n target pixels. Runs of four clear pixels are
// skipped and runs of four opaque ones stored without the blend: most of an image is either.
template <bool Tinted>
void BlendRow(const uint32_t* __restrict s, uint32_t* __restrict d, int n, uint32_t tint) {
  const Lanes8 t = Spread(tint);
  // A tint's alpha below 255 leaves no pixel opaque.
  const uint32_t opaqueTest = (tint >> 24) == 255 ? 0xFF000000u : 0u;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    // OR of the four has zero alpha only if all are clear; AND, below, has alpha 255 only if all
    // are opaque.
    const uint32_t any = s[i] | s[i + 1] | s[i + 2] | s[i + 3];
    if ((any >> 24) == 0) continue;
    const uint32_t all = s[i] & s[i + 1] & s[i + 2] & s[i + 3] & opaqueTest;
    if ((all >> 24) == 255) {
      if constexpr (Tinted) {
        Store2(d + i, Div255(Load2(s + i) * t));
        Store2(d + i + 2, Div255(Load2(s + i + 2) * t));
      } else {
        std::memcpy(d + i, s + i, 16);
      }
      continue;
    }
    Over2<Tinted>(s + i, d + i, t);
    Over2<Tinted>(s + i + 2, d + i + 2, t);
  }
  // Up to three pixels remain, and the scalar formula gives them the same result as the vector
  // loop.
  for (; i < n; ++i) d[i] = OverScalar(s[i], d[i], tint);
}

void BlendRow(const uint32_t* s, uint32_t* d, int n, uint32_t tint) {
  // Multiplying by 255 and dividing by 255 changes nothing, so a white tint can skip that step.
  // The rows must not overlap, as both versions declare them restrict.
  if (tint == 0xFFFFFFFFu) BlendRow<false>(s, d, n, tint);
  else BlendRow<true>(s, d, n, tint);
}

// One part-transparent colour over n target pixels: the colour's share is worked out once.
void FillRow(uint32_t argb, uint32_t* __restrict d, int n) {
  const Lanes8 c = Spread(argb);
  const Lanes8 a = AlphaOf(c);
  // The products in the alpha lanes have no use, because kOpaque overwrites them in the result.
  const Lanes8 share = c * a, keep = 255 - a;
  int i = 0;
  for (; i + 2 <= n; i += 2) Store2(d + i, Div255(share + Load2(d + i) * keep) | kOpaque);
  for (; i < n; ++i) d[i] = OverScalar(argb, d[i], 0xFFFFFFFFu);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // {0, 0, 10, 10} and {8, 4, 10, 10} give {8, 4, 2, 6}. Rectangles that do not meet get a width
  // or height of 0, never a negative one.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Blitter::Blend(PixelSpan dst, PixelRect clip, ConstPixelSpan src, int x, int y, uint32_t tint) {
  if ((tint >> 24) == 0 || !src.pixels) return;
  PixelRect area =
      PixelRect::Intersect(PixelRect::Intersect(clip, {0, 0, dst.width, dst.height}), {x, y, src.width, src.height});
  if (area.empty()) return;
  for (int yy = area.y; yy < area.y + area.h; ++yy) {
    // Drawing at x = -3 starts the area at 0, so the first three source columns are skipped.
    // Widening before the multiplication keeps large offsets from overflowing int.
    const uint32_t* s = src.pixels + static_cast<std::ptrdiff_t>(yy - y) * src.stride + (area.x - x);
    uint32_t* d = dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x;
    BlendRow(s, d, area.w, tint);
  }
}

// Replaces target pixels, alpha included, without blending. Source and target memory must not
// overlap, because memcpy does the work.
void Blitter::Copy(PixelSpan dst, PixelRect clip, ConstPixelSpan src, int x, int y) {
  if (!src.pixels) return;
  PixelRect area =
      PixelRect::Intersect(PixelRect::Intersect(clip, {0, 0, dst.width, dst.height}), {x, y, src.width, src.height});
  for (int yy = area.y; yy < area.y + area.h; ++yy)
    std::memcpy(dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x,
                src.pixels + static_cast<std::ptrdiff_t>(yy - y) * src.stride + (area.x - x),
                static_cast<size_t>(area.w) * sizeof(uint32_t));
}

uint32_t Blitter::Tinted(uint32_t argb, uint32_t tint) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8)
    out |= Div255(((argb >> shift) & 0xFF) * ((tint >> shift) & 0xFF)) << shift;
  return out;
}

void Blitter::Fill(PixelSpan dst, PixelRect clip, PixelRect r, uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0) return;
  PixelRect area = PixelRect::Intersect(PixelRect::Intersect(clip, {0, 0, dst.width, dst.height}), r);
  if (area.empty()) return;
  // An opaque colour hides the target completely, so it is stored without reading what was there.
  if (a == 255) {
    for (int yy = area.y; yy < area.y + area.h; ++yy)
      std::fill_n(dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x, area.w, argb);
    return;
  }
  for (int yy = area.y; yy < area.y + area.h; ++yy)
    FillRow(argb, dst.pixels + static_cast<std::ptrdiff_t>(yy) * dst.stride + area.x, area.w);
}

namespace {
struct Tap {
  int i0, i1;
  uint32_t f;  // weight of i1, 0..256
};
// Source sample positions of each output column (or row), 8 bits of fraction.
Tap TapAt(int o, int srcSize, int outSize) {
  // Maps the centre of output pixel o to source space, (o + 0.5) * srcSize / outSize - 0.5, in
  // units of 1/256. Going from 2 to 4 pixels, o = 1 gives 64: a quarter of the way from sample 0
  // to sample 1.
  int64_t pos = ((2 * static_cast<int64_t>(o) + 1) * srcSize * 256) / (2 * static_cast<int64_t>(outSize)) - 128;
  if (pos < 0) pos = 0;
  int i0 = static_cast<int>(pos >> 8);
  uint32_t f = static_cast<uint32_t>(pos & 0xFF);
  // Past the last sample centre there is no right neighbour, so the edge sample is used alone.
  if (i0 >= srcSize - 1) {
    i0 = srcSize - 1;
    f = 0;
  }
  return {i0, std::min(i0 + 1, srcSize - 1), f};
}
void Taps(int srcSize, int outSize, std::vector<Tap>& taps) {
  taps.resize(static_cast<size_t>(outSize));
  for (int o = 0; o < outSize; ++o) taps[static_cast<size_t>(o)] = TapAt(o, srcSize, outSize);
}
// a and b mixed by f / 256 in each of the four channels.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t g = 256 - f;
  // Handles two channels in one multiplication. Each sum is at most 255 * 256 + 128 = 65408, so
  // nothing carries into the neighbouring channel.
  uint32_t rb = (((a & kRB) * g + (b & kRB) * f + 0x800080u) >> 8) & kRB;
  uint32_t ag = ((((a >> 8) & kRB) * g + ((b >> 8) & kRB) * f + 0x800080u) >> 8) & kRB;
  return rb | (ag << 8);
}
}  // namespace

void Blitter::Resample(ConstPixelSpan src, PixelSpan out) {
  if (!src.pixels || !out.pixels || src.width <= 0 || src.height <= 0) return;
  // Kept per thread, so repeated calls reuse the memory.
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
      // Mixes across the upper and lower source rows first, then between the two results.
      d[x] = Mix(Mix(r0[tx.i0], r0[tx.i1], tx.f), Mix(r1[tx.i0], r1[tx.i1], tx.f), ty.f);
    }
  }
}

// Scales as if to the full outW by outH but computes only the region, so separately made regions
// join without a seam. The row passed to emit is reused for the next one, so emit must copy what
// it wants to keep, and it must not call this method again on the same thread.
void Blitter::ResampleRegion(ConstPixelSpan src, int outW, int outH, PixelRect region,
                             const std::function<void(int y, const uint32_t* row)>& emit) {
  region = PixelRect::Intersect(region, {0, 0, outW, outH});
  if (!src.pixels || src.width <= 0 || src.height <= 0 || region.empty()) return;
  thread_local std::vector<Tap> cols;
  thread_local std::vector<uint32_t> row;
  cols.resize(static_cast<size_t>(region.w));
  row.resize(static_cast<size_t>(region.w));
  for (int x = 0; x < region.w; ++x) cols[static_cast<size_t>(x)] = TapAt(region.x + x, src.width, outW);
  for (int y = region.y; y < region.y + region.h; ++y) {
    const Tap ty = TapAt(y, src.height, outH);
    const uint32_t* r0 = src.pixels + static_cast<std::ptrdiff_t>(ty.i0) * src.stride;
    const uint32_t* r1 = src.pixels + static_cast<std::ptrdiff_t>(ty.i1) * src.stride;
    for (int x = 0; x < region.w; ++x) {
      const Tap& tx = cols[static_cast<size_t>(x)];
      row[static_cast<size_t>(x)] = Mix(Mix(r0[tx.i0], r0[tx.i1], tx.f), Mix(r1[tx.i0], r1[tx.i1], tx.f), ty.f);
    }
    emit(y, row.data());
  }
}

PixelRect Blitter::OpaqueCore(ConstPixelSpan src) {
  PixelRect best;
  if (!src.pixels || src.width <= 0 || src.height <= 0) return best;
  // Largest rectangle under the histogram of opaque run heights, row by row.
  std::vector<int> height(static_cast<size_t>(src.width) + 1, 0);
  std::vector<int> stack;
  int64_t bestArea = 0;
  for (int y = 0; y < src.height; ++y) {
    const uint32_t* row = src.pixels + static_cast<std::ptrdiff_t>(y) * src.stride;
    for (int x = 0; x < src.width; ++x) {
      int& h = height[static_cast<size_t>(x)];
      h = (row[x] >> 24) == 255 ? h + 1 : 0;
    }
    stack.clear();
    for (int x = 0; x <= src.width; ++x) {
      const int h = height[static_cast<size_t>(x)];
      // The stack holds columns of rising height. A bar is measured once a column no higher
      // arrives: heights 2, 3, 1 give 3 * 1 for the 3, then 2 * 2 = 4 for the 2, which wins.
      while (!stack.empty() && height[static_cast<size_t>(stack.back())] >= h) {
        const int top = height[static_cast<size_t>(stack.back())];
        stack.pop_back();
        // The bar reaches left to just after the nearest lower column still on the stack.
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const int64_t area = static_cast<int64_t>(top) * (x - left);
        // A strict comparison keeps the first rectangle found when areas are equal.
        if (area > bestArea) {
          bestArea = area;
          best = {left, y - top + 1, x - left, top};
        }
      }
      stack.push_back(x);
    }
  }
  return best;
}

// Finds the output range [o0, o1) whose samples both lie in source columns c0 up to but not
// including c1. Scaling 4 to 8 with c0 = 1 and c1 = 3 gives 3 and 5. If none fit, o0 equals o1.
void Blitter::ResampledRange(int c0, int c1, int srcSize, int outSize, int& o0, int& o1) {
  o0 = o1 = 0;
  if (srcSize <= 0 || outSize <= 0 || c0 >= c1) return;
  thread_local std::vector<Tap> taps;
  Taps(srcSize, outSize, taps);
  auto inside = [&](const Tap& t) { return t.i0 >= c0 && t.i1 < c1; };
  while (o0 < outSize && !inside(taps[static_cast<size_t>(o0)])) ++o0;
  // Sample positions never step backwards, so the matching outputs form one run and the first miss
  // ends it.
  o1 = o0;
  while (o1 < outSize && inside(taps[static_cast<size_t>(o1)])) ++o1;
}

}  // namespace eng

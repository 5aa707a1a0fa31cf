#pragma once
// Straight-alpha drawing into an opaque 32-bit target (xRGB, top row first): images tinted
// in colour and alpha, blended fills, and the bilinear resampling of images drawn at another
// size. The headless renderer draws every image and fill through it: SDL's generic blitter
// costs several times more per pixel once a colour or alpha modulation is on.
#include <cstdint>
#include <functional>

namespace eng {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // top-left origin
  bool empty() const { return w <= 0 || h <= 0; }
  bool Contains(const PixelRect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
};

// 32-bit pixels; stride in pixels.
struct PixelSpan {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};
struct ConstPixelSpan {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};

class Blitter {
 public:
  // Blends src (ARGB, straight alpha) 1:1 with its top left at (x, y), inside clip. Each
  // source channel is first multiplied by the matching channel of tint (ARGB).
  static void Blend(PixelSpan dst, PixelRect clip, ConstPixelSpan src, int x, int y, uint32_t tint);
  // Copies src 1:1 with its top left at (x, y), inside clip: Blend of an opaque source with a
  // white tint, without the arithmetic.
  static void Copy(PixelSpan dst, PixelRect clip, ConstPixelSpan src, int x, int y);
  // argb with each channel multiplied by tint's, as Blend tints a source pixel.
  static uint32_t Tinted(uint32_t argb, uint32_t tint);
  // Fills r with argb blended over the target, inside clip.
  static void Fill(PixelSpan dst, PixelRect clip, PixelRect r, uint32_t argb);
  // Bilinear resampling of src into out, sample centres on pixel centres and edges clamped;
  // channels are interpolated as stored (straight alpha).
  static void Resample(ConstPixelSpan src, PixelSpan out);
  // The rows of region (in an outW x outH resample of src) exactly as Resample makes them,
  // one at a time: emit gets each row's y and its region.w pixels. Nothing the size of the
  // whole is made.
  static void ResampleRegion(ConstPixelSpan src, int outW, int outH, PixelRect region,
                             const std::function<void(int y, const uint32_t* row)>& emit);
  // The largest rectangle of fully opaque pixels of src (empty when none).
  static PixelRect OpaqueCore(ConstPixelSpan src);
  // The output columns [o0, o1) of a resample from srcSize to outSize whose every tap lies in
  // the source columns [c0, c1): with rows alike, where an opaque part stays opaque.
  static void ResampledRange(int c0, int c1, int srcSize, int outSize, int& o0, int& o1);
};

}  // namespace eng

/*
 * Renders a mesh of textured quads into a texture of its own and keeps it in a cache under a hash
 * of its shape. Bake looks the hash up first, may tell the caller to draw piece by piece instead,
 * and otherwise resamples each quad into a new surface. Pieces supplies the whole-pixel source and
 * target rectangles for this. Vertex colours take no part in either the hash or the pixels.
 */
#include "engine/ui/MeshBakery.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/render/Blitter.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// The running hash is shifted into each step, so the same values in another order give another
// key.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}
// Takes the float's exact bits, widened to 64 so that Bake can shift them into the upper half of a
// word.
uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
}  // namespace

// Expects four vertices per quad, with the lower corner first and the opposite one third.
// Positions are taken relative to the mesh's lowest corner, so moving a mesh changes nothing.
void MeshBakery::Pieces(const VertexHelper& vh, const Texture& texture, float sx, float sy, std::vector<Piece>& out) {
  out.clear();
  const auto& v = vh.vertices();
  if (v.empty()) return;
  float x0 = v[0].position.x, y0 = v[0].position.y;
  for (auto& p : v) {
    x0 = std::min(x0, p.position.x);
    y0 = std::min(y0, p.position.y);
  }
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    float qx0 = (v[i].position.x - x0) * sx, qy0 = (v[i].position.y - y0) * sy;
    float qx1 = (v[i + 2].position.x - x0) * sx, qy1 = (v[i + 2].position.y - y0) * sy;
    // Edges are rounded rather than sizes, so quads that share an edge at 10.4 both meet at pixel
    // 10, without a gap or overlap.
    int dx0 = static_cast<int>(std::lround(qx0)), dx1 = static_cast<int>(std::lround(qx1));
    int dy0 = static_cast<int>(std::lround(qy0)), dy1 = static_cast<int>(std::lround(qy1));
    if (dx1 <= dx0 || dy1 <= dy0) continue;
    float u0 = v[i].uv.x, v0 = v[i].uv.y, u1 = v[i + 2].uv.x, v1 = v[i + 2].uv.y;
    Piece p{static_cast<int>(std::lround(u0 * tw)),
            static_cast<int>(std::lround((1 - v1) * th)),
            static_cast<int>(std::lround((u1 - u0) * tw)),
            static_cast<int>(std::lround((v1 - v0) * th)),
            dx0,
            dy0,
            dx1 - dx0,
            dy1 - dy0};
    if (p.srcW > 0 && p.srcH > 0) out.push_back(p);
  }
}

// A null result has two meanings: with piecewise set to true the caller should draw the pieces
// itself, otherwise there is nothing to bake or a surface was not available.
std::shared_ptr<Texture> MeshBakery::Bake(const VertexHelper& vh, Texture* texture, float sx, float sy, int w, int h,
                                          bool* piecewise) {
  if (piecewise) *piecewise = false;
  if (!texture || !texture->valid() || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  const auto& v = vh.vertices();
  if (v.empty()) return nullptr;
  float x0 = v[0].position.x, y0 = v[0].position.y;
  for (auto& p : v) {
    x0 = std::min(x0, p.position.x);
    y0 = std::min(y0, p.position.y);
  }
  uint64_t key = Mix(texture->serial(), static_cast<uint64_t>(w) << 32 | static_cast<uint64_t>(h));
  for (auto& p : v) {
    key = Mix(key, Bits((p.position.x - x0) * sx) << 32 | Bits((p.position.y - y0) * sy));
    key = Mix(key, Bits(p.uv.x) << 32 | Bits(p.uv.y));
  }
  if (auto kept = m_cache.Find(key)) return kept;

  // Sampled before surface() is called and handed to both ForOneFrame and CopyMade, so both judge
  // by the same value.
  const int64_t readBefore = texture->lastRead();
  if (piecewise && m_cache.ForOneFrame(key, readBefore)) {
    *piecewise = true;
    return nullptr;
  }
  SDL_Surface* src = texture->surface();
  if (!src) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Pixels that no piece covers stay fully transparent.
  SDL_FillRect(out, nullptr, 0);
  // Each piece resampled as the renderer resamples an image, so a mesh drawn piece by piece
  // (while a tween scales it) looks the same as its bake.
  thread_local std::vector<Piece> pieces;
  // The buffer is reused between bakes on a thread; Pieces clears it first.
  Pieces(vh, *texture, sx, sy, pieces);
  const int srcStride = src->pitch / 4, outStride = out->pitch / 4;
  auto* outPixels = static_cast<uint32_t*>(out->pixels);
  for (const Piece& p : pieces) {
    const PixelRect inSource = PixelRect::Intersect({p.srcX, p.srcY, p.srcW, p.srcH}, {0, 0, src->w, src->h});
    if (inSource.w != p.srcW || inSource.h != p.srcH) continue;  // uv outside the image
    const ConstPixelSpan from{
        static_cast<const uint32_t*>(src->pixels) + static_cast<std::ptrdiff_t>(p.srcY) * srcStride + p.srcX, p.srcW,
        p.srcH, srcStride};
    // In a surface 100 high, a piece at y 10 and 30 high starts at row 60.
    const int top = h - p.y - p.h;  // surfaces run top down
    // Rounding can push a piece past the surface, so just the part inside is produced, while the
    // scale still comes from the whole piece.
    const PixelRect inside = PixelRect::Intersect({p.x, top, p.w, p.h}, {0, 0, w, h});
    Blitter::ResampleRegion(from, p.w, p.h, {inside.x - p.x, inside.y - top, inside.w, inside.h},
                            [&](int y, const uint32_t* row) {
                              std::memcpy(outPixels + static_cast<std::ptrdiff_t>(top + y) * outStride + inside.x, row,
                                          static_cast<size_t>(inside.w) * 4);
                            });
  }
  const bool keep = texture->CopyMade(readBefore);
  auto baked = std::make_shared<Texture>(out);
  baked->name = "baked";
  baked->SetOwner(MemoryOwner::MeshBakes);
  // With piecewise, a size being scaled is baked only once it was asked for before.
  if (keep || piecewise || m_cache.SeenBefore(key)) m_cache.Insert(key, baked);
  // A bake that was not put in the cache lives as long as the caller holds it.
  return baked;
}

}  // namespace eng

#pragma once
// Textured rectangle meshes (a sliced image's nine pieces, a scaled sprite) composited once
// into a texture of their size in screen pixels, so each draw is one unscaled blit. The
// software renderer spends most of a frame on scaled blits otherwise. Owned by the UI pass,
// so the textures die with the app, before its renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/TextureLru.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

class MeshBakery {
 public:
  // One quad of a mesh: its region of the texture (pixels, top-left origin) and where it
  // lands in the mesh's w x h pixels (origin at the bottom left), rounded as a bake places it.
  struct Piece {
    int srcX, srcY, srcW, srcH;
    int x, y, w, h;
  };
  // The mesh's quads, scaled by sx, sy, that cover any pixel, in order.
  static void Pieces(const VertexHelper& vh, const Texture& texture, float sx, float sy, std::vector<Piece>& out);

  // The mesh (quads only, local space scaled by sx, sy into pixels of size w x h) baked
  // from texture; null when it cannot be baked, or, with piecewise set, when a bake would
  // serve one frame only: the texture was read in the frame before (a tween is scaling the
  // mesh) and this size is new. Drawing such a mesh piece by piece lets each piece's copy go
  // as soon as it is drawn, instead of holding a bake per mesh until the frame is drawn.
  std::shared_ptr<Texture> Bake(const VertexHelper& vh, Texture* texture, float sx, float sy, int w, int h,
                                bool* piecewise = nullptr);
  size_t size() const { return m_cache.size(); }
  int64_t bytes() const { return m_cache.bytes(); }

  // Room for the baked images of one busy screen at the default window size; an image that
  // a tween scales makes a new size every frame, and those go first.
  static constexpr int64_t kBudgetBytes = 8ll << 20;

 private:
  TextureLru<uint64_t> m_cache{kBudgetBytes};
};

}  // namespace eng

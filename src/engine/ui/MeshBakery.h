#pragma once
// Textured rectangle meshes (a sliced image's nine pieces, a scaled sprite) composited once
// into a texture of their size in screen pixels, so each draw is one unscaled blit. The
// software renderer spends most of a frame on scaled blits otherwise. Owned by the UI pass,
// so the textures die with the app, before its renderer.
#include <cstdint>
#include <memory>

#include "engine/render/TextureLru.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

class MeshBakery {
 public:
  // The mesh (quads only, local space scaled by sx, sy into pixels of size w x h) baked
  // from texture; null when it cannot be baked.
  std::shared_ptr<Texture> Bake(const VertexHelper& vh, Texture* texture, float sx, float sy, int w, int h);
  size_t size() const { return m_cache.size(); }
  int64_t bytes() const { return m_cache.bytes(); }

  // Room for the baked images of one busy screen at the default window size; an image that
  // a tween scales makes a new size every frame, and those go first.
  static constexpr int64_t kBudgetBytes = 8ll << 20;

 private:
  TextureLru<uint64_t> m_cache{kBudgetBytes};
};

}  // namespace eng

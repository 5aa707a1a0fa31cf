#pragma once
// The texture rectangle (0..1, origin bottom left) of a sprite's whole area; all zero
// without a sprite.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Game::Framework {

struct OuterUv {
  float uMin = 0, vMin = 0, uMax = 0, vMax = 0;

  static OuterUv Of(const std::shared_ptr<eng::Sprite>& s) {
    OuterUv o;
    if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return o;
    float w = static_cast<float>(s->texture->width()), h = static_cast<float>(s->texture->height());
    o.uMin = s->rect.x / w;
    o.uMax = (s->rect.x + s->rect.width) / w;
    o.vMin = 1 - (s->rect.y + s->rect.height) / h;
    o.vMax = 1 - s->rect.y / h;
    return o;
  }
  // p + (q - p) f with f clamped to 0..1.
  static float Lerp(float p, float q, float f) { return p + (q - p) * (f < 0 ? 0 : f > 1 ? 1 : f); }
};

}  // namespace Game::Framework

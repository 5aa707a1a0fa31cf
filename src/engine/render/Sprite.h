#pragma once
// A region of a texture with a pivot, a size in world units (pixelsPerUnit) and 9-slice
// borders (left, bottom, right, top, in pixels).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  std::shared_ptr<Texture> texture;
  Rect rect;                  // pixels in the texture, origin at the texture's top left
  Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom left
  float pixelsPerUnit = 100;
  SpriteBorder border;
  std::string name;

  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> tex, std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    if (tex) s->rect = Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    s->texture = std::move(tex);
    s->name = std::move(name);
    return s;
  }
  Vector2 size() const { return {rect.width, rect.height}; }
  Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace eng

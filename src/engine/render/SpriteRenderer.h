#pragma once
// Draws a sprite at its object's transform, tinted by color.
#include <memory>

#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldList.h"

namespace eng {

class SpriteRenderer : public Renderer2D {
  ENG_COMPONENT(SpriteRenderer)

 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderContext& ctx) override;

  // pixelsPerUnit (after sprite) sizes the sprite in world units for this renderer only.
  static void DescribeFields(FieldList<SpriteRenderer>& f);
};

}  // namespace eng

#pragma once
// Draws a sprite at its object's transform, tinted by color.
#include <memory>

#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace eng {

template <class T>
class FieldList;

class SpriteRenderer : public Renderer2D {
  ENG_COMPONENT(SpriteRenderer)

 public:
  static void DescribeFields(FieldList<SpriteRenderer>& f);
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderContext& ctx) override;
};

}  // namespace eng

/*
 * Places a region of a texture in the world. The sprite's pivot and world size give a rectangle in
 * local units, the object's transform and the camera matrix carry its corners to screen pixels,
 * and the renderer draws the tinted quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::DescribeFields(FieldList<SpriteRenderer>& f) {
  f.Inherit<Renderer2D>();
  f.Add("sprite", &SpriteRenderer::sprite);
  f.Add("color", &SpriteRenderer::color);
  f.Add("flipX", &SpriteRenderer::flipX);
  f.Add("flipY", &SpriteRenderer::flipY);
  f.Custom("pixelsPerUnit", [](SpriteRenderer& r, std::string_view s, FieldContext&, std::string& err) {
    float ppu = 0;
    // Zero and negative values are refused because worldSize() divides by this number.
    if (!FieldParse::ParseFloat(s, ppu) || ppu <= 0) {
      err = "cannot read '" + std::string(s) + "'";
      return false;
    }
    if (!r.sprite) {
      err = "pixelsPerUnit needs a sprite first";
      return false;
    }
    // Sprites are shared by address: this renderer gets its own copy.
    r.sprite = std::make_shared<Sprite>(*r.sprite);
    r.sprite->pixelsPerUnit = ppu;
    return true;
  });
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite || !sprite->texture) return;
  Vector2 size = sprite->worldSize();
  float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
  float x1 = x0 + size.x, y1 = y0 + size.y;
  // Swapping edges mirrors the image inside the same rectangle, since corner order decides which
  // side of the texture lands where. With a 2 unit width and pivot.x 0.25, the edges -0.5 and 1.5
  // become 1.5 and -0.5.
  if (flipX) std::swap(x0, x1);
  if (flipY) std::swap(y0, y1);
  Matrix2D m = ctx.worldToScreen * transform().LocalToWorld();
  Vector2 corners[4] = {m.MultiplyPoint({x0, y0}), m.MultiplyPoint({x1, y0}), m.MultiplyPoint({x1, y1}),
                        m.MultiplyPoint({x0, y1})};
  ctx.renderer.DrawQuad(sprite->texture.get(), sprite->rect, corners, color);
}

}  // namespace eng

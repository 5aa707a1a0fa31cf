#pragma once
// Base of components drawn in world space through the main camera (sprites, meshes,
// particles). Drawn after the camera background, ordered by sortingOrder, then by
// hierarchy order; UI canvases draw after all of them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace eng {

class Renderer;

struct RenderContext {
  Renderer& renderer;
  Matrix2D worldToScreen;
};

class Renderer2D : public Component {
 public:
  int sortingOrder = 0;
  // Draws this component. Must not change the scene.
  virtual void Draw(RenderContext& ctx) = 0;

  static void DescribeFields(FieldList<Renderer2D>& f) { f.Add("sortingOrder", &Renderer2D::sortingOrder); }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace eng

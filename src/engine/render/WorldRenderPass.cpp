/*
 * Draws the scenes in world space: it fills the target with the main camera's background, gathers
 * renderers by walking each scene's object tree, then draws the enabled ones by rising
 * sortingOrder.
 */
#include "engine/render/WorldRenderPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
// What stands under a canvas is drawn by the canvas, in screen space.
void Collect(const GameObject& g, std::vector<Renderer2D*>& out) {
  // Returning here drops the whole subtree, not just this object.
  if (!g.activeInHierarchy() || g.GetComponent<Canvas>()) return;
  g.GetComponents(out);
  for (auto& child : g.children()) Collect(*child, out);
}
}  // namespace

void RenderWorld(Renderer& renderer) {
  App& app = App::Current();
  Camera* cam = Camera::main();
  // Without a main camera nothing is filled, but the items are still drawn.
  if (cam)
    renderer.FillRect(Rect(0, 0, static_cast<float>(renderer.width()), static_cast<float>(renderer.height())),
                      cam->backgroundColor);
  std::vector<Renderer2D*> items;
  for (auto& s : app.scenes())
    for (auto& root : s->roots()) Collect(*root, items);
  std::erase_if(items, [](Renderer2D* r) { return !r->enabled(); });
  // Stable, so equal orders keep the walk's order: a parent is drawn before its children, which
  // land on top.
  std::stable_sort(items.begin(), items.end(),
                   [](Renderer2D* a, Renderer2D* b) { return a->sortingOrder < b->sortingOrder; });
  RenderContext ctx{renderer, Camera::MainWorldToScreen()};
  for (Renderer2D* r : items) Guarded(r->TypeName(), [&] { r->Draw(ctx); });
}

}  // namespace eng

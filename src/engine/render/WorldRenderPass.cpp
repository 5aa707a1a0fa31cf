#include "engine/render/WorldRenderPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"

namespace eng {

void RenderWorld(Renderer& renderer) {
  App& app = App::Current();
  Camera* cam = Camera::main();
  if (cam) renderer.FillRect(Rect(0, 0, static_cast<float>(renderer.width()), static_cast<float>(renderer.height())), cam->backgroundColor);
  std::vector<Renderer2D*> items;
  for (auto& s : app.scenes())
    for (auto& root : s->roots()) root->GetComponentsInChildren(items, false);
  std::erase_if(items, [](Renderer2D* r) { return !r->enabled(); });
  std::stable_sort(items.begin(), items.end(), [](Renderer2D* a, Renderer2D* b) { return a->sortingOrder < b->sortingOrder; });
  RenderContext ctx{renderer, Camera::MainWorldToScreen()};
  for (Renderer2D* r : items) Guarded(r->TypeName(), [&] { r->Draw(ctx); });
}

}  // namespace eng

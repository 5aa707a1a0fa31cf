/*
 * Runs the UI through three hooks: Input lays the canvases out and then lets the EventSystem
 * process, LateUpdate lays them out again, and Render does so once more before drawing. Drawing
 * and ray casting share one recursive walk over the node trees, switched by a flag, so the depth
 * of a raycast hit follows the painting order. Canvases come and go through AddCanvas and
 * RemoveCanvas, and the sorted list of roots is built anew at each use.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UISystem::UISystem() {
  App& app = App::Current();
  app.AddHook(
      Phase::Input,
      [this] {
        // Layout comes first, so that whatever Process asks of this system meets the current
        // rectangles.
        UpdateLayout();
        App::Current().Service<EventSystem>().Process(*this);
      },
      100);
  app.AddHook(
      Phase::LateUpdate, [this] { UpdateLayout(); }, 100);
  app.AddHook(
      Phase::Render,
      [this] {
        UpdateLayout();
        if (Renderer* r = App::Current().renderer()) Draw(*r);
      },
      100);
}

UISystem& UISystem::Get() { return App::Current().Service<UISystem>(); }

void UISystem::AddCanvas(Canvas* c) {
  for (auto& h : m_canvases)
    if (h.get() == c) return;
  m_canvases.emplace_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) {
  // Handles whose canvas is gone are dropped in the same pass, so the list doesn't gather dead
  // entries.
  std::erase_if(m_canvases, [c](const Handle<Canvas>& h) { return !h || h.get() == c; });
}

namespace {

// Sibling indices from the scene root, for hierarchy order.
std::vector<int> HierarchyKey(const GameObject& g) {
  std::vector<int> key;
  // Indices are gathered from the node up to its root, then the scene's index, and the reversal
  // puts the widest level first. A node at index 1 under a root at index 2 in scene 0 gives {1, 2,
  // 0}, which becomes {0, 2, 1}; comparing such keys element by element gives hierarchy order.
  for (const GameObject* o = &g; o; o = o->parentObject()) key.push_back(o->transform().GetSiblingIndex());
  int sceneIndex = 0;
  const GameObject* root = &g;
  while (root->parentObject()) root = root->parentObject();
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (SceneManager::GetSceneAt(i) == root->scene()) sceneIndex = i;
  key.push_back(sceneIndex);
  std::reverse(key.begin(), key.end());
  return key;
}

struct Walk {
  // Plain objects under a UI node (board pieces shown in a screen) draw in screen space above
  // the node's UI children, by sorting order then hierarchy order; they take no rays.
  void DrawSprites(GameObject& g) {
    std::vector<Renderer2D*> items;
    for (auto& child : g.children())
      if (!dynamic_cast<RectTransform*>(&child->transform())) child->GetComponentsInChildren(items, false);
    std::erase_if(items, [](Renderer2D* r) { return !r->enabled(); });
    // The sort must be stable: sprites of equal sortingOrder keep the order in which the children
    // were searched.
    std::stable_sort(items.begin(), items.end(),
                     [](Renderer2D* a, Renderer2D* b) { return a->sortingOrder < b->sortingOrder; });
    RenderContext ctx{*renderer, Matrix2D{}};
    for (Renderer2D* r : items) r->Draw(ctx);
  }

  Renderer* renderer = nullptr;
  Vector2 point{};
  bool raycast = false;
  std::vector<RaycastResult>* hits = nullptr;
  // World rectangles of the enclosing masks. Ray casting has no renderer whose clip could be used,
  // so this list does the clipping there.
  std::vector<Rect> clips;
  // Runs on from one canvas to the next, because one Walk serves the whole list, so depths from
  // different canvases can be compared.
  int order = 0;
  int drawn = 0;

  bool InsideClips(Vector2 p) const {
    for (auto& c : clips)
      if (!c.Contains(p)) return false;
    return true;
  }

  void Node(GameObject& g, float alpha, bool rays) {
    if (!g.activeInHierarchy()) return;
    if (auto* cg = g.GetComponent<CanvasGroup>(); cg && cg->enabled()) {
      // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25, while a group that ignores
      // its parents starts again from its own 0.5.
      alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
      rays = cg->ignoreParentGroups ? cg->blocksRaycasts : rays && cg->blocksRaycasts;
    }
    RectMask2D* mask = g.GetComponent<RectMask2D>();
    if (mask && !mask->enabled()) mask = nullptr;
    auto* rt = dynamic_cast<RectTransform*>(&g.transform());
    bool hideGraphic = false;
    if (auto* m = dynamic_cast<Mask*>(mask)) hideGraphic = !m->showMaskGraphic;
    for (auto& c : g.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->enabled() || hideGraphic) continue;
      ++order;
      if (raycast) {
        // Alpha plays no part here, so a fully transparent graphic can still take rays.
        if (rays && graphic->raycastTarget() && InsideClips(point) && graphic->Raycast(point))
          hits->push_back({Handle<GameObject>(&g), graphic, order});
      } else if (alpha > 0.001f) {
        graphic->Draw(*renderer, alpha);
        ++drawn;
      }
    }
    // The clip starts after the node's own graphics, so a mask cuts its children but not its own
    // picture. The pop below must stay under the same condition as this push.
    if (mask && rt) {
      Rect r = rt->WorldRect();
      clips.push_back(r);
      if (!raycast) renderer->PushClip(r);
    }
    // Children may be added or removed by nothing here, but keep indices safe anyway.
    const auto& children = g.children();
    bool hasSprites = false;
    for (size_t i = 0; i < children.size(); ++i) {
      if (!dynamic_cast<RectTransform*>(&children[i]->transform())) hasSprites = true;
      else Node(*children[i], alpha, rays);
    }
    if (hasSprites && !raycast) DrawSprites(g);
    if (mask && rt) {
      clips.pop_back();
      if (!raycast) renderer->PopClip();
    }
  }
};

}  // namespace

std::vector<Canvas*> UISystem::Canvases() const {
  std::vector<std::pair<Canvas*, std::vector<int>>> list;
  for (auto& h : m_canvases) {
    Canvas* c = h.get();
    // Nested canvases are left out because the walk reaches them through their root; listing them
    // too would draw them twice.
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    list.push_back({c, HierarchyKey(c->gameObject())});
  }
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) {
    if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> out;
  for (auto& [c, k] : list) out.push_back(c);
  return out;
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 screen) const {
  std::vector<RaycastResult> hits;
  Walk w;
  w.point = screen;
  w.raycast = true;
  w.hits = &hits;
  for (Canvas* c : Canvases()) w.Node(c->gameObject(), 1.0f, true);
  // Hits were gathered in painting order, so the reversal puts the topmost first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void UISystem::UpdateLayout() {
  for (Canvas* c : Canvases()) {
    c->Refresh();
    LayoutRebuilder::Rebuild(c->gameObject());
  }
}

void UISystem::Draw(Renderer& renderer) {
  Walk w;
  w.renderer = &renderer;
  for (Canvas* c : Canvases()) w.Node(c->gameObject(), 1.0f, true);
  m_lastGraphics = w.drawn;
}

}  // namespace eng

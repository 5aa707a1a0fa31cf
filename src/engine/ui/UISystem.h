#pragma once
// The per-app UI pass: keeps the enabled canvases, lays them out, casts pointer rays into
// them and draws them after the world (render hook, order 100), canvases by sorting order
// then hierarchy order, each tree in sibling order. Made on first use (a canvas waking).
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/MeshBakery.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class Renderer;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Graphic* graphic = nullptr;
  int depth = 0;  // draw order: higher is on top
};

class UISystem : public AppService {
 public:
  UISystem();
  static UISystem& Get();

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  // Root canvases in draw order.
  std::vector<Canvas*> Canvases() const;

  // Every graphic under the screen point that takes rays, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
  // Canvases follow the screen and every layout group and size fitter is applied.
  void UpdateLayout();
  void Draw(Renderer& renderer);

  MeshBakery& bakery() { return m_bakery; }
  // Number of graphics drawn in the last Draw (benchmarks).
  int lastGraphicCount() const { return m_lastGraphics; }

 private:
  std::vector<Handle<Canvas>> m_canvases;
  int m_lastGraphics = 0;
  MeshBakery m_bakery;
};

}  // namespace eng

/*
 * Turns a transform into a point on the UI: nodes under a canvas give their own position, others
 * are projected through the main camera.
 */
#include "screens/guide/GuideTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"

namespace Game::GuideTarget {

// Starts at the node itself, so a canvas object counts as a UI node too.
bool IsUiNode(const eng::Transform& t) {
  for (const eng::Transform* p = &t; p; p = p->parent())
    if (p->gameObject().GetComponent<eng::Canvas>()) return true;
  return false;
}

eng::Vector3 UiPointOfWorld(eng::Vector3 world) {
  // Without a UI manager or camera the world point passes through unprojected, still with z set to
  // 0.
  eng::Camera* camera = Framework::UIManager::HasInstance() ? Framework::UIManager::instance()->mainCamera() : nullptr;
  eng::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  return {screen.x, screen.y, 0};
}

eng::Vector3 UiPoint(const eng::Transform& t) {
  if (!IsUiNode(t)) return UiPointOfWorld(t.position());
  // The rectangle's centre, so a control with a corner or edge pivot is still covered.
  if (auto* rt = dynamic_cast<const eng::RectTransform*>(&t))
    return rt->TransformPoint(eng::Vector3(rt->rect().center()));
  return t.position();
}

}  // namespace Game::GuideTarget

/*
 * Converts between world units and screen pixels for an orthographic view, and finds the camera
 * that defines it. Each conversion builds its matrix afresh from the camera's position, its
 * orthographicSize and the current Screen size, so a change in these needs no invalidation.
 * Screen-to-world calls go through the inverse of the same matrix.
 */
#include "engine/render/Camera.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Camera);

void Camera::DescribeFields(FieldList<Camera>& f) {
  f.Add("orthographicSize", &Camera::orthographicSize);
  f.Add("backgroundColor", &Camera::backgroundColor);
  f.Add("depth", &Camera::depth);
}

namespace {
Matrix2D ViewMatrix(Vector2 centre, float orthoSize) {
  float h = static_cast<float>(Screen::height()), w = static_cast<float>(Screen::width());
  float ppu = h / (2.0f * (orthoSize > 0 ? orthoSize : 1.0f));
  Matrix2D m;
  m.a = ppu;
  m.d = ppu;
  m.tx = w * 0.5f - centre.x * ppu;
  m.ty = h * 0.5f - centre.y * ppu;
  return m;
}
}  // namespace

// A tag or name match returns at once; otherwise the first enabled camera met under an active root
// is used.
Camera* Camera::main() {
  App* app = App::TryCurrent();
  if (!app) return nullptr;
  Camera* any = nullptr;
  for (auto& s : app->scenes()) {
    for (auto& root : s->roots()) {
      if (!root->activeInHierarchy()) continue;
      for (Camera* c : root->GetComponentsInChildren<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject().tag == "MainCamera" || c->gameObject().name() == "MainCamera") return c;
        if (!any) any = c;
      }
    }
  }
  return any;
}

Matrix2D Camera::WorldToScreenMatrix() const {
  Vector3 p = transform().position();
  return ViewMatrix({p.x, p.y}, orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 s = WorldToScreenMatrix().MultiplyPoint({world.x, world.y});
  return {s.x, s.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 w = WorldToScreenMatrix().Inverse().MultiplyPoint({screen.x, screen.y});
  return {w.x, w.y, transform().position().z};
}

Matrix2D Camera::MainWorldToScreen() {
  if (Camera* c = main()) return c->WorldToScreenMatrix();
  return ViewMatrix({0, 0}, 6.67f);
}

Vector3 Camera::MainScreenToWorld(Vector3 screen) {
  Vector2 w = MainWorldToScreen().Inverse().MultiplyPoint({screen.x, screen.y});
  return {w.x, w.y, 0};
}

}  // namespace eng

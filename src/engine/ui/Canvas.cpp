/*
 * Computes the factor between canvas units and screen pixels and puts it on the canvas node as its
 * scale. Refresh does this for a root canvas only. Enabling and disabling adds the canvas to
 * UISystem and removes it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas);

void Canvas::DescribeFields(FieldList<Canvas>& f) {
  f.Enum(
      "scaleMode", &Canvas::scaleMode,
      {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  f.Add("referenceResolution", &Canvas::referenceResolution);
  f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  f.Add("scaleFactor", &Canvas::scaleFactorOverride);
  f.Add("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
  // A reference size of zero or less cannot be divided by, so it falls back to the fixed factor,
  // or to 1.
  if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return scaleFactorOverride > 0 ? scaleFactorOverride : 1.0f;
  // For a 1500 x 1334 screen and a 750 x 1334 reference the logarithms are 1 and 0. A match of 0
  // gives factor 2, 1 gives 1, and 0.5 gives about 1.41.
  float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::CanvasSize() const {
  float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector2 Canvas::ScreenCenter() const {
  return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
}

bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject().parentObject(); g; g = g->parentObject())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Refresh() {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) return;
  // A nested canvas inherits the scale of the one above; scaling here again would apply it twice.
  if (!isRootCanvas()) {
    rt->SetDrivingCanvas(nullptr);
    return;
  }
  rt->SetDrivingCanvas(this);
  float s = scaleFactor();
  rt->SetLocalScale({s, s, 1});
}

void Canvas::OnEnable() { UISystem::Get().AddCanvas(this); }
void Canvas::OnDisable() {
  // Without a current App there is no UISystem to leave.
  if (App::TryCurrent()) UISystem::Get().RemoveCanvas(this);
}

void Canvas::OnDestroy() {
  // The transform must not keep a pointer to a destroyed canvas.
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) rt->SetDrivingCanvas(nullptr);
}

}  // namespace eng

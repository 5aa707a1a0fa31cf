#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

void Fit(GameObject& g) {
  if (!g.activeInHierarchy()) return;
  for (auto& ch : g.children()) Fit(*ch);
  for (auto& c : g.components())
    if (c->TakesPartInLayout())
      if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->enabled()) f->SetLayout();
}

void Place(GameObject& g) {
  if (!g.activeInHierarchy()) return;
  for (auto& c : g.components())
    if (c->TakesPartInLayout())
      if (auto* lg = dynamic_cast<LayoutGroup*>(c.get()); lg && lg->enabled()) lg->SetLayout();
  for (auto& ch : g.children()) Place(*ch);
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
  Fit(root);
  Place(root);
  // A group that placed a fitted child may change the child's measure; one more fit settles
  // texts whose height follows their new width.
  Fit(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect.gameObject()); }

}  // namespace eng

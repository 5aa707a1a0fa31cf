/*
 * Answers what the groups on an object and its ancestors allow, walking from the object up. Alpha
 * is multiplied along the way, while a single refusal settles the other two questions.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::DescribeFields(FieldList<CanvasGroup>& f) {
  f.Add("alpha", &CanvasGroup::alpha);
  f.Add("interactable", &CanvasGroup::interactable);
  f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  f.Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float CanvasGroup::GroupAlpha(const GameObject& g) {
  float a = 1;
  for (const GameObject* o = &g; o; o = o->parentObject()) {
    auto* cg = o->GetComponent<CanvasGroup>();
    // A disabled group is passed over whole, its ignoreParentGroups included.
    if (!cg || !cg->enabled()) continue;
    a *= cg->alpha;
    // The group's own alpha already counts; the break leaves out those above. Groups of 0.5 and
    // 0.5 give 0.25, or 0.5 if the lower one ignores its parents.
    if (cg->ignoreParentGroups) break;
  }
  return a;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parentObject()) {
    auto* cg = o->GetComponent<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    if (!cg->blocksRaycasts) return false;
    if (cg->ignoreParentGroups) break;
  }
  return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parentObject()) {
    auto* cg = o->GetComponent<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    // Tested before ignoreParentGroups, so a group that ignores its parents can still refuse.
    if (!cg->interactable) return false;
    if (cg->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace eng

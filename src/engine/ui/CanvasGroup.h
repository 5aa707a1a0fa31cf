#pragma once
// Fades a whole subtree (alpha multiplies down the tree) and can make it ignore pointers:
// with blocksRaycasts off nothing below is hit, with interactable off controls below are
// shown disabled.
#include "engine/anim/AnimatedAlpha.h"
#include "engine/core/Component.h"

namespace eng {

template <class T>
class FieldList;

class CanvasGroup : public Component, public IAnimatedAlpha {
  ENG_COMPONENT(CanvasGroup)

 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void DescribeFields(FieldList<CanvasGroup>& f);

  // An animation clip's "alpha" track fades the group.
  void SetAnimatedAlpha(float a) override { alpha = a; }

  // Product of the alphas of the enabled groups on the object and its ancestors.
  static float GroupAlpha(const GameObject& g);
  static bool AllowsRaycasts(const GameObject& g);
  static bool AllowsInteraction(const GameObject& g);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace eng

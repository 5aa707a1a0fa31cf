#pragma once
// Overrides the sizes a node reports to layout groups (values below zero are unset), or
// takes the node out of its parent's layout (ignoreLayout).
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

template <class T>
class FieldList;

class LayoutElement : public Component, public ILayoutElement {
  ENG_COMPONENT(LayoutElement)

 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement&) = default;

  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  float GetMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float GetPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
  float GetFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int layoutPriority() const override { return 1; }

  static void DescribeFields(FieldList<LayoutElement>& f);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

// Sizes of a node as layout sees them: the highest-priority set value of its layout elements.
class LayoutUtility {
 public:
  static float GetMinSize(const GameObject& g, int axis);
  static float GetPreferredSize(const GameObject& g, int axis);  // at least the min size
  static float GetFlexibleSize(const GameObject& g, int axis);
  static bool IgnoresLayout(const GameObject& g);
};

}  // namespace eng

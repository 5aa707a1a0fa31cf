#pragma once
// Base of the layout groups: places the active children of its node (those that do not
// ignore layout) inside the node's rectangle less the padding, and reports the size its
// children need. Children are anchored to the group's top-left corner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Text.h"

namespace eng {

template <class T>
class FieldList;
class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement {
 public:
  bool TakesPartInLayout() const override { return true; }
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children (called by the layout pass, parents before children).
  virtual void SetLayout() = 0;

  static void DescribeFields(FieldList<LayoutGroup>& f);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
  std::vector<RectTransform*> Children() const;
  RectTransform* Rect() const;
  // Places a child with its top-left at (x, y) from the group's top-left, of the given size.
  void SetChild(RectTransform* child, int axis, float pos, float size) const;
  float AlignmentOnAxis(int axis) const;
};

}  // namespace eng

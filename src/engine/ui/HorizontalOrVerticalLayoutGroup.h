#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup) with spacing.
// With childControlWidth/Height the group sets the children's sizes from their preferred and
// flexible sizes; with childForceExpand the spare space goes to the children's cells.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  void SetLayout() override;
  float GetMinSize(int axis) const override;
  float GetPreferredSize(int axis) const override;
  // The axis the children are laid along: true for a column.
  virtual bool isVertical() const = 0;

  static void DescribeFields(FieldList<HorizontalOrVerticalLayoutGroup>& f);

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(RectTransform* child, int axis) const;
  float Total(int axis, bool preferred) const;
  void AlongAxis(int axis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() = default;
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
  bool isVertical() const override { return false; }
  static void DescribeFields(FieldList<HorizontalLayoutGroup>& f);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() = default;
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
  bool isVertical() const override { return true; }
  static void DescribeFields(FieldList<VerticalLayoutGroup>& f);
};

}  // namespace eng

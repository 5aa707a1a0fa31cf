/*
 * Lines children up along one main axis and fits each of them separately on the cross axis.
 * ChildSizes gives a child's minimum, preferred and flexible size; Total combines these into the
 * group's own size, which a parent layout can query, and AlongAxis uses the same figures to place
 * the children. The horizontal and vertical groups share all of this and differ in what isVertical
 * answers. Widths are laid out before heights, because a child's height may depend on its width.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(HorizontalLayoutGroup);
ENG_REGISTER_COMPONENT(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::DescribeFields(FieldList<HorizontalOrVerticalLayoutGroup>& f) {
  f.Inherit<LayoutGroup>();
  f.Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  f.Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
  f.Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
  f.Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
  f.Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
  f.Add("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}
void HorizontalLayoutGroup::DescribeFields(FieldList<HorizontalLayoutGroup>& f) {
  f.Inherit<HorizontalOrVerticalLayoutGroup>();
}
void VerticalLayoutGroup::DescribeFields(FieldList<VerticalLayoutGroup>& f) {
  f.Inherit<HorizontalOrVerticalLayoutGroup>();
}

// A child whose size is not controlled counts with its current size as both minimum and preferred.
// Force expand still gives it a flexible share of at least 1, so its slot can grow while the child
// itself keeps its size.
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child,
                                                                                   int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes s{};
  if (!control) {
    s.min = s.preferred = axis == 0 ? child->size().x : child->size().y;
    s.flexible = 0;
  } else {
    s.min = LayoutUtility::GetMinSize(child->gameObject(), axis);
    s.preferred = LayoutUtility::GetPreferredSize(child->gameObject(), axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child->gameObject(), axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// Sums the children along the main axis and takes the largest on the cross axis. For a horizontal
// group with children 50 and 30 wide, spacing 10 and padding 5 on each side, the width is 80 + 10
// + 10 = 100; a vertical group with the same children is 50 + 10 = 60 wide.
float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
  auto children = Children();
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  bool main = isVertical() == (axis == 1);
  float total = 0;
  for (auto* c : children) {
    Sizes s = ChildSizes(c, axis);
    float v = preferred ? std::max(s.min, s.preferred) : s.min;
    total = main ? total + v : std::max(total, v);
  }
  // The size is unsigned, so without the empty check size() - 1 would wrap to a huge number.
  if (main && !children.empty()) total += spacing * (children.size() - 1);
  return total + pad;
}

float HorizontalOrVerticalLayoutGroup::GetMinSize(int axis) const { return Total(axis, false); }
float HorizontalOrVerticalLayoutGroup::GetPreferredSize(int axis) const { return Total(axis, true); }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  if (!Rect()) return;
  AlongAxis(0);
  AlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::AlongAxis(int axis) {
  auto children = Children();
  // Reverses only this local list, so the order in the hierarchy stays as it is.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Vector2 rs = Rect()->size();
  float size = axis == 0 ? rs.x : rs.y;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float align = AlignmentOnAxis(axis);
  float padStart = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
  float pad = axis == 0 ? static_cast<float>(padding.horizontal()) : static_cast<float>(padding.vertical());
  // Takes the content size without padding and adds the padding itself, which is why the caller
  // below subtracts pad from a Total that already includes it.
  auto startOffset = [&](float required) { return padStart + (size - (required + pad)) * align; };
  bool main = isVertical() == (axis == 1);
  if (main) {
    float totalPreferred = Total(axis, true);
    float totalFlexible = 0;
    for (auto* c : children) totalFlexible += ChildSizes(c, axis).flexible;
    float pos = padStart, flexMultiplier = 0;
    float surplus = size - totalPreferred;
    // Extra space goes to flexible children by weight: size 300 with 200 preferred and weights 1
    // and 3 gives a multiplier of 25, so 25 and 75 more. If nothing is flexible, the whole row is
    // aligned instead; with no surplus, children start at the padding with their preferred sizes.
    if (surplus > 0) {
      if (totalFlexible == 0) pos = startOffset(totalPreferred - pad);
      else flexMultiplier = surplus / totalFlexible;
    }
    for (auto* c : children) {
      Sizes s = ChildSizes(c, axis);
      float childSize = std::max(s.min, s.preferred) + s.flexible * flexMultiplier;
      float current = axis == 0 ? c->size().x : c->size().y;
      // A child that is not controlled keeps its size and is aligned within its slot: 40 wide in a
      // slot of 100 with factor 0.5, it is moved in by 30.
      if (control) SetChild(c, axis, pos, childSize);
      else SetChild(c, axis, pos + (childSize - current) * align, current);
      pos += childSize + spacing;
    }
  } else {
    float inner = size - pad;
    for (auto* c : children) {
      Sizes s = ChildSizes(c, axis);
      // With 100 inside the padding, a child of minimum 20 and preferred 60 gets 60, or the full
      // 100 if flexible. Both upper bounds are raised to the minimum because std::clamp needs low
      // not above high; a child whose minimum exceeds the inner space gets its minimum.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : std::max(s.min, s.preferred));
      float start = startOffset(required);
      float current = axis == 0 ? c->size().x : c->size().y;
      if (control) SetChild(c, axis, start, required);
      else SetChild(c, axis, start + (required - current) * align, current);
    }
  }
}

}  // namespace eng

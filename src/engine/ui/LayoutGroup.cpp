/*
 * Shared groundwork for layout groups: it parses their common settings, gathers the children to
 * place, and turns an axis, position and size into an inset on the child.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchorNames.h"

namespace eng {

void LayoutGroup::DescribeFields(FieldList<LayoutGroup>& f) {
  f.Custom("padding", [](LayoutGroup& g, std::string_view s, FieldContext&, std::string& err) {
    std::vector<float> v;
    // One number is used for all four sides; other counts fail. Fractions are cut off, so 4.7
    // becomes 4.
    if (!FieldParse::ParseFloats(s, v) || (v.size() != 1 && v.size() != 4)) {
      err = "padding is 'all' or 'left,right,top,bottom'";
      return false;
    }
    if (v.size() == 1) v = {v[0], v[0], v[0], v[0]};
    g.padding = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    return true;
  });
  f.Enum("childAlignment", &LayoutGroup::childAlignment, TextAnchorNames());
}

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto& ch : gameObject().children()) {
    // Children awaiting destruction are left out at once, so they hold no space while they still
    // exist.
    if (!ch->activeSelf() || ch->IsDestroyPending() || LayoutUtility::IgnoresLayout(*ch)) continue;
    if (auto* rt = dynamic_cast<RectTransform*>(&ch->transform())) out.push_back(rt);
  }
  return out;
}

// The enum value is read as a 3x3 grid, column first: 5 gives 1 across (5 % 3 = 2) and 0.5 down (5
// / 3 = 1).
float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

void LayoutGroup::SetChild(RectTransform* child, int axis, float pos, float size) const {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace eng

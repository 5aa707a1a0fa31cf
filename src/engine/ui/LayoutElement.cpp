/*
 * Answers what size a node wants by asking its enabled components that are layout elements and
 * settling on one value. The three size queries share one search and differ in the getter they
 * pass; a node with no usable answer counts as 0.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::DescribeFields(FieldList<LayoutElement>& f) {
  f.Add("ignoreLayout", &LayoutElement::ignoreLayout);
  f.Add("minWidth", &LayoutElement::minWidth);
  f.Add("minHeight", &LayoutElement::minHeight);
  f.Add("preferredWidth", &LayoutElement::preferredWidth);
  f.Add("preferredHeight", &LayoutElement::preferredHeight);
  f.Add("flexibleWidth", &LayoutElement::flexibleWidth);
  f.Add("flexibleHeight", &LayoutElement::flexibleHeight);
}

namespace {
// The result does not depend on component order: a higher priority replaces the value, an equal
// one keeps the larger. Content asking 80 at priority 0 loses to 120 at priority 1.
template <class F>
float Query(const GameObject& g, float fallback, F&& get) {
  int best = -1000;
  float value = fallback;
  for (auto& c : g.components()) {
    if (!c->enabled()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    float v = get(*e);
    // Skipped before priorities are compared, so an unset override does not hide the content's own
    // size.
    if (v < 0) continue;
    if (e->layoutPriority() > best) {
      best = e->layoutPriority();
      value = v;
    } else if (e->layoutPriority() == best) value = std::max(value, v);
  }
  return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const GameObject& g, int axis) {
  return Query(g, 0, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const GameObject& g, int axis) {
  // A minimum of 50 lifts a preferred size of 30 to 50.
  return std::max(GetMinSize(g, axis),
                  Query(g, 0, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const GameObject& g, int axis) {
  return Query(g, 0, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& g) {
  auto* e = g.GetComponent<LayoutElement>();
  return e && e->enabled() && e->ignoreLayout;
}

}  // namespace eng

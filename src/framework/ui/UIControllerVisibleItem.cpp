/*
 * Shows or hides its own node from the states of one or more controllers. The template field fills
 * one holder per controller, and Apply tests them together. Controllers call Apply through their
 * own lists, so an inactive node can be shown again.
 */
#include "framework/ui/UIControllerVisibleItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/RefList.h"
#include "framework/ui/UIController.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIControllerVisibleItem);

void UIControllerVisibleItem::DescribeFields(eng::FieldList<UIControllerVisibleItem>& f) {
  f.Custom("holders", [](UIControllerVisibleItem& item, std::string_view s, eng::FieldContext& ctx, std::string& err) {
    item.controllerHolders.clear();
    auto parts = eng::FieldParse::SplitList(s, ';');
    // Sized before the loop, so that no later growth moves a handle already passed to ParseOne.
    item.controllerHolders.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
      const std::string& part = parts[i];
      auto colon = part.rfind(':');
      // Without a colon this takes the whole part, and the empty state list hides the item while
      // that controller exists.
      std::string ref = part.substr(0, colon);
      if (colon != std::string::npos)
        for (auto& n : eng::FieldParse::SplitList(part.substr(colon + 1), ',')) {
          int v = 0;
          if (!eng::FieldParse::ParseInt(n, v)) {
            err = "cannot read state '" + n + "'";
            return false;
          }
          item.controllerHolders[i].visibleIndices.push_back(v);
        }
      RefList::ParseOne(item.controllerHolders[i].controller, ref, ctx);
    }
    return true;
  });
}

bool UIControllerVisibleItem::Follows(const UIController* c) const {
  return std::any_of(controllerHolders.begin(), controllerHolders.end(),
                     [&](const UIControllerVisibleHolder& h) { return h.controller.get() == c; });
}

// With states 0,2 for one controller and 1 for another, indexes 2 and 1 show the node, 2 and 0
// hide it. Unset controllers are skipped, so an item with none is visible.
void UIControllerVisibleItem::Apply() {
  bool visible = true;
  for (const UIControllerVisibleHolder& h : controllerHolders) {
    UIController* c = h.controller.get();
    if (!c) continue;
    if (std::find(h.visibleIndices.begin(), h.visibleIndices.end(), c->index) == h.visibleIndices.end())
      visible = false;
  }
  gameObject().SetActive(visible);
}

}  // namespace Game::Framework

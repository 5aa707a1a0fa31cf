/*
 * Activates the child at the chosen index and deactivates the others in the list. The list comes
 * from a template field through RefList, whose references resolve after parsing, and Awake applies
 * the stored index.
 */
#include "framework/ui/SwitchLayout.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/RefList.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(SwitchLayout);

void SwitchLayout::DescribeFields(eng::FieldList<SwitchLayout>& f) {
  f.Add("currentActiveIndex", &SwitchLayout::currentActiveIndex);
  f.Custom("currentChildren", [](SwitchLayout& l, std::string_view s, eng::FieldContext& ctx, std::string& e) {
    return RefList::Parse(l.currentChildren, s, ctx, e);
  });
}

void SwitchLayout::OnCloned(const eng::CloneMap& map) { RefList::Remap(currentChildren, map); }

void SwitchLayout::SetActiveIndex(int value) {
  int count = static_cast<int>(currentChildren.size());
  if (value < 0) {
    for (auto& c : currentChildren)
      if (c) c->SetActive(false);
    return;
  }
  // An empty list ends here even for index 0, leaving the children and the stored index unchanged.
  if (value >= count) {
    eng::Log::WarningF("SwitchLayout ==> child index:{0} is out of range:{1},compenent name: {2}!", value, count,
                       gameObject().name());
    return;
  }
  currentActiveIndex = value;
  for (int i = 0; i < count; ++i)
    if (auto& c = currentChildren[static_cast<size_t>(i)]) c->SetActive(i == value);
}

}  // namespace Game::Framework

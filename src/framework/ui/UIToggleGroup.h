#pragma once
// A radio group of UIToggles: exactly the toggle at the active index is on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UIEvent.h"

namespace Game::Framework {

class UIToggle;

class UIToggleGroup : public eng::Component {
  ENG_COMPONENT(UIToggleGroup)

 public:
  eng::UIEvent<int> OnValueChange;

  void SetToggleActive(int index);
  int GetActiveToggleIndex() const { return m_defaultIndex; }
  // From a grouped toggle that a click switched on.
  void OnToggleActive(UIToggle* toggle);

  static void DescribeFields(eng::FieldList<UIToggleGroup>& f);
  void OnCloned(const eng::CloneMap& map) override;

 protected:
  void Awake() override;
  bool WantsFrameCallbacks() const override { return false; }

 private:
  int m_defaultIndex = 0;
  std::vector<eng::Handle<UIToggle>> m_toggles;
};

}  // namespace Game::Framework

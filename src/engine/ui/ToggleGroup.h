#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false, one stays on.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

template <class T>
class FieldList;
class Toggle;

class ToggleGroup : public Component {
  ENG_COMPONENT(ToggleGroup)

 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup&) = default;

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle off (they notify their listeners).
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

  static void DescribeFields(FieldList<ToggleGroup>& f);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
  void OnCloned(const CloneMap&) override { m_toggles.clear(); }

 private:
  std::vector<Handle<Toggle>> m_toggles;
};

}  // namespace eng

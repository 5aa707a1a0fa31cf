#pragma once
// An on/off button that shows one of two objects; in a UIToggleGroup a click can switch it
// on but never off.
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Game::Framework {

class UIToggleGroup;

class UIToggle : public eng::Selectable, public eng::IPointerClickHandler {
  ENG_COMPONENT(UIToggle)

 public:
  eng::UIEvent<bool> OnValueChanged;

  bool isOn() const { return m_isOn; }
  // From code: raises OnValueChanged only when the state changes.
  void SetActive(bool isOn);
  void SetGroup(UIToggleGroup* group) { m_group = eng::Handle<UIToggleGroup>(group); }
  void OnPointerClick(eng::PointerEventData& e) override;

  static void DescribeFields(eng::FieldList<UIToggle>& f);
  void OnCloned(const eng::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void ShowState();

  bool m_isOn = false;
  eng::Handle<eng::GameObject> m_goOn;
  eng::Handle<eng::GameObject> m_goOff;
  eng::Handle<UIToggleGroup> m_group;
};

}  // namespace Game::Framework

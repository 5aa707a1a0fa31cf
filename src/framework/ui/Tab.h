/*
 * Holds an on/off state, shows the matching object and reports changes through an event. Awake
 * shows the initial state without raising the event; SetActive raises it only when the value
 * differs.
 */
#pragma once
// A two-state switch that shows one of two objects.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UIEvent.h"

namespace Game::Framework {

class Tab : public eng::Component {
  ENG_COMPONENT(Tab)

 public:
  eng::UIEvent<bool> OnValueChanged;
  bool isOn() const { return m_isOn; }
  void SetActive(bool isOn);

  static void DescribeFields(eng::FieldList<Tab>& f);
  void OnCloned(const eng::CloneMap& map) override {
    map.Remap(m_goOn);
    map.Remap(m_goOff);
    // The copy starts without listeners, so whoever needs its changes must subscribe again.
    OnValueChanged.RemoveAllListeners();
  }

 protected:
  void Awake() override { ShowState(); }
  bool WantsFrameCallbacks() const override { return false; }

 private:
  void ShowState();
  bool m_isOn = false;
  eng::Handle<eng::GameObject> m_goOn;
  eng::Handle<eng::GameObject> m_goOff;
};

}  // namespace Game::Framework

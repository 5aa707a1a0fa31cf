#pragma once
// Repeats an action while held: once after half a second, then every interval; a short
// tap raises it once at release.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class UIPressButton : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(UIPressButton)

 public:
  static constexpr float kRepeatDelay = 0.5f;
  eng::Action<> OnPointerPress;

  void SetPressInterval(int interval) { m_pressEventInterval = static_cast<float>(interval); }
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

  static void DescribeFields(eng::FieldList<UIPressButton>& f);
  void OnCloned(const eng::CloneMap&) override { OnPointerPress = nullptr; }

 protected:
  void Update() override;

 private:
  void Raise() {
    if (OnPointerPress) OnPointerPress();
  }
  bool m_isPointerDown = false;
  bool m_isPointerPressTrigger = false;
  float m_pressEventInterval = 0.1f;
  float m_passTime = 0;
};

}  // namespace Game::Framework

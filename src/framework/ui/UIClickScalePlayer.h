#pragma once
// A press grows the node to m_scale; the release brings it back to its rest scale.
#include "engine/core/Component.h"
#include "engine/motion/Ease.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class UIClickScalePlayer : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(UIClickScalePlayer)

 public:
  eng::Vector3 m_scale{1.1f, 1.1f, 1.1f};
  float m_scaleDuration = 0.1f;
  eng::Ease m_scaleEase = eng::Ease::OutBack;

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  static void DescribeFields(eng::FieldList<UIClickScalePlayer>& f);

 protected:
  void Awake() override { m_scaleCurrent = transform().localScale(); }
  bool WantsFrameCallbacks() const override { return false; }

 private:
  eng::Vector3 m_scaleCurrent{1, 1, 1};
};

}  // namespace Game::Framework

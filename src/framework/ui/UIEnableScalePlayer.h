#pragma once
// Plays an appear animation each time the node is enabled: from m_startScale to m_endScale
// after m_delay; disabling ends it at m_endScale.
#include <optional>

#include "engine/core/Component.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class UIEnableScalePlayer : public eng::Component {
  ENG_COMPONENT(UIEnableScalePlayer)

 public:
  eng::Vector3 m_startScale{1, 1, 1};
  eng::Vector3 m_endScale{1, 1, 1};
  float m_time = 0.5f;
  float m_delay = 0;
  eng::Ease m_ease = eng::Ease::OutBack;
  std::optional<eng::AnimationCurve> m_curve;

  void DoMotion();
  void StopMotion() { TryCloseTween(); }
  void Reset();

  static void DescribeFields(eng::FieldList<UIEnableScalePlayer>& f);
  void OnCloned(const eng::CloneMap&) override { m_tween.reset(); }

 protected:
  void OnEnable() override { DoMotion(); }
  void OnDisable() override { Reset(); }
  bool WantsFrameCallbacks() const override { return false; }

 private:
  void TryCloseTween();
  eng::TweenPtr m_tween;
};

}  // namespace Game::Framework

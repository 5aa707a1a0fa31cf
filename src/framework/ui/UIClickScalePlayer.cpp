/*
 * Tweens the node's scale to m_scale on a press and back on a release. The way back aims at the
 * scale that Awake stored in m_scaleCurrent, so a press during a running tween cannot change the
 * rest scale.
 */
#include "framework/ui/UIClickScalePlayer.h"

#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tween.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIClickScalePlayer);

void UIClickScalePlayer::DescribeFields(eng::FieldList<UIClickScalePlayer>& f) {
  f.Add("scale", &UIClickScalePlayer::m_scale);
  f.Add("scaleDuration", &UIClickScalePlayer::m_scaleDuration);
}

void UIClickScalePlayer::OnPointerDown(eng::PointerEventData&) {
  eng::DOScale(transform(), m_scale, m_scaleDuration)->SetEase(m_scaleEase);
}

void UIClickScalePlayer::OnPointerUp(eng::PointerEventData&) {
  eng::DOScale(transform(), m_scaleCurrent, m_scaleDuration);
}

}  // namespace Game::Framework

/*
 * Runs one scale tween at a time, held in m_tween. DoMotion and Reset both end the old one before
 * they set the scale, so that it cannot write over their value.
 */
#include "framework/ui/UIEnableScalePlayer.h"

#include "engine/motion/TransformTweens.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIEnableScalePlayer);

void UIEnableScalePlayer::DescribeFields(eng::FieldList<UIEnableScalePlayer>& f) {
  f.Add("startScale", &UIEnableScalePlayer::m_startScale);
  f.Add("endScale", &UIEnableScalePlayer::m_endScale);
  f.Add("time", &UIEnableScalePlayer::m_time);
  f.Add("delay", &UIEnableScalePlayer::m_delay);
}

void UIEnableScalePlayer::TryCloseTween() {
  if (m_tween) m_tween->Kill(true);
  m_tween.reset();
}

void UIEnableScalePlayer::DoMotion() {
  TryCloseTween();
  // Set at once, so that the node already waits at its start scale during m_delay.
  transform().SetLocalScale(m_startScale);
  m_tween = eng::DOScale(transform(), m_endScale, m_time)->SetDelay(m_delay);
  if (m_curve) m_tween->SetEase(*m_curve);
  else m_tween->SetEase(m_ease);
}

void UIEnableScalePlayer::Reset() {
  TryCloseTween();
  transform().SetLocalScale(m_endScale);
}

}  // namespace Game::Framework

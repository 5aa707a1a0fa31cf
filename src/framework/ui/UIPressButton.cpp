/*
 * The pointer handlers set and clear the held state, while Update adds up the time held and raises
 * the repeats. Release raises the action itself only when no repeat has fired during the press.
 */
#include "framework/ui/UIPressButton.h"

#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIPressButton);

void UIPressButton::DescribeFields(eng::FieldList<UIPressButton>& f) {
  f.Add("pressEventInterval", &UIPressButton::m_pressEventInterval);
}

void UIPressButton::OnPointerDown(eng::PointerEventData&) { m_isPointerDown = true; }

void UIPressButton::OnPointerUp(eng::PointerEventData&) {
  if (m_isPointerDown && !m_isPointerPressTrigger) Raise();
  m_passTime = 0;
  m_isPointerDown = false;
  m_isPointerPressTrigger = false;
}

void UIPressButton::Update() {
  if (!m_isPointerDown) return;
  m_passTime += eng::Time::deltaTime();
  if (!m_isPointerPressTrigger) {
    if (m_passTime > kRepeatDelay) {
      m_passTime = 0;
      m_isPointerPressTrigger = true;
      Raise();
    }
  } else if (m_pressEventInterval > 0 && m_passTime > m_pressEventInterval) {
    // Subtracting keeps the overshoot: at 0.13 with an interval of 0.1, 0.03 carries over. One
    // frame raises at most once.
    m_passTime -= m_pressEventInterval;
    Raise();
  }
}

}  // namespace Game::Framework

/*
 * Turns pointer presses and releases into one of three events. A first release stores the press
 * length and sets m_clickCount to 1; then either a second release fires onDoubleClick, or Update
 * sees the interval pass and fires the long or single event. Both paths put the count back to 0.
 */
#include "framework/ui/UIClickListener.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIClickListener);

void UIClickListener::DescribeFields(eng::FieldList<UIClickListener>& f) {
  f.Add("doubleClickInterval", &UIClickListener::m_DoubleClickInterval);
  f.Add("longClickTime", &UIClickListener::m_LongClickTime);
}

int64_t UIClickListener::NowTicks() {
  return static_cast<int64_t>(eng::Time::unscaledTimeAsDouble() * static_cast<double>(kTicksPerSecond));
}

void UIClickListener::OnPointerDown(eng::PointerEventData&) { m_singleClickStartTime = NowTicks(); }

void UIClickListener::OnPointerUp(eng::PointerEventData&) {
  if (m_clickCount == 0) {
    m_singleClickEndTime = NowTicks();
    m_singleClickTime = m_singleClickEndTime - m_singleClickStartTime;
    m_clickCount = 1;
    return;
  }
  eng::Log::Info("双击");
  onDoubleClick.Invoke();
  m_clickCount = 0;
}

void UIClickListener::Update() {
  if (m_clickCount <= 0) return;
  // The default of 2000000 ticks is 0.2 s: a 0.1 s press released at 5.0 s becomes a single click
  // on the first frame after 5.2 s.
  if (static_cast<float>(NowTicks() - m_singleClickEndTime) <= m_DoubleClickInterval) return;
  m_clickCount = 0;
  if (m_LongClickTime < static_cast<float>(m_singleClickTime)) {
    eng::Log::Info("长单击");
    onLongClick.Invoke();
  } else {
    eng::Log::Info("单击");
    onSingleClick.Invoke();
  }
}

}  // namespace Game::Framework

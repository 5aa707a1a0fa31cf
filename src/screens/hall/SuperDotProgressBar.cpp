/*
 * Sets each dot's state from the row's value, and repaints when the next mark is switched on or
 * off.
 */
#include "screens/hall/SuperDotProgressBar.h"

#include "engine/core/GameObject.h"

namespace Game {

void SuperDotProgressBar::EnableNextSign(bool value) {
  m_NextSignEnable = value;
  Repaint();
}

eng::Vector3 SuperDotProgressBar::GetDotPosition(int index) const { return transform()->GetChild(index)->position(); }

void SuperDotProgressBar::Repaint() {
  for (size_t i = 0; i < m_TabList.size(); ++i) {
    Framework::SwitchLayout* dot = m_TabList[i].get();
    if (!dot) continue;
    int at = static_cast<int>(i);
    // With a value of 2 and the mark enabled, dots 0 and 1 are on, dot 2 is next and later ones
    // are off.
    dot->SetActiveIndex(at < m_Value ? kOn : (m_NextSignEnable && at == m_Value ? kNext : kOff));
  }
}

}  // namespace Game

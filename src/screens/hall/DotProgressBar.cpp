/*
 * Switches on the dots whose index is below m_Value, and the rest off.
 */
#include "screens/hall/DotProgressBar.h"

namespace Game {

void DotProgressBar::Repaint() {
  for (size_t i = 0; i < m_TabList.size(); ++i)
    if (Framework::Tab* tab = m_TabList[i].get()) tab->SetActive(static_cast<int>(i) < m_Value);
}

}  // namespace Game

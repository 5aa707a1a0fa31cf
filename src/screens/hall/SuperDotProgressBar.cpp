#include "screens/hall/SuperDotProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

void SuperDotProgressBar::OnInit() {
  m_TabList.clear();
  eng::Transform* root = transform();
  for (int i = 0; root && i < root->childCount(); ++i)
    m_TabList.emplace_back(root->GetChild(i)->gameObject().GetComponent<Framework::SwitchLayout>());
  m_Value = 0;
  m_Max = static_cast<int>(m_TabList.size());
}

void SuperDotProgressBar::SetMax(int value) {
  eng::Transform* root = transform();
  if (!root) return;
  if (value > root->childCount()) {
    eng::Log::Error("value out of range");
    return;
  }
  for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject().SetActive(i < value);
  Refresh();
}

void SuperDotProgressBar::SetValue(int value) {
  m_Value = value;
  if (value > m_Max) eng::Log::Error("value out of range");
  Refresh();
}

void SuperDotProgressBar::EnableNextSign(bool value) {
  m_NextSignEnable = value;
  Refresh();
}

eng::Vector3 SuperDotProgressBar::GetDotPosition(int index) const { return transform()->GetChild(index)->position(); }

void SuperDotProgressBar::Refresh() {
  for (size_t i = 0; i < m_TabList.size(); ++i) {
    Framework::SwitchLayout* dot = m_TabList[i].get();
    if (!dot) continue;
    int at = static_cast<int>(i);
    dot->SetActiveIndex(at < m_Value ? kOn : (m_NextSignEnable && at == m_Value ? kNext : kOff));
  }
}

}  // namespace Game

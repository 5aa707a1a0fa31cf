#include "screens/hall/DotProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

void DotProgressBar::OnInit() {
  m_TabList.clear();
  eng::Transform* root = transform();
  for (int i = 0; root && i < root->childCount(); ++i)
    m_TabList.emplace_back(root->GetChild(i)->gameObject().GetComponent<Framework::Tab>());
  m_Value = 0;
  m_Max = static_cast<int>(m_TabList.size());
}

void DotProgressBar::SetMax(int value) {
  eng::Transform* root = transform();
  if (!root) return;
  if (value > root->childCount()) {
    eng::Log::Error("value out of range");
    return;
  }
  for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject().SetActive(i < value);
}

void DotProgressBar::SetValue(int value) {
  m_Value = value;
  if (value > m_Max) eng::Log::Error("value out of range");
  for (size_t i = 0; i < m_TabList.size(); ++i)
    if (Framework::Tab* tab = m_TabList[i].get()) tab->SetActive(static_cast<int>(i) < value);
}

}  // namespace Game

/*
 * Finds the parts of a level node in OnInit and lets SetLevelInfo paint them from the level's
 * state. Parts are kept as handles and tested before use, so a node lacking one still shows the
 * others. The star and unlock methods change single parts in between, and the next SetLevelInfo
 * paints over them.
 */
#include "screens/map/LevelItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

void LevelItem::OnInit() {
  eng::Transform* t = transform();
  button = eng::Handle<eng::Button>(gameObject()->GetComponent<eng::Button>());
  // Added once; OnClick reads the level and the event at the time of the tap, so a pooled node can
  // change level without new wiring.
  if (button) button->onClick.AddListener(ENG_METHOD(this, OnClick));
  if (auto* mesh = t->Find("MeshLevel"))
    m_textMeshLevel = eng::Handle<eng::Text>(mesh->gameObject().GetComponent<eng::Text>());
  if (auto* sign = t->Find("PassSign"))
    m_passSign = eng::Handle<Framework::SwitchLayout>(sign->gameObject().GetComponent<Framework::SwitchLayout>());
  for (int i = 0; i < 3; ++i) {
    eng::Transform* star = t->Find("LevelStar" + std::to_string(i));
    if (!star) {
      eng::Log::WarningF("level node lacks LevelStar{0}", i);
      continue;
    }
    m_levelStarList[i] = eng::Handle<eng::Transform>(star);
    m_levelStars[i] = eng::Handle<Framework::Tab>(star->gameObject().GetComponent<Framework::Tab>());
  }
}

void LevelItem::OnClick() {
  if (m_levelClickEvent) m_levelClickEvent(m_level);
}

void LevelItem::SetLevelInfo(int level, bool isUnLock, bool isPass, int starCount) {
  gameObject()->SetName("LevelItem" + std::to_string(level));
  m_level = level;
  if (eng::Text* text = m_textMeshLevel.get()) {
    text->SetText(std::to_string(level));
    text->gameObject().SetActive(isUnLock);
  }
  if (button) button->SetInteractable(isUnLock);
  // Locked wins over passed when both would apply.
  if (auto* sign = m_passSign.get()) sign->SetActiveIndex(!isUnLock ? Locked : isPass ? Passed : Open);
  for (int k = 0; k < 3; ++k) {
    eng::Transform* star = m_levelStarList[k].get();
    if (!star) continue;
    star->gameObject().SetActive(isUnLock);
    if (isUnLock)
      if (auto* tab = m_levelStars[k].get()) tab->SetActive(starCount > k);
  }
}

void LevelItem::SetStarEmpty() {
  for (auto& tab : m_levelStars)
    if (tab) tab->SetActive(false);
}

void LevelItem::SetStarActive(int index) {
  if (index < 0 || index >= 3) return;
  if (auto* tab = m_levelStars[index].get()) tab->SetActive(true);
}

std::vector<eng::Transform*> LevelItem::GetStarPosList() const {
  std::vector<eng::Transform*> out;
  // An absent star stays in the list as null, which keeps the position equal to the star's number.
  for (const auto& s : m_levelStarList) out.push_back(s.get());
  return out;
}

void LevelItem::DoLevelUnlock() {
  if (auto* sign = m_passSign.get()) sign->SetActiveIndex(Open);
  for (const auto& s : m_levelStarList)
    if (s) s->gameObject().SetActive(false);
}

int LevelItem::litStars() const {
  int n = 0;
  for (int k = 0; k < 3; ++k)
    if (m_levelStarList[k] && m_levelStarList[k]->gameObject().activeSelf() && m_levelStars[k] &&
        m_levelStars[k]->isOn())
      ++n;
  return n;
}

}  // namespace Game

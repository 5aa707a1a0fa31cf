/*
 * Finds the button's child nodes once in OnInit, then repaints them whenever SetData receives new
 * flags and stock. SetState is separate: it touches the in-use flag and the animation, never the
 * icon or count, so the two can be called in either order.
 */
#include "screens/level/BtnSkillBubble.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "screens/level/LevelIcons.h"

namespace Game {

namespace {
eng::GameObject* NodeOf(eng::Transform* root, const char* path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

void BtnSkillBubble::OnInit() {
  m_btn = eng::Handle<eng::Button>(gameObject()->GetComponent<eng::Button>());
  m_ImageSkill = eng::Handle<eng::Image>(LevelIcons::FindIn<eng::Image>(transform(), "Icon"));
  m_TextCount = eng::Handle<eng::Text>(LevelIcons::FindIn<eng::Text>(transform(), "Text"));
  m_ObjLock = eng::Handle<eng::GameObject>(NodeOf(transform(), "Lock"));
  m_ObjUnLimit = eng::Handle<eng::GameObject>(NodeOf(transform(), "UnLimit"));
}

void BtnSkillBubble::SetData(bool isLock, bool isUnLimit, const BubbleSkillInfo* data) {
  // Null data becomes a default BubbleSkillInfo and still goes through the config lookup. Without
  // a row the icon keeps the sprite it had.
  m_BubbleInfo = data ? *data : BubbleSkillInfo{};
  const auto* row = Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig().GetOrDefault(m_BubbleInfo.id);
  if (row) LevelIcons::Load(m_ImageSkill.get(), row->SkillIcon());
  bool showCount = !isLock && !isUnLimit;
  if (eng::GameObject* lock = m_ObjLock.get()) lock->SetActive(isLock);
  // Lock wins over unlimited: with both flags true only the lock shows.
  if (eng::GameObject* unlimited = m_ObjUnLimit.get()) unlimited->SetActive(!isLock && isUnLimit);
  if (eng::Text* count = m_TextCount.get()) {
    count->gameObject().SetActive(showCount);
    // A stock of 3 under a Max of 10 reads 3/10; without a config row the cap reads 0.
    if (showCount) count->SetText(eng::Format("{0}/{1}", m_BubbleInfo.count, row ? row->Max() : 0));
  }
}

void BtnSkillBubble::SetState(bool use) {
  m_inUse = use;
  if (auto* animator = gameObject()->GetComponent<eng::Animator>()) animator->Play(use ? "StateUse" : "StateFree");
}

}  // namespace Game

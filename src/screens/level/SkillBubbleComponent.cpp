/*
 * Binds the parts of one skill bubble's node and fills them from its stock data and table row. The
 * count text and the animator may be absent and are then skipped.
 */
#include "screens/level/SkillBubbleComponent.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "engine/core/Format.h"
#include "screens/level/LevelIcons.h"

namespace Game {

void SkillBubbleComponent::OnInit() {
  eng::GameObject* root = gameObject();
  m_btn = eng::Handle<eng::Button>(root ? root->GetComponent<eng::Button>() : nullptr);
  m_ImageSkill = eng::Handle<eng::Image>(LevelIcons::FindIn<eng::Image>(transform(), "Icon"));
  m_TextCount = eng::Handle<eng::Text>(LevelIcons::FindIn<eng::Text>(transform(), "Text"));
  m_Animator = eng::Handle<eng::Animator>(root ? root->GetComponent<eng::Animator>() : nullptr);
  m_Icon.Bind(m_ImageSkill.get());
}

void SkillBubbleComponent::SetData(const BubbleSkillInfo& data) {
  // Stored before the lookup, so bubbleInfo is current even when the id has no row; the icon and
  // count then stay as they were.
  m_BubbleInfo = data;
  const auto* row = Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig().GetOrDefault(data.id);
  if (!row) return;
  m_Icon.Load(row->SkillIcon());
  // A stock of 2 with a Max of 5 reads 2/5.
  if (eng::Text* t = m_TextCount.get()) t->SetText(eng::Format("{0}/{1}", data.count, row->Max()));
}

void SkillBubbleComponent::SetState(bool select) {
  // Points at string literals, which live as long as the program, and is set even without an
  // animator.
  m_state = select ? "Idle" : "None";
  if (eng::Animator* a = m_Animator.get()) a->Play(m_state);
}

}  // namespace Game

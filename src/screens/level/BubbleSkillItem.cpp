/*
 * Finds the row's widgets once on bind and fills them from a config row combined with the player's
 * stock, chosen skill bubble and level. SetData is the only repaint path and reads the player data
 * afresh on each call, so a change of stock, choice or language appears only when it runs again.
 */
#include "screens/level/BubbleSkillItem.h"

#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "engine/core/Format.h"
#include "framework/i18n/I18n.h"
#include "screens/level/LevelIcons.h"

namespace Game {

using LevelIcons::FindIn;

void BubbleSkillItem::OnBind() {
  eng::Transform* root = transform();
  btn = root->gameObject().GetComponent<eng::Button>();
  btnExchange = FindIn<eng::Button>(root, "BtnBlue");
  m_TextCount = eng::Handle<eng::Text>(FindIn<eng::Text>(root, "TextCount"));
  m_TextName = eng::Handle<eng::Text>(FindIn<eng::Text>(root, "TextName"));
  m_TextEnergy = eng::Handle<eng::Text>(FindIn<eng::Text>(root, "TextEnergy"));
  m_TextDes = eng::Handle<eng::Text>(FindIn<eng::Text>(root, "TextDes"));
  m_TabSelect = eng::Handle<Framework::Tab>(FindIn<Framework::Tab>(root, "Tab"));
  m_ToggleSelect = eng::Handle<Framework::UIToggle>(FindIn<Framework::UIToggle>(root, "Toggle"));
  eng::Transform* tips = root->Find("Tips");
  // Find gives null for an absent node, so the address is taken only after the test.
  m_ObjTips = eng::Handle<eng::GameObject>(tips ? &tips->gameObject() : nullptr);
  if (eng::Transform* skill = root->Find("BtnSkillBubble")) m_BtnSkill.Init(skill);
  m_AnimatorSkillBubble = eng::Handle<eng::Animator>(FindIn<eng::Animator>(root, "BtnSkillBubble"));
  m_CtrlState = eng::Handle<Framework::UIController>(FindIn<Framework::UIController>(root, "CtrlState"));
}

void BubbleSkillItem::SetData(const cfg::BubbleSkillConfigItem* skillCfg) {
  m_SkillCfg = skillCfg;
  // A null config only clears m_SkillCfg; the widgets keep what they last showed.
  if (!skillCfg) return;
  GameData* data = GameData::instance();
  BubbleSkillInfo info{skillCfg->Id(), data->GetBubbleSkillCount(skillCfg->Id())};
  using Framework::I18n;
  if (eng::Text* t = m_TextName.get()) t->SetText(I18n::GetValue(skillCfg->Name()));
  if (eng::Text* t = m_TextEnergy.get())
    t->SetText(eng::Format("{0}: {1}", I18n::GetValue("消耗体力"), skillCfg->Energy()));
  if (eng::Text* t = m_TextDes.get()) t->SetText(I18n::GetValue(skillCfg->Des()));
  if (eng::Text* t = m_TextCount.get()) t->SetText(eng::Format("{0}/{1}", info.count, skillCfg->Max()));
  // One comparison drives the tab, the toggle and the button animation, so the three marks cannot
  // disagree.
  bool chosen = data->bubbleSkillId.value() == skillCfg->Id();
  if (auto* tab = m_TabSelect.get()) tab->SetActive(chosen);
  if (auto* toggle = m_ToggleSelect.get()) toggle->SetActive(chosen);
  m_BtnSkill.SetState(chosen);
  // The hint appears at a stock of 0 or below.
  if (eng::GameObject* tips = m_ObjTips.get()) tips->SetActive(info.count <= 0);
  m_BtnSkill.SetData(info);
  // The level itself counts as reached: for a config Level of 12, current level 11 selects index 0
  // and level 12 selects index 1.
  if (auto* ctrl = m_CtrlState.get())
    ctrl->SetIndex(LevelData::instance()->currentLevel.value() >= skillCfg->Level() ? 1 : 0);
}

}  // namespace Game

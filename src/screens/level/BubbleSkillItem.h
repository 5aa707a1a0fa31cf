/*
 * Declares a list row that is bound once and then repainted from config rows. OnBind must run
 * before SetData, since the widgets are found there. The display widgets sit in handles behind
 * getters, while the two buttons are plain public pointers so that outside code can attach its
 * handlers.
 */
#pragma once
// One row of the skill-bubble list: name, energy cost, description, stock, the chosen marks,
// the empty-stock hint, the locked look before the introducing level, and the exchange
// button. The adapter wires the taps.
#include "data/config/BubbleSkillConfigItem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Tab.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListElement.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"
#include "screens/level/SkillBubbleComponent.h"

namespace Game {

class BubbleSkillItem : public Framework::UIListElement {
 public:
  // Taken from the row's root object, so a tap anywhere on that button counts as a tap on the row.
  // Null until OnBind has run.
  eng::Button* btn = nullptr;
  eng::Button* btnExchange = nullptr;

  // Must be called again after player data changes, as the row does not listen for changes itself.
  void SetData(const cfg::BubbleSkillConfigItem* skillCfg);

  // Null until SetData has received a row, and again after it is given null.
  const cfg::BubbleSkillConfigItem* skillCfg() const { return m_SkillCfg; }
  eng::Text* textCount() const { return m_TextCount.get(); }
  eng::Text* textName() const { return m_TextName.get(); }
  eng::Text* textEnergy() const { return m_TextEnergy.get(); }
  eng::Text* textDes() const { return m_TextDes.get(); }
  Framework::Tab* tabSelect() const { return m_TabSelect.get(); }
  Framework::UIToggle* toggleSelect() const { return m_ToggleSelect.get(); }
  eng::GameObject* objTips() const { return m_ObjTips.get(); }
  Framework::UIController* ctrlState() const { return m_CtrlState.get(); }
  SkillBubbleComponent& skill() { return m_BtnSkill; }

 protected:
  void OnBind() override;

 private:
  // SetData tests each text handle before writing, so a prefab without one of these children
  // simply shows less.
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Text> m_TextEnergy;
  eng::Handle<eng::Text> m_TextDes;
  eng::Handle<Framework::Tab> m_TabSelect;
  eng::Handle<Framework::UIToggle> m_ToggleSelect;
  eng::Handle<eng::GameObject> m_ObjTips;
  SkillBubbleComponent m_BtnSkill;
  eng::Handle<eng::Animator> m_AnimatorSkillBubble;
  eng::Handle<Framework::UIController> m_CtrlState;
  // Borrowed from the config table, not owned; the table must outlive its use here.
  const cfg::BubbleSkillConfigItem* m_SkillCfg = nullptr;
};

}  // namespace Game

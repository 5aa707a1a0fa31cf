#pragma once
// The icon of one skill bubble with its stock ("{stock}/{cap}"), in the skill list rows
// and the exchange screen. Its animation state is "Idle" when chosen, "None" otherwise.
#include "data/player/BubbleSkillInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class SkillBubbleComponent : public Framework::TfObject {
 public:
  eng::Button* btn() const { return m_btn.get(); }
  eng::Text* textCount() const { return m_TextCount.get(); }
  const BubbleSkillInfo& bubbleInfo() const { return m_BubbleInfo; }
  const char* state() const { return m_state; }

  void SetData(const BubbleSkillInfo& data);
  void SetState(bool select);

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Button> m_btn;
  eng::Handle<eng::Image> m_ImageSkill;
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Animator> m_Animator;
  Framework::SpriteSlot m_Icon;
  BubbleSkillInfo m_BubbleInfo;
  const char* m_state = "None";
};

}  // namespace Game

#pragma once
// One row of the achievements list: the current stage of a chain with its progress and
// first reward; a tap collects a reached stage.
#include "data/player/AchievementInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/Tab.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class AchievementItem : public Framework::UIListElement {
 public:
  void SetData(AchievementInfo& data);
  void OnReceiveClick();

  // Reached / target, full at or above the target and for a target of 0.
  static float Progress(int value, int target);

  eng::Text* textName() const { return m_TextName.get(); }
  eng::Text* textDes() const { return m_TextDes.get(); }
  eng::Text* textLevel() const { return m_TextLevel.get(); }
  eng::Text* textProgress() const { return m_TextProgress.get(); }
  eng::Text* textState() const { return m_TextState.get(); }
  eng::Text* textReward() const { return m_TextReward.get(); }
  eng::Slider* slider() const { return m_SliderProgress.get(); }
  Framework::Tab* tabBg() const { return m_TabBg.get(); }

 protected:
  void OnBind() override;

 private:
  AchievementInfo* m_Data = nullptr;
  eng::Handle<eng::Button> btn;
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Text> m_TextDes;
  eng::Handle<eng::Text> m_TextLevel;
  eng::Handle<eng::Text> m_TextProgress;
  eng::Handle<eng::Text> m_TextState;
  eng::Handle<eng::Text> m_TextReward;
  eng::Handle<eng::Image> m_ImageReward;
  eng::Handle<eng::Slider> m_SliderProgress;
  eng::Handle<Framework::Tab> m_TabBg;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game

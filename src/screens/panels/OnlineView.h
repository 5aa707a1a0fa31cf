#pragma once
// Today's next online reward: the reward, the time still needed, the progress from the
// previous row's threshold to this one, and the get button once it is due. After the
// day's last row the view closes itself.
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIView.h"

namespace Game {

class OnlineView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnGet", eng::BindingKind::Component, "Button"},
      {"Content/BtnGet/TextLimit", eng::BindingKind::Component, "Text"},
      {"Content/Slider", eng::BindingKind::Component, "Slider"},
      {"Content/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/TextAllTime", eng::BindingKind::Component, "Text"},
      {"Content/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/IconCoin", eng::BindingKind::Component, "Image"},
  };

  // Progress from the previous threshold p to this one: clamped to 0..1, and full when the
  // span is empty.
  static float Progress(float onlineSeconds, float previous, float threshold);

  void UpdateInfo();
  void OnGetClick();

  eng::Slider* slider() const { return m_SliderTime.get(); }
  eng::Text* textTime() const { return m_TextTime.get(); }
  eng::Text* textAllTime() const { return m_TextAllTime.get(); }
  eng::Text* textState() const { return m_TextState.get(); }
  bool getShown() const;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Routine UpdateTime();
  void StopUpdate();

  eng::Handle<eng::Button> m_BtnGet;
  eng::Handle<eng::Slider> m_SliderTime;
  eng::Handle<eng::Text> m_TextTime;
  eng::Handle<eng::Text> m_TextAllTime;
  eng::Handle<eng::Text> m_TextReward;
  eng::Handle<eng::Image> m_ImageReward;
  eng::Handle<eng::Text> m_TextState;
  eng::RoutineHandle m_UpdateRoutine;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game

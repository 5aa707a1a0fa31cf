#pragma once
// The star-collection rewards behind the map's star button: the current task of the chain,
// as a progress bar while the star total is short of it, or a claim button once reached.
// Claiming pays the task's items, opens the reward overlay and moves the chain on.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"
#include "screens/panels/RewardItem.h"

namespace Game {

class LevelStarView : public Framework::UIView {
 public:
  static constexpr const char* kAllDoneKey = "完成所有收集星星任务";
  static constexpr eng::Binding kBindings[] = {
      {"BtnClose", eng::BindingKind::Component, "Button"},
      {"RewardRoot/BtnReward", eng::BindingKind::Component, "Button"},
      {"ProgressRoot", eng::BindingKind::Node},
      {"RewardRoot", eng::BindingKind::Node},
      {"ProgressRoot/Slider", eng::BindingKind::Component, "Slider"},
      {"ProgressRoot/Slider/Text", eng::BindingKind::Component, "Text"},
      {"Reward", eng::BindingKind::Node},
  };

  void Refresh();
  void OnClaim();

  eng::Transform* progressRoot() const { return m_ObjProgress.get(); }
  eng::Transform* rewardRoot() const { return m_ObjReward.get(); }
  eng::Slider* slider() const { return m_SliderStar; }
  eng::Text* progressText() const { return m_TextProgressStar; }
  const std::vector<std::unique_ptr<RewardItem>>& rewardList() const { return m_RewardList; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  eng::Handle<eng::Transform> m_ObjProgress, m_ObjReward;
  eng::Slider* m_SliderStar = nullptr;
  eng::Text* m_TextProgressStar = nullptr;
  std::vector<std::unique_ptr<RewardItem>> m_RewardList;
};

}  // namespace Game

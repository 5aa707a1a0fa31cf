#pragma once
// The contents of an opened gift box: the box's name and icon over a grid of reward cells.
// Bundle: objectValue the list of RewardInfo, intValue the box's item id, callback run
// once when the view hides.
#include <memory>
#include <vector>

#include "data/player/RewardInfo.h"
#include "engine/core/Delegate.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObjectPool.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIView.h"
#include "screens/panels/RewardItem.h"

namespace Game {

class GiftRewardView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Item/Text", eng::BindingKind::Component, "Text"},
      {"Item/Image", eng::BindingKind::Component, "Image"},
      {"BtnEmpty", eng::BindingKind::Component, "Button"},
      {"Content/Item/Icon", eng::BindingKind::Component, "Image"},
      {"Content/Item/TextCount", eng::BindingKind::Component, "Text"},
  };

  const std::vector<RewardItem*>& rewardItems() const { return m_RewardItems; }
  eng::Text* textName() const { return m_TextName.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  std::unique_ptr<Framework::TfObjectPool<RewardItem>> m_Pool;
  std::vector<RewardItem*> m_RewardItems;
  std::vector<RewardInfo> m_RewardInfos;
  eng::Action<> m_Callback;
  int m_GiftId = 0;
  eng::Handle<eng::Image> m_ImageIcon;
  eng::Handle<eng::Text> m_TextName;
  Framework::SpriteSlot m_Icon;
};

}  // namespace Game

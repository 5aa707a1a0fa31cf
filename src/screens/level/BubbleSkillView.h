#pragma once
// The list of every skill bubble, opened from the level map and from the in-level menu: a
// row tap chooses the skill bubble of the in-level button, a row's exchange button opens
// the exchange screen. It shows the resource bar with energy, coin and diamond.
#include <memory>

#include "engine/templates/ViewBindings.h"
#include "framework/event/BubbleSkillInfoChangeEvent.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/level/BubbleSkillItem.h"
#include "screens/level/SkillListAdapter.h"

namespace Game {

class BubbleSkillView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView", eng::BindingKind::Component, "ScrollRect"},
  };

  ~BubbleSkillView() override;

  Framework::UIListView<BubbleSkillItem>& list() { return *m_List; }
  SkillListAdapter& adapter() { return *m_ListAdapter; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnBubbleInfoChange(const Event::BubbleSkillInfoChangeEvent& e);
  void OnLanguageUpdate();

  std::unique_ptr<Framework::UIListView<BubbleSkillItem>> m_List;
  std::unique_ptr<SkillListAdapter> m_ListAdapter;
};

}  // namespace Game

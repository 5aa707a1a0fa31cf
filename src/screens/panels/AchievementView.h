#pragma once
// The achievements: one row per chain in the achievement data's order and the count of
// completed stages; tapping a reached row collects it.
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/event/AchievementListRefreshEvent.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/panels/AchievementItem.h"
#include "screens/panels/AchievementListAdapter.h"

namespace Game {

class AchievementView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/ScrollView", eng::BindingKind::Component, "ScrollRect"},
  };

  void UpdateAllProgress();
  void OnListRefreshEvent(const Event::AchievementListRefreshEvent&);
  Framework::UIListView<AchievementItem>& list() { return m_List; }
  eng::Text* textCount() const { return m_TextCount.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Handle<eng::Text> m_TextCount;
  Framework::UIListView<AchievementItem> m_List;
  AchievementListAdapter m_ListAdapter;
};

}  // namespace Game

/*
 * Shows the achievements list and the completed total, and keeps both current while open. OnInit
 * wires the widgets and the adapter once; each OnShow hands the adapter the player's records,
 * repaints and starts listening for refresh events. A claimed row posts such an event, which leads
 * back here to refresh the rows and the total.
 */
#include "screens/panels/AchievementView.h"

#include "data/player/AchievementData.h"
#include "data/system/AchievementSystem.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(AchievementView);
ENG_REGISTER_VIEW_BINDINGS(AchievementView, "Prefab/View/AchievementView", AchievementView::kBindings);

void AchievementView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_TextCount = Bind<eng::Text>("Content/TextCount");
  m_List.Init(BindNode("Content/ScrollView"));
  m_List.SetListAdapter(&m_ListAdapter);
}

void AchievementView::OnShow() {
  Framework::UITween::ScaleIn(this);
  // The adapter needs its records before the repaint, since it reports no elements without them.
  m_ListAdapter.SetData(&AchievementData::instance()->getAchievements());
  m_List.Repaint();
  UpdateAllProgress();
  Framework::EventManager::instance()->Register<Event::AchievementListRefreshEvent>(
      ENG_METHOD(this, OnListRefreshEvent));
}

// Pairs with the registration in OnShow, so a hidden view gets no refresh events and reopening it
// does not register the handler twice.
void AchievementView::OnHide() {
  Framework::EventManager::instance()->UnRegister<Event::AchievementListRefreshEvent>(
      ENG_METHOD(this, OnListRefreshEvent));
}

void AchievementView::UpdateAllProgress() {
  AchievementSystem* system = AchievementSystem::instance();
  m_TextCount->SetText(eng::Format("{0}:{1}/{2}", Framework::I18n::GetValue("总成就"), system->GetCompleteCount(),
                                   system->GetAllCount()));
}

void AchievementView::OnListRefreshEvent(const Event::AchievementListRefreshEvent&) {
  m_List.Refresh();
  UpdateAllProgress();
}

}  // namespace Game

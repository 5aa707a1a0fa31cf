#pragma once
// The hall tab: the chapter pager with the chapter's name and progress, the level button
// (opens the map of the shown chapter, or pays for it), the side menu, the online-reward
// button with its countdown and, in debug builds, the test panel's button.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/OnlineUpdateEvent.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIPresenter.h"
#include "framework/ui/UIView.h"
#include "screens/hall/LevelBtn.h"
#include "screens/hall/PageView.h"
#include "screens/hall/StarMapPageAdapter.h"
#include "screens/hall/TipsBtn.h"
#include "screens/panels/OnlineBtn.h"

namespace cfg {
class MapConfigItem;
}

namespace Game {

struct MapInfo;
class HallView;

class HallViewPresenter : public Framework::UIPresenter<HallView> {};

class HallView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnLevel", eng::BindingKind::Component, "Button"},
      {"Content/BtnLevel/Normal/TextEnergy", eng::BindingKind::Component, "Text"},
      {"Content/BtnLevel/Unlock/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/BtnLevel/Unlock/Icon", eng::BindingKind::Component, "Image"},
      {"Content/BtnLevel/Lock", eng::BindingKind::Node},
      {"Content/MenuLeft/BtnNotice", eng::BindingKind::Component, "Button"},
      {"Content/MenuLeft/BtnSetting", eng::BindingKind::Component, "Button"},
      {"Content/MenuLeft/BtnEmail", eng::BindingKind::Component, "Button"},
      {"Content/MenuLeft/BtnAchievement", eng::BindingKind::Component, "Button"},
      {"Content/BtnOnline", eng::BindingKind::Component, "Button"},
      {"Content/BtnOnline/Time/Text", eng::BindingKind::Component, "Text"},
      {"Content/BtnShare", eng::BindingKind::Component, "Button"},
      {"Content/BtnGM", eng::BindingKind::Component, "Button"},
      {"Content/BtnLeft", eng::BindingKind::Component, "Button"},
      {"Content/BtnRight", eng::BindingKind::Component, "Button"},
      {"Content/TextStar", eng::BindingKind::Component, "Text"},
      {"Content/TextProgress", eng::BindingKind::Component, "Text"},
      {"Content/ScrollContent", eng::BindingKind::Component, "Image"},
  };
  // The lives one level costs, shown on the level button.
  static constexpr const char* kEnergyText = "5";

  ~HallView() override;

  // Remaining online seconds as the countdown shows them: "mm:ss", or "H:mm:ss" from an
  // hour on; the seconds are truncated.
  static std::string FormatOnlineTime(float remainingSeconds);

  LevelBtn* levelBtn() const { return m_BtnLevel.get(); }
  OnlineBtn* onlineBtn() const { return m_BtnOnline.get(); }
  PageView* pageView() const { return m_StarMapPage.get(); }
  // The debug button, made only in debug builds.
  TipsBtn* gmBtn() const { return m_BtnGM.get(); }
  bool onlineCountdownRunning() const { return m_onlineRunning; }

  void OnClickLevel();
  void OnPageChange(int index);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void RefreshTexts();
  void RefreshLevelBtn();
  void SetupOnline();
  void StopOnline();
  eng::Routine UpdateOnline();
  eng::Routine OpenLevelMap();
  void StopListening();
  void OnLanguageUpdate() { RefreshTexts(); }
  void OnOnlineUpdate(const Event::OnlineUpdateEvent&) { SetupOnline(); }
  // Writes the badge; false when the reward is ready (or none is left).
  bool ShowRemaining(float remaining);

  std::unique_ptr<LevelBtn> m_BtnLevel;
  std::unique_ptr<TipsBtn> m_BtnNotice, m_BtnSetting, m_BtnEmail, m_BtnAchievement, m_BtnShare, m_BtnGM;
  std::unique_ptr<OnlineBtn> m_BtnOnline;
  eng::Handle<eng::Button> m_BtnLeft, m_BtnRight;
  eng::Handle<eng::Text> m_TextStar, m_TextProgress;
  std::unique_ptr<StarMapPageAdapter> m_StarMapPageAdapter;
  std::unique_ptr<PageView> m_StarMapPage;
  std::unique_ptr<HallViewPresenter> m_Presenter;
  Framework::SpriteSlot m_UnlockIcon;
  eng::RoutineHandle m_UpdateOnlineRoutine;
  bool m_listening = false;
  bool m_opening = false;
  bool m_onlineRunning = false;
};

}  // namespace Game

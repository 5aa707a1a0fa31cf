#pragma once
// The level map screen: one chapter's scrolling map under the resource bar, with close,
// pet line-up, skill bubbles, stored gifts and star rewards buttons. Opened after a level,
// it replays a win of the newest level: the stars fly onto the node, the pointer walks to
// the next level and that level is chosen as a tap would.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "framework/event/GiftStateEvent.h"
#include "framework/event/GiftStoreEvent.h"
#include "framework/event/LevelStarProcessEvent.h"
#include "framework/ui/UIView.h"
#include "screens/gift/GiftEffectController.h"
#include "screens/hall/StarBtn.h"
#include "screens/hall/TextTipsBtn.h"
#include "screens/hall/TipsBtn.h"
#include "screens/map/LevelScrollMap.h"
#include "screens/map/LevelViewPresenter.h"
#include "screens/map/StarEffectController.h"

namespace Game {

class LevelView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnFight", eng::BindingKind::Component, "Button"},
      {"Content/BtnSkill", eng::BindingKind::Component, "Button"},
      {"Content/BtnGift", eng::BindingKind::Component, "Button"},
      {"Content/BtnStar", eng::BindingKind::Component, "Button"},
      {"Content/MenuTop", eng::BindingKind::Node},
      {"Content/MenuBottom", eng::BindingKind::Node},
      {"ScrollView", eng::BindingKind::Component, "ScrollRect"},
      {"ScrollView/Viewport/Content/LevelItem", eng::BindingKind::Node},
      {"ScrollView/Viewport/Content/LevelGift", eng::BindingKind::Node},
      {"ScrollView/Viewport/Content/Pointer", eng::BindingKind::Node},
      {"ScrollView/Viewport/Content/PointWave", eng::BindingKind::Node},
      {"ScrollView/Viewport/Content/Cloud", eng::BindingKind::Node},
      {"ScrollView/Viewport/Content/FogArea", eng::BindingKind::Node},
      {"EffectContent", eng::BindingKind::Node},
      {"EffectContent/Star", eng::BindingKind::Node},
      {"EffectContent/Mask", eng::BindingKind::Component, "CanvasGroup"},
  };

  LevelScrollMap* scrollMap() const { return m_LevelScrollMap.get(); }
  StarEffectController* effectController() const { return m_EffectController.get(); }
  GiftEffectController* giftEffectController() const { return m_GiftEffectController.get(); }
  StarBtn* starBtn() const { return m_BtnStar.get(); }
  TextTipsBtn* giftBtn() const { return m_BtnGift.get(); }
  TipsBtn* fightBtn() const { return m_BtnFight.get(); }
  bool isShowRoutineRunning() const { return static_cast<bool>(m_ShowRoutine) && m_RoutineRunning; }

  // When each star of the last fly-in reached its node, in seconds after the fly-in began.
  const std::vector<float>& starArrivals() const { return m_StarArrivals; }

  void RefreshStarBtn();
  void RefreshGiftBtn();

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Routine ShowRoutine();
  eng::Routine NewestLevelWon(int passed);
  eng::Routine GuideSteps();
  void StopShowRoutine();
  void OnLevelStarProcess(const Event::LevelStarProcessEvent&);
  void OnGiftStore(const Event::GiftStoreEvent&);
  void OnGiftState(const Event::GiftStateEvent&);
  void OnClose();

  std::unique_ptr<TipsBtn> m_BtnFight;
  std::unique_ptr<TextTipsBtn> m_BtnGift;
  std::unique_ptr<StarBtn> m_BtnStar;
  std::unique_ptr<LevelViewPresenter> m_Presenter;
  std::unique_ptr<LevelScrollMap> m_LevelScrollMap;
  std::unique_ptr<StarEffectController> m_EffectController;
  std::unique_ptr<GiftEffectController> m_GiftEffectController;
  std::function<bool()> m_PetFightCheck;
  eng::RoutineHandle m_ShowRoutine;
  bool m_RoutineRunning = false;
  // Shared with the star and pointer callbacks, which can outlive a stopped routine.
  std::vector<float> m_StarArrivals;
  std::shared_ptr<int> m_RoutineGeneration = std::make_shared<int>(0);
};

}  // namespace Game

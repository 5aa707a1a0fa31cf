#pragma once
// The controller of one level in play. Module "Game" makes it, its loader runs Load behind
// the loading view and calls UnLoad; the module's load and unload steps call Activate and
// Deactivate. In between it owns the board, the launcher, the shot handlers, the effects
// and the level's scope, and drives the in-level views through their callbacks. A level
// that cannot be loaded leaves it without a board: activation then sends the player back to
// the map.
#include <functional>
#include <memory>
#include <string>

#include "board/Bubble.h"
#include "board/MapEvent.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/core/BaseObject.h"
#include "play/BubbleEmitHandlerManager.h"
#include "play/LevelResourceSink.h"
#include "play/ShotContext.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Game {

namespace Event {
struct BubbleSkillInfoChangeEvent;
struct GameResChangeEvent;
}  // namespace Event

class AdsInterstitial;
class AdsRewarded;
class BubbleFactory;
class BubbleFallController;
class BubbleMap;
class BubbleScoreController;
class CancelPropsView;
class ChainFactory;
class GameView;
class LevelEffectController;
class LevelEmitController;
class LevelScope;
class LoseView;
class MaskView;
class MenuView;
class PassConditionView;
class QuitConfirmView;
class WinEffectView;
class WinView;
class BuyToContinueView;

class GameSystem : public Framework::BaseObject {
 public:
  // The toast shown when a level's layout cannot be read.
  static constexpr const char* kLevelLoadFailedKey = "level_load_failed";
  static constexpr float kContainerWidth = 7.5f;
  static constexpr float kDefaultContentHeight = 13.34f;

  GameSystem();
  ~GameSystem() override;
  GameSystem(const GameSystem&) = delete;
  GameSystem& operator=(const GameSystem&) = delete;

  // Called by module "Game" and its loader, in this order.
  eng::Routine Load();
  void Activate();
  void Deactivate();
  void UnLoad();

  void StartGame();
  void RestartGame();
  void UpdateFightPet();
  void OnEmitBubbleChange(Bubble* bubble);
  void OnMaskViewClick();
  void OnGameResChangeEvent(const Event::GameResChangeEvent& e);
  void OnBubbleInfoChange(const Event::BubbleSkillInfoChangeEvent& e);
  void OnBubbleSkillChange(int skillId);
  void CheckSetSkillBubbleWithLevel();

  // The turn.
  void OnUpdate();
  void OnKeyBackClick();
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void CalculateEmitResult(const BubblePtr& emitBubble);
  void OnHandleDataCallback();
  void OnHandleCallback();
  void OnEmitEnd();
  void OnBubbleAddEvent(const MapEvent& e);
  void OnBubbleDelEvent(const MapEvent& e);
  void OnDragonSaveEvent(const MapEvent& e);
  void OnActiveBubbleClearEvent(const MapEvent& e);
  void OnBossBubbleKillEvent(const MapEvent& e);
  void OnScoreAddEvent(int addScore);

  // The level's end: the win and its payout, the continue offer, the loss, the pause menu
  // and the way back to the map (or the editor).
  void OnGamePass();
  void OnWinClose(bool isPassCurrentLast);
  void OnNextLevel(bool isPassCurrentLast);
  void OnNoEmitBubbles();
  void OnBuyContinueCallback(bool free);
  void OnAdContinue();
  void OnAdContinueCallback(bool success);
  void OnCloseCallback();
  void OnGameOver();
  void OnRetry();
  void OnFailClose();
  void OnFailInterstitialCallback();
  void OnBack();
  void OnQuitCancel();
  void OnConfirmBack();
  void OnQuitRestart();
  void OnAdRestart();
  void OnAdRestartCallback(bool reward);
  void OnRestart() { RestartGame(); }

  // The in-level adverts: a rewarded unit for continues and restarts, an interstitial
  // between levels under the advert score rule.
  static constexpr const char* KEY_AD_SCORE = "KEY_AD_SCORE";
  static constexpr const char* KEY_INTERSTITIAL_AD_TIME = "KEY_INTERSTITIAL_AD_TIME";
  static constexpr const char* KEY_FIRST_CONTINUE_SHOW = "KEY_FIRST_CONTINUE_SHOW";
  static constexpr int kContinueDiamonds = 50;
  static constexpr int kContinueShots = 5;
  static constexpr int kAdContinueShots = 3;
  static constexpr int kWinAdScore = 50;
  static constexpr int kLoseAdScore = 25;
  static constexpr int kInterstitialAdScore = 100;
  static constexpr float kAdReloadSeconds = 3;
  static constexpr int kAdReloadLimit = 5;

  // Skill bubbles: chosen from the in-level menu, taken back through the bar or a tap on
  // the launcher; both wait, like a shot, for input to be unlocked.
  void OnSkillBubbleChoose(int skillId);
  void OnCancelProps();
  // The exchange screen opened for an empty stock has closed.
  void OnSkillBubbleBuySuccess();

  // The in-level tutorial, the last step of a level's start.
  void DoShowGuide();
  void CheckGuide();
  void CheckSkillGuide();
  void StartSimulateDrag();
  void StopSimulateDrag();
  void RegisterAd();
  void LoadAd();
  void UnRegisterAd();
  void OnAdLoaded();
  void OnAdFailedToLoad();
  void OnAdInterstitialLoaded();
  void OnAdInterstitialFailedToLoad();
  void OnAdInterstitialClosed();
  // callback runs exactly once: at once, or when the interstitial closes.
  void CheckPlayInterstitial(bool isPassCurrentLast, eng::Action<> callback);
  // The level's two advert units.
  static AdsRewarded* RewardedFacade();
  static AdsInterstitial* InterstitialFacade();
  int loadAdVideoCount() const { return m_loadAdVideoCount; }
  int loadAdInterstitialCount() const { return m_loadAdInterstitialCount; }
  bool hasInterstitialCallback() const { return static_cast<bool>(m_interstitialPlayCallback); }

  // State for the views, tests and scenario hooks.
  bool isControllable() const { return m_isControllable; }
  bool isDragging() const { return m_isDragging; }
  bool hasLevel() const { return m_hasLevel; }
  bool isActive() const { return m_active; }
  bool isSimulatingDrag() const { return static_cast<bool>(m_SimulateDragRoutine); }
  int currentMaxRow() const { return m_currentMaxRow; }
  BubbleMap* bubbleMap() const { return m_bubbleMap.get(); }
  LevelEmitController* emitController() const { return m_emitController.get(); }
  LevelScope* scope() const { return m_scope.get(); }
  BubbleFallController* falls() const { return m_falls.get(); }
  GameView* gameView() const { return m_gameView; }
  MenuView* menuView() const { return m_menuView; }
  MaskView* maskView() const { return m_maskView; }
  const eng::TweenPtr& bubbleShowProcess() const { return m_bubbleShowProcess; }
  const eng::TweenPtr& scrollTween() const { return m_scrollTween; }
  eng::Transform* bubbleContainer() const { return m_bubbleContainer.get(); }
  // The last system activated and not yet deactivated (scenario commands).
  static GameSystem* Current() { return s_current; }

 private:
  eng::Routine InitGame();
  bool FindSceneRoot();
  void BindViews();
  void ClearViewBindings();
  void HideLevelDialogs();
  void BuildBoard();
  const eng::GameObject* LoadBubbleTemplate(const std::string& address);
  void WireBoardListeners(bool add);
  void StartShowBubbles();
  void OnBubbleShowEnd();
  void OnPassConditionEnd();
  void OnEmitBubbleInited();
  eng::Routine ShowPropsEffect();
  eng::Routine DoShowGuideProcess();
  eng::Routine DoSimulateDrag();
  void AimSimulatedPointer(float offset);
  void OnGuideLevelEnd();
  void ShowGuideSign();
  eng::Action<> GuideCallback(void (GameSystem::*step)(), const char* name);
  // A skill bubble still in the launcher goes back to the stock (not on its free level).
  void ReturnLoadedSkill();
  void UnlockInput();
  void ShowMask(bool shown);
  void OnLevelLoadFailed();
  void GoBackToMap();
  void SetAimFromPointer(eng::Vector3 world);
  eng::Vector3 PointerInContainer() const;
  bool IsPointerOverUI() const;
  void OnGoalEvent(int passType);
  void ClearLevelState();
  // Outcome helpers.
  void OnWinEffectEnd(bool isPassCurrentLast);
  void ShowContinueOffer(int leftDragons);
  void ResumeAfterContinue();
  void ShowLevelInfoPanel();
  void ShowPauseButton(bool shown);
  void LeaveToMap(bool isWin, bool failReport);
  void ShowRewarded(void (GameSystem::*onClosed)(bool));
  eng::Routine WaitToLoadAdVideo(std::weak_ptr<int> alive);
  eng::Routine WaitToLoadAdInterstitial(std::weak_ptr<int> alive);
  // Wraps a callback so that it does nothing once this controller is gone.
  template <class... A, class F>
  eng::Action<A...> Guarded(F fn) {
    return eng::Action<A...>([alive = std::weak_ptr<int>(m_alive), fn](A... a) {
      if (!alive.expired()) fn(a...);
    });
  }

  static inline GameSystem* s_current = nullptr;

  bool m_isControllable = false;
  bool m_isDragging = false;
  bool m_hasLevel = false;
  bool m_active = false;
  bool m_isEditorModel = false;
  int m_currentMaxRow = 0;

  GameView* m_gameView = nullptr;
  MenuView* m_menuView = nullptr;
  MaskView* m_maskView = nullptr;
  QuitConfirmView* m_quitConfirmView = nullptr;
  CancelPropsView* m_cancelPropsView = nullptr;
  LoseView* m_LoseView = nullptr;
  WinView* m_winView = nullptr;
  WinEffectView* m_winEffectView = nullptr;
  PassConditionView* m_passConditionView = nullptr;
  BuyToContinueView* m_buyToContinueView = nullptr;

  eng::Handle<eng::GameObject> m_root;
  eng::Handle<eng::Transform> m_bubbleContent;
  eng::Handle<eng::Transform> m_bubbleContainer;
  eng::Handle<eng::Transform> m_dropContainer;
  eng::Handle<eng::Transform> m_effectContainer;
  eng::Handle<eng::Transform> m_emitContainer;
  eng::Handle<eng::GameObject> m_scopeObject;
  eng::Handle<eng::GameObject> m_templates;
  eng::Handle<LevelScope> m_scope;
  eng::Handle<BubbleFallController> m_falls;

  std::unique_ptr<BubbleFactory> m_bubbleFactory;
  std::unique_ptr<ChainFactory> m_chainFactory;
  std::unique_ptr<LevelEmitController> m_emitController;
  std::unique_ptr<LevelEffectController> m_effectController;
  std::unique_ptr<BubbleScoreController> m_scoreController;
  std::unique_ptr<BubbleMap> m_bubbleMap;
  ShotContext m_shotContext;
  BubbleEmitHandlerManager m_fireBubbleHandlerManager;
  LevelResourceSink m_resourceSink;

  eng::RoutineHandle m_SimulateDragRoutine;
  eng::TweenPtr m_bubbleShowProcess;
  eng::TweenPtr m_scrollTween;
  bool m_propsStepDone = false;
  int m_startSerial = 0;

  // Whether lives were infinite at the level's first shot: the win gives lives back by the
  // same answer the charge had.
  bool m_chargeInfiniteLife = false;
  bool m_continueFree = false;
  bool m_showedInfoView = false;
  eng::Action<> m_interstitialPlayCallback;
  eng::RoutineHandle m_waitToLoadAdVideoRoutine;
  eng::RoutineHandle m_waitToLoadAdInterstitialRoutine;
  int m_loadAdVideoCount = 0;
  int m_loadAdInterstitialCount = 0;
  // The handlers this controller gave the advert facades, kept to remove exactly those.
  eng::Action<> m_rewardedLoaded;
  eng::Action<> m_rewardedFailed;
  eng::Action<bool> m_rewardedClosed;
  eng::Action<> m_interstitialLoaded;
  eng::Action<> m_interstitialFailed;
  eng::Action<> m_interstitialClosed;
  // Expires with this controller; callbacks handed out hold it weakly.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Game

// The end of a level in GameSystem: the win and its payout, the continue offer and its
// answers, the loss, the pause menu and the way back to the map or the editor.
#include <exception>
#include <functional>

#include "board/BubbleMap.h"
#include "data/config/ItemId.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/constant/GameConst.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "play/GameSystem.h"
#include "play/LevelEmitController.h"
#include "play/LevelLives.h"
#include "play/LevelScope.h"
#include "screens/level/BuyToContinueView.h"
#include "screens/level/GameView.h"
#include "screens/level/MenuView.h"
#include "screens/level/QuitConfirmView.h"
#include "screens/level/WinEffectView.h"
#include "screens/level/WinView.h"
#include "services/ad/AdsRewarded.h"
#include "services/analytics/GameAnalytics.h"

namespace Game {

namespace {

// The result is null while no UI manager exists, so callers test it and go on without the screen.
Framework::UIManager* Views() {
  return Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
}

// Analytics is a report, never a condition of the outcome: a failing call is logged and
// the level's result is kept all the same.
void Report(const char* what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    eng::Log::Warning(std::string("analytics ") + what + " failed: " + e.what());
  } catch (...) {
    // Something thrown that is not a std::exception carries no text to log, but it must not escape
    // into the outcome code either.
    eng::Log::Warning(std::string("analytics ") + what + " failed");
  }
}

// The number is padded to three digits, so level 7 is reported as "level-007". Finish and fail
// reports share this name and so refer to the same level.
std::string LevelName(int level) { return eng::Format("level-{0:D3}", level); }

// A missing key counts as 0. CheckPlayInterstitial compares this sum with its threshold and sets
// it back to 0 once an interstitial is due.
void AddAdScore(int points) {
  eng::PlayerPrefs::SetInt(GameSystem::KEY_AD_SCORE, eng::PlayerPrefs::GetInt(GameSystem::KEY_AD_SCORE, 0) + points);
}

}  // namespace

// ---- the win ----

void GameSystem::OnGamePass() {
  // Locked before the payout, so neither a drag nor the pause menu can act on the finished board.
  m_isControllable = false;
  ShowMask(true);
  GameData* data = GameData::instance();
  const int level = data->level;
  Report("finishLevel", [&] { GameAnalytics::FinishLevel(LevelName(level)); });
  bool isPassCurrentLast = false;
  // Both are cleared here because the code below sets them only in some cases: a test play, or a
  // win without a better score, must not show the values of an earlier level.
  data->newRecord = false;
  data->lifeGranted = 0;
  // A test play from the editor grants nothing and leaves every level record alone: its
  // levels may lie beyond the player's 280.
  if (!m_isEditorModel) {
    LevelData* levels = LevelData::instance();
    UserData* user = UserData::instance();
    // Only a win on the furthest level moves the player on. With currentLevel at 12, winning 12
    // makes it 13, while replaying 5 changes nothing here.
    if (level == levels->currentLevel.value()) {
      // On the last level currentLevel stays put, yet the win still counts as passing the furthest
      // level.
      if (level < Framework::GameConst::LevelCount) {
        levels->currentLevel = level + 1;
        int current = levels->currentLevel.value();
        Report("setPlayerLevel", [current] { GameAnalytics::SetPlayerLevel(current); });
      }
      eng::Log::Info(eng::Format("current level {0}", levels->currentLevel.value()));
      isPassCurrentLast = true;
    }
    // The answer was fixed at the first shot, so infinite life that starts or runs out during the
    // level does not change whether lives are given back.
    if (!m_chargeInfiniteLife) {
      data->lifeGranted = data->lifeBack();
      user->addLife(data->lifeGranted, false, {});
    }
    // Added before OnWinClose asks for the interstitial, so this win already counts towards it.
    AddAdScore(kWinAdScore);
    // The two lists are paid one after the other, so an id found in both receives both counts.
    for (const auto& [id, count] : data->GetGameResDict()) user->addRes(id, count, false, {});
    for (const auto& [id, count] : data->GetGameResPlusDict()) user->addRes(id, count, false, {});

    LevelInfo& info = levels->GetLevelInfo(level);
    const int stars = data->starCount();
    if (stars >= 1) {
      // The gift follows the stars of this win, on a replay too: two stars store 400002. A win
      // without a star skips this and keeps the earlier gift.
      info.gift = 400000 + stars;
      info.hasUpgrade = false;
    }
    info.isPass = true;
    // An equal score is no record. A first win with score 0 therefore sets isPass but not
    // newRecord.
    if (info.score < data->score) {
      info.score = data->score;
      // The player's total grows by the difference only: a record of 1 star beaten with 3 adds 2.
      // This has to run before info.starCount is overwritten.
      if (info.starCount < stars) user->starCount = user->starCount.value() + (stars - info.starCount);
      info.starCount = stars;
      data->newRecord = true;
    }
    levels->Save();
  }

  PlaySfx("Audio/game/winGirl");
  // isPassCurrentLast travels by value through the whole chain of banner, win view, interstitial
  // and map, because currentLevel has already moved on and can't be compared again. A missing view
  // is skipped by calling its callback directly, so the win still reaches the map.
  auto onBannerEnd = Guarded<>([this, isPassCurrentLast] { OnWinEffectEnd(isPassCurrentLast); });
  if (m_winEffectView) m_winEffectView->Show(onBannerEnd);
  else onBannerEnd();
}

void GameSystem::OnWinEffectEnd(bool isPassCurrentLast) {
  StopBgm();
  PlaySfx("Audio/game/win");
  auto leave = Guarded<>([this, isPassCurrentLast] { OnWinClose(isPassCurrentLast); });
  if (m_winView) m_winView->Show(leave, leave);
  else leave();
}

void GameSystem::OnWinClose(bool isPassCurrentLast) {
  // The way to the map lies in the callback, which runs at once when no advert is due and
  // otherwise after the advert closes.
  CheckPlayInterstitial(isPassCurrentLast, Guarded<>([this, isPassCurrentLast] {
                          OnNextLevel(isPassCurrentLast);
                          if (m_winView) m_winView->Close();
                        }));
}

void GameSystem::OnNextLevel(bool isPassCurrentLast) {
  if (!m_isEditorModel) {
    eng::Log::Info("onNextLevel");
    GameData* data = GameData::instance();
    // These flags carry the result out of the level. A test play leaves them as they were.
    data->isPassCurrentLast = isPassCurrentLast;
    data->isWin = true;
  }
  GoBackToMap();
}

// ---- out of shots: the continue offer ----

void GameSystem::OnNoEmitBubbles() {
  m_isControllable = false;
  ShowMask(true);
  // The count is read at the end of the turn, and the offer is posted to the level's scope instead
  // of opening inside the turn's own callback.
  int dragons = m_bubbleMap->m_leftDragonBubbleCount;
  m_scope->Post(eng::Action<>([this, dragons] { ShowContinueOffer(dragons); }));
}

void GameSystem::ShowContinueOffer(int leftDragons) {
  StopBgm();
  PlaySfx("Audio/game/lose");
  // The first offer ever is free, taken or not. The editor's continues are always free and
  // leave the player's stored flag alone.
  bool free = true;
  if (!m_isEditorModel) {
    // The first offer reads 0, is free and stores 1; later ones read 1 and cost diamonds.
    free = eng::PlayerPrefs::GetInt(KEY_FIRST_CONTINUE_SHOW, 0) == 0;
    if (free) eng::PlayerPrefs::SetInt(KEY_FIRST_CONTINUE_SHOW, 1);
  }
  m_continueFree = free;
  AdsRewarded* rewarded = RewardedFacade();
  // The editor counts as loaded because ShowRewarded grants the reward there without an advert.
  // Otherwise a missing advert starts loading now, and OnAdLoaded enables the button when it
  // arrives.
  bool loaded = m_isEditorModel || (rewarded && rewarded->IsLoad());
  if (!loaded && rewarded) rewarded->Load();
  if (m_buyToContinueView) {
    m_buyToContinueView->SetFree(free);
    m_buyToContinueView->SetAdButtonEnable(loaded);
    m_buyToContinueView->Show(leftDragons, Guarded<>([this, free] { OnBuyContinueCallback(free); }),
                              Guarded<>([this] { OnAdContinue(); }), Guarded<>([this] { OnCloseCallback(); }));
  }
  if (Framework::UIManager* ui = Views()) {
    // Remembers whether this offer opened the view, so that ShowLevelInfoPanel does not hide one
    // that was already open.
    m_showedInfoView = !ui->IsViewActive(Framework::ViewConst::InfoView);
    if (m_showedInfoView) ui->Show(Framework::ViewConst::InfoView);
  }
  if (m_gameView) m_gameView->HideInfo();
  // The resource bar takes the top of the screen, where the pause button stands.
  ShowPauseButton(false);
}

void GameSystem::ShowPauseButton(bool shown) {
  if (eng::Transform* pause = m_menuView ? m_menuView->pauseButton() : nullptr) pause->gameObject().SetActive(shown);
}

void GameSystem::OnBuyContinueCallback(bool free) {
  // The order matters: evaluation stops at the first true term, so a free or editor continue never
  // reaches TrySpend and takes no diamonds.
  bool paid = free || m_isEditorModel ||
              UserData::instance()->TrySpend(static_cast<int>(Enum::ItemId::Diamond), kContinueDiamonds);
  if (!paid) {
    auto bundle = std::make_shared<Framework::Bundle>();
    bundle->stringValue = "diamond";
    bundle->boolValue = true;
    if (Framework::UIManager* ui = Views()) ui->Show(Framework::ViewConst::ShopDiamondView, bundle);
    // The offer stays: once diamonds are bought the same button pays.
    if (m_buyToContinueView) m_buyToContinueView->SetButtonsInteractable(true);
    return;
  }
  PlayBgm("Audio/game/musicNei");
  if (m_buyToContinueView) m_buyToContinueView->Hide();
  m_emitController->AddEmitCount(kContinueShots);
  ResumeAfterContinue();
}

void GameSystem::OnAdContinue() { ShowRewarded(&GameSystem::OnAdContinueCallback); }

void GameSystem::OnAdContinueCallback(bool success) {
  if (!success) {
    if (m_buyToContinueView) {
      // The offer stays open with its other answers usable. ShowRewarded starts the next load only
      // after this callback, so a successful load enables the button again afterwards.
      m_buyToContinueView->SetAdButtonEnable(false);
      m_buyToContinueView->SetButtonsInteractable(true);
    }
    return;
  }
  PlayBgm("Audio/game/musicNei");
  if (m_buyToContinueView) m_buyToContinueView->Hide();
  m_emitController->AddEmitCount(kAdContinueShots);
  ResumeAfterContinue();
}

void GameSystem::ResumeAfterContinue() {
  // The shots have been added by now. The launcher is refilled and the map told of the new bubble
  // before input unlocks, so the player can't aim with the state of the empty launcher.
  m_emitController->PrepareNextBubble(*m_bubbleMap);
  if (Bubble* current = m_emitController->GetCurrentEmitBubble()) m_bubbleMap->OnEmitBubbleChange(current);
  UpdateFightPet();
  UnlockInput();
  ShowLevelInfoPanel();
}

void GameSystem::ShowLevelInfoPanel() {
  if (m_gameView && m_gameView->m_infoView) m_gameView->m_infoView->gameObject().SetActive(true);
  ShowPauseButton(true);
  if (m_showedInfoView)
    if (Framework::UIManager* ui = Views()) ui->Hide(Framework::ViewConst::InfoView);
  // Cleared so that a later call can't hide a view which this offer did not open.
  m_showedInfoView = false;
}

void GameSystem::OnCloseCallback() {
  ShowLevelInfoPanel();
  OnGameOver();
}

// ---- the loss ----

void GameSystem::OnGameOver() {
  const int level = GameData::instance()->level;
  if (!m_isEditorModel) {
    AddAdScore(kLoseAdScore);
    PetData::instance()->CheckFightPetEnergy();
  }
  Report("failLevel", [level] { GameAnalytics::FailLevel(LevelName(level)); });
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->intDict()["level"] = level;
  if (Framework::UIManager* ui = Views()) ui->Show(Framework::ViewConst::LoseView, bundle);
}

void GameSystem::OnRetry() {
  // With false only the collected score can make an interstitial due, not the passing of a
  // particular level.
  CheckPlayInterstitial(false, Guarded<>([this] { RestartGame(); }));
}

void GameSystem::OnFailClose() {
  CheckPlayInterstitial(false, Guarded<>([this] { OnFailInterstitialCallback(); }));
}

void GameSystem::OnFailInterstitialCallback() {
  if (!m_isEditorModel) GameData::instance()->isPassCurrentLast = false;
  // No fail report here, as OnGameOver has already sent one for this loss.
  LeaveToMap(false, false);
}

// ---- the pause menu ----

void GameSystem::OnBack() {
  // A pause mid-turn would restart or quit on a board that is still resolving.
  if (!m_isControllable) return;
  GameData* data = GameData::instance();
  // After the first shot leaving has a price, so the player must confirm it.
  if (data->hasEmitted) {
    Framework::AudioManager::instance()->PauseBgm();
    if (m_quitConfirmView) m_quitConfirmView->Show(data->starCount(), data->score);
    return;
  }
  // Nothing has been charged yet: the level is left at once.
  LeaveToMap(false, true);
}

void GameSystem::OnQuitCancel() { Framework::AudioManager::instance()->PlayBgm(); }

// This way out does not pass OnGameOver, so the failure is reported on leaving.
void GameSystem::OnConfirmBack() { LeaveToMap(false, true); }

void GameSystem::OnQuitRestart() {
  if (LevelLives::CanStartLevel()) {
    RestartGame();
    return;
  }
  if (Framework::UIManager* ui = Views()) ui->Show(Framework::ViewConst::ShopSaleView);
  ToastSystem::instance()->Show(Framework::I18n::GetValue("30004"));
}

void GameSystem::OnAdRestart() { ShowRewarded(&GameSystem::OnAdRestartCallback); }

void GameSystem::OnAdRestartCallback(bool reward) {
  if (!reward) {
    if (m_quitConfirmView) m_quitConfirmView->SetButtonsInteractable(true);
    return;
  }
  if (m_quitConfirmView) m_quitConfirmView->Hide();
  // Makes the restarted level free: its first shot reads the flag, charges no life and clears it.
  GameData::instance()->isUseAd = true;
  RestartGame();
}

// ---- leaving ----

void GameSystem::LeaveToMap(bool isWin, bool failReport) {
  // A drag still held is dropped along with the lock, so its release can't fire while the map is
  // opening.
  m_isControllable = false;
  m_isDragging = false;
  ShowMask(true);
  if (!m_isEditorModel) {
    GameData::instance()->isWin = isWin;
    if (failReport) {
      int level = GameData::instance()->level;
      Report("failLevel", [level] { GameAnalytics::FailLevel(LevelName(level)); });
    }
  }
  GoBackToMap();
}

}  // namespace Game

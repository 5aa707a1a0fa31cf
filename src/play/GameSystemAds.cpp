// The in-level adverts of GameSystem: registering both units while the level is active,
// retrying failed loads, showing the rewarded advert for a continue or a restart, and the
// interstitial rule between levels.
#include <string>

#include "data/player/GameData.h"
#include "data/player/UserData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/constant/AdConst.h"
#include "framework/constant/GameConst.h"
#include "play/GameSystem.h"
#include "screens/level/BuyToContinueView.h"
#include "services/ad/AdManager.h"
#include "services/ad/AdsInterstitial.h"
#include "services/ad/AdsRewarded.h"

namespace Game {

AdsRewarded* GameSystem::RewardedFacade() {
  AdManager* ads = AdManager::Instance();
  return ads ? ads->GetAdsRewarded(Framework::AdConst::Rewarded()) : nullptr;
}

AdsInterstitial* GameSystem::InterstitialFacade() {
  AdManager* ads = AdManager::Instance();
  return ads ? ads->GetAdsInterstitial(Framework::AdConst::Interstitial()) : nullptr;
}

void GameSystem::RegisterAd() {
  m_rewardedLoaded = Guarded<>([this] { OnAdLoaded(); });
  m_rewardedFailed = Guarded<>([this] { OnAdFailedToLoad(); });
  m_interstitialLoaded = Guarded<>([this] { OnAdInterstitialLoaded(); });
  m_interstitialFailed = Guarded<>([this] { OnAdInterstitialFailedToLoad(); });
  m_interstitialClosed = Guarded<>([this] { OnAdInterstitialClosed(); });
  if (AdsRewarded* rewarded = RewardedFacade()) {
    rewarded->OnAdLoaded += m_rewardedLoaded;
    rewarded->OnAdFailedToLoad += m_rewardedFailed;
  }
  if (AdsInterstitial* interstitial = InterstitialFacade()) {
    interstitial->OnAdLoaded = m_interstitialLoaded;
    interstitial->OnAdFailedToLoad = m_interstitialFailed;
    interstitial->OnAdClosed = m_interstitialClosed;
  }
}

void GameSystem::LoadAd() {
  AdsInterstitial* interstitial = InterstitialFacade();
  if (interstitial && !UserData::instance()->isAdRemove.value()) interstitial->Load();
  if (AdsRewarded* rewarded = RewardedFacade()) rewarded->Load();
}

// Only what this controller gave the facades goes: a later owner's handlers stay.
void GameSystem::UnRegisterAd() {
  if (AdsRewarded* rewarded = RewardedFacade()) {
    rewarded->OnAdLoaded -= m_rewardedLoaded;
    rewarded->OnAdFailedToLoad -= m_rewardedFailed;
    if (m_rewardedClosed && rewarded->OnAdClosed == m_rewardedClosed) rewarded->OnAdClosed = nullptr;
  }
  if (AdsInterstitial* interstitial = InterstitialFacade()) {
    if (interstitial->OnAdLoaded == m_interstitialLoaded) interstitial->OnAdLoaded = nullptr;
    if (interstitial->OnAdFailedToLoad == m_interstitialFailed) interstitial->OnAdFailedToLoad = nullptr;
    if (interstitial->OnAdClosed == m_interstitialClosed) interstitial->OnAdClosed = nullptr;
  }
  m_rewardedClosed = nullptr;
}

void GameSystem::OnAdLoaded() {
  if (m_buyToContinueView) m_buyToContinueView->SetAdButtonEnable(true);
  m_loadAdVideoCount = 0;
}

void GameSystem::OnAdFailedToLoad() {
  if (m_waitToLoadAdVideoRoutine) StopCoroutine(m_waitToLoadAdVideoRoutine);
  m_waitToLoadAdVideoRoutine = StartCoroutine(WaitToLoadAdVideo(m_alive));
}

void GameSystem::OnAdInterstitialLoaded() { m_loadAdInterstitialCount = 0; }

void GameSystem::OnAdInterstitialFailedToLoad() {
  if (m_waitToLoadAdInterstitialRoutine) StopCoroutine(m_waitToLoadAdInterstitialRoutine);
  m_waitToLoadAdInterstitialRoutine = StartCoroutine(WaitToLoadAdInterstitial(m_alive));
}

// Taken before it runs, so a duplicate close or the facade's time-out finds nothing left.
void GameSystem::OnAdInterstitialClosed() {
  eng::Action<> callback = std::move(m_interstitialPlayCallback);
  m_interstitialPlayCallback = nullptr;
  if (callback) callback();
}

eng::Routine GameSystem::WaitToLoadAdVideo(std::weak_ptr<int> alive) {
  co_await eng::WaitForSeconds{kAdReloadSeconds};
  if (alive.expired()) co_return;
  if (m_loadAdVideoCount > kAdReloadLimit) {
    m_loadAdVideoCount = 0;
  } else {
    ++m_loadAdVideoCount;
    if (AdsRewarded* rewarded = RewardedFacade()) rewarded->Load();
  }
  m_waitToLoadAdVideoRoutine = {};
}

// Runs to its end even after the level is gone; the attempts counted belong to the level,
// so a gone one's last step only loads once more.
eng::Routine GameSystem::WaitToLoadAdInterstitial(std::weak_ptr<int> alive) {
  co_await eng::WaitForSeconds{kAdReloadSeconds};
  if (alive.expired()) {
    if (AdsInterstitial* interstitial = InterstitialFacade()) interstitial->Load();
    co_return;
  }
  if (m_loadAdInterstitialCount > kAdReloadLimit) {
    m_loadAdInterstitialCount = 0;
  } else {
    ++m_loadAdInterstitialCount;
    if (AdsInterstitial* interstitial = InterstitialFacade()) interstitial->Load();
  }
  m_waitToLoadAdInterstitialRoutine = {};
}

// Every close starts the next load, so a second continue of the level finds one ready.
void GameSystem::ShowRewarded(void (GameSystem::*onClosed)(bool)) {
  // A test play from the editor shows no advert: it counts as watched.
  if (m_isEditorModel) {
    (this->*onClosed)(true);
    return;
  }
  AdsRewarded* rewarded = RewardedFacade();
  if (!rewarded) {
    (this->*onClosed)(false);
    return;
  }
  m_rewardedClosed = Guarded<bool>([this, onClosed](bool reward) {
    m_rewardedClosed = nullptr;
    (this->*onClosed)(reward);
    if (AdsRewarded* ad = RewardedFacade()) ad->Load();
  });
  rewarded->OnAdClosed = m_rewardedClosed;
  rewarded->Show();
}

void GameSystem::CheckPlayInterstitial(bool isPassCurrentLast, eng::Action<> callback) {
  if (m_isEditorModel) {
    if (callback) callback();
    return;
  }
  const std::string now = std::to_string(eng::DateTime::Now().Ticks());
  if (eng::PlayerPrefs::GetString(KEY_INTERSTITIAL_AD_TIME).empty())
    eng::PlayerPrefs::SetString(KEY_INTERSTITIAL_AD_TIME, now);
  const int score = eng::PlayerPrefs::GetInt(KEY_AD_SCORE, 0);
  const int level = GameData::instance()->level;
  const int first = Framework::GameConst::INTERSTITIAL_AD_LEVEL;
  const bool due = (isPassCurrentLast && level == first) || (score >= kInterstitialAdScore && level >= first);
  if (!due) {
    if (callback) callback();
    return;
  }
  eng::PlayerPrefs::SetString(KEY_INTERSTITIAL_AD_TIME, now);
  eng::PlayerPrefs::SetInt(KEY_AD_SCORE, 0);
  if (UserData::instance()->isAdRemove.value()) {
    if (callback) callback();
    return;
  }
  eng::Log::Info("play interstitial");
  m_interstitialPlayCallback = std::move(callback);
  AdsInterstitial* interstitial = InterstitialFacade();
  if (interstitial && interstitial->IsLoad() && interstitial->OnAdClosed == m_interstitialClosed) {
    interstitial->Show();
    return;
  }
  OnAdInterstitialClosed();
}

}  // namespace Game

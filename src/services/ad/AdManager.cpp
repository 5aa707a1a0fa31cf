/*
 * Creates the manager on demand, hands out cached facades by ad unit id and moves their reports to
 * the main thread. Update drives the interstitials alone; the other facades get no tick.
 */
#include "services/ad/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "services/ad/AdManagerAndClient.h"

namespace Game {

AdManager* AdManager::Instance() {
  if (!m_instance) {
    eng::GameObject* go = eng::GameObject::Create("AdManager");
    AdManager* manager = go->AddComponent<AdManager>();
    // Stored before Init, so a nested Instance call would find this manager and not create a
    // second one.
    m_instance = manager;
    manager->Init();
    eng::DontDestroyOnLoad(go);
  }
  return m_instance.get();
}

void AdManager::Init() {
  m_sender = MainThreadHandOff::Current();
  m_AdManagerClient = std::make_unique<AdManagerAndClient>();
}

AdManager::~AdManager() { Shutdown(); }

void AdManager::OnDestroy() {
  // Clears the entry only if it is this manager's own, so a newer instance stays registered.
  if (m_instance.get() == this) m_instance.reset();
  Shutdown();
}

// Runs from OnDestroy and again from the destructor; the second pass finds the maps empty.
void AdManager::Shutdown() {
  *m_alive = false;
  // Each facade detaches its client from the native side before the sender goes.
  m_adsRewardedDict.clear();
  m_adsInterstitialDict.clear();
  m_adsBannerDict.clear();
}

void AdManager::AddTestDevice(const std::string& deviceId) {
  if (m_AdManagerClient) m_AdManagerClient->AddTestDevice(deviceId);
}

AdsRewarded* AdManager::GetAdsRewarded(const std::string& adUnitId) {
  auto& slot = m_adsRewardedDict[adUnitId];
  if (!slot) slot = std::make_unique<AdsRewarded>(adUnitId, this);
  return slot.get();
}

AdsInterstitial* AdManager::GetAdsInterstitial(const std::string& adUnitId) {
  auto& slot = m_adsInterstitialDict[adUnitId];
  if (!slot) slot = std::make_unique<AdsInterstitial>(adUnitId, this);
  return slot.get();
}

AdsBanner* AdManager::GetAdsBanner(const std::string& adUnitId) {
  auto& slot = m_adsBannerDict[adUnitId];
  if (!slot) slot = std::make_unique<AdsBanner>(adUnitId, this);
  return slot.get();
}

void AdManager::RunOnMain(eng::Action<> action) {
  // The step shares ownership of the flag and does not capture this, so it can still be tested
  // after the manager is gone.
  m_sender.Post([alive = m_alive, action = std::move(action)] {
    if (*alive && action) action();
  });
}

void AdManager::Update() {
  double now = eng::Time::unscaledTimeAsDouble();
  for (auto& [id, interstitial] : m_adsInterstitialDict) interstitial->Tick(now);
}

}  // namespace Game

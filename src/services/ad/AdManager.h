#pragma once
// The single entry point of the adverts: a component on the scene object "AdManager" that
// survives scene loads, with one facade per ad unit, made and cached on its first request
// (which registers the unit with the native side once a run). It is also the facades'
// main-thread runner: reports from native threads run on the main thread one frame later.
// Facades live as long as the manager; keep the manager's answer, not the facade, across
// a restart of the scene.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/ad/AdManagerClient.h"
#include "services/ad/AdsBanner.h"
#include "services/ad/AdsInterstitial.h"
#include "services/ad/AdsRewarded.h"
#include "services/ad/IAdManagerMainThreadRunner.h"
#include "services/core/MainThreadHandOff.h"

namespace Game {

class AdManager : public eng::Component, public IAdManagerMainThreadRunner {
 public:
  static constexpr const char* kTypeName = "AdManager";
  const char* TypeName() const override { return kTypeName; }
  // A copy starts empty: facades belong to the one manager.
  std::unique_ptr<eng::Component> CloneComponent() const override { return std::make_unique<AdManager>(); }

  AdManager() = default;
  ~AdManager() override;

  // Made on first use; a new one (with empty caches) once the object is destroyed.
  static AdManager* Instance();

  void AddTestDevice(const std::string& deviceId);
  AdsRewarded* GetAdsRewarded(const std::string& adUnitId);
  AdsInterstitial* GetAdsInterstitial(const std::string& adUnitId);
  AdsBanner* GetAdsBanner(const std::string& adUnitId);

  void RunOnMain(eng::Action<> action) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void Shutdown();

  static inline eng::Handle<AdManager> m_instance;
  MainThreadHandOff::Sender m_sender;
  // Cleared when the manager goes: steps still queued then are dropped.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::unique_ptr<AdManagerClient> m_AdManagerClient;
  std::map<std::string, std::unique_ptr<AdsRewarded>> m_adsRewardedDict;
  std::map<std::string, std::unique_ptr<AdsInterstitial>> m_adsInterstitialDict;
  std::map<std::string, std::unique_ptr<AdsBanner>> m_adsBannerDict;
};

}  // namespace Game

#include "framework/module/RewardedAdProvider.h"

#include <map>
#include <memory>
#include <string>

#include "data/system/IRewardedAd.h"
#include "data/system/RewardedAds.h"
#include "services/ad/AdManager.h"
#include "services/ad/AdsRewarded.h"

namespace Game {

namespace {

// One advert unit as the rules see it: the handler they assign goes to the facade right
// before the advert shows, as the facade expects.
class FacadeRewardedAd : public IRewardedAd {
 public:
  explicit FacadeRewardedAd(std::string unit) : m_unit(std::move(unit)) {}
  void Load() override {
    if (AdsRewarded* ad = Facade()) ad->Load();
  }
  void Show() override {
    AdsRewarded* ad = Facade();
    if (!ad) {
      if (OnAdClosed) OnAdClosed(false);
      return;
    }
    ad->OnAdClosed = OnAdClosed;
    ad->Show();
  }

 private:
  AdsRewarded* Facade() const {
    AdManager* manager = AdManager::Instance();
    return manager ? manager->GetAdsRewarded(m_unit) : nullptr;
  }
  std::string m_unit;
};

}  // namespace

void RewardedAdProvider::Install() {
  auto units = std::make_shared<std::map<std::string, std::unique_ptr<FacadeRewardedAd>>>();
  RewardedAds::SetProvider([units](const std::string& adUnitId) -> IRewardedAd* {
    auto& slot = (*units)[adUnitId];
    if (!slot) slot = std::make_unique<FacadeRewardedAd>(adUnitId);
    return slot.get();
  });
}

}  // namespace Game

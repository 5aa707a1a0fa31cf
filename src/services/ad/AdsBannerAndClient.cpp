/*
 * Turns each banner request into a guarded static Java call keyed by the unit id; the listener
 * given to Java at construction is the way back for its reports.
 */
#include "services/ad/AdsBannerAndClient.h"

#include "services/ad/AdBannerSize.h"
#include "services/ad/AdPosition.h"
#include "services/core/JavaGuard.h"

namespace Game {

AdsBannerAndClient::AdsBannerAndClient(std::string adUnitId)
    : m_AdUnitId(std::move(adUnitId)), m_listener(std::make_shared<AdBannerListener>(this)) {
  JavaGuard::Call("createBanner", [&] {
    m_AdManagerClass.CallStatic("createBanner", m_AdUnitId, AdBannerSize::BANNER, AdPosition::Bottom, m_listener);
  });
}

// Java may still hold the shared listener after this client is gone, so its pointer back here is
// cleared.
AdsBannerAndClient::~AdsBannerAndClient() { m_listener->SetClient(nullptr); }

bool AdsBannerAndClient::IsLoad() {
  return JavaGuard::Call(
      "isBannerLoaded", [&] { return m_AdManagerClass.CallStatic<bool>("isBannerLoaded", m_AdUnitId); }, false);
}

// Ignores the guard's result: a failed load is only logged, whereas the interstitial and rewarded
// clients also report it through a slot.
void AdsBannerAndClient::CallUnit(const char* method) {
  JavaGuard::Call(method, [&] { m_AdManagerClass.CallStatic(method, m_AdUnitId); });
}

void AdsBannerAndClient::Load() { CallUnit("loadBanner"); }
void AdsBannerAndClient::Show() { CallUnit("showBanner"); }
void AdsBannerAndClient::Hide() { CallUnit("hideBanner"); }

}  // namespace Game

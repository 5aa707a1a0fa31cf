/*
 * Fills the client's slots with handlers and passes reports on to the facade's own slots through
 * the main-thread runner.
 */
#include "services/ad/AdsBanner.h"

#include "engine/core/Log.h"
#include "services/ad/AdsBannerAndClient.h"

namespace Game {

AdsBanner::AdsBanner(const std::string& adUnitId, IAdManagerMainThreadRunner* runner)
    : AdsBanner(std::make_unique<AdsBannerAndClient>(adUnitId), runner) {}

AdsBanner::AdsBanner(std::unique_ptr<AdsBannerClient> client, IAdManagerMainThreadRunner* runner)
    : m_Runner(runner), m_AdClient(std::move(client)) {
  FillSlots();
}

AdsBanner::~AdsBanner() { m_AdClient.reset(); }

void AdsBanner::FillSlots() {
  // Holds reports back until all five slots are set, so none meets a half-filled client.
  auto lock = m_AdClient->LockReports();
  m_AdClient->OnAdClosed = ENG_METHOD(this, HandleOnAdClosed);
  m_AdClient->OnAdLoaded = ENG_METHOD(this, HandleOnAdLoaded);
  m_AdClient->OnAdOpened = ENG_METHOD(this, HandleOnAdOpened);
  m_AdClient->OnAdLeavingApplication = ENG_METHOD(this, HandleOnAdLeavingApplication);
  m_AdClient->OnAdFailedToLoad = ENG_METHOD(this, HandleOnAdFailedToLoad);
}

void AdsBanner::Hand(const char* line, eng::Action<> AdsBanner::*slot) {
  eng::Log::Info(line);
  // The slot is read when the step runs, not when the report arrives. The step holds a bare this,
  // so the runner must drop queued steps once the facade is gone, as AdManager does through its
  // alive flag.
  m_Runner->RunOnMain(eng::Action<>([this, slot] {
    if (this->*slot) (this->*slot)();
  }));
}

}  // namespace Game

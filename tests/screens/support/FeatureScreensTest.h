#pragma once
// Screen tests over the feature systems' stores: the view roots and language tables of
// ScreensTest with the online clock and fake rewarded advert of FeatureTest.
#include <string>

#include "data/player/AchievementData.h"
#include "data/player/MailData.h"
#include "data/player/OnlineData.h"
#include "data/support/FeatureTest.h"
#include "data/system/RewardedAds.h"
#include "screens/support/ScreensTest.h"

namespace screentest {

class FeatureScreensTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ResetStores();
    Game::OnlineData::SetClock([this] { return m_clockMs; });
    Game::RewardedAds::SetProvider([this](const std::string&) { return &ad; });
  }
  void TearDown() override {
    ResetStores();
    Game::OnlineData::SetClock(nullptr);
    Game::RewardedAds::SetProvider(nullptr);
    ScreensTest::TearDown();
  }
  static void ResetStores() {
    Game::AchievementData::ResetInstance();
    Game::MailData::ResetInstance();
    Game::OnlineData::ResetInstance();
  }
  // Wall clock and online clock move together.
  void Pass(double seconds) {
    Advance(eng::TimeSpan::FromSeconds(seconds));
    m_clockMs += static_cast<int64_t>(seconds * 1000);
  }
  // The toasts delivered so far, by text (toasts arrive at the end of a frame).
  std::vector<std::string> Toasts() {
    Step();
    std::vector<std::string> out;
    for (const std::string& line : events.lines)
      if (line.rfind("toast ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }

  datatest::FakeRewardedAd ad;
  int64_t m_clockMs = 0;
};

}  // namespace screentest

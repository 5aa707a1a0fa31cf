#pragma once
// The data fixture with the feature systems' stores as well: a monotonic online clock that
// moves with the wall clock, a fake rewarded advert the test closes itself, the sounds asked
// for and the named mailbox events posted.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/AchievementData.h"
#include "data/player/FuncData.h"
#include "data/player/MailData.h"
#include "data/player/OnlineData.h"
#include "data/player/SignData.h"
#include "data/player/TaskData.h"
#include "data/support/DataTest.h"
#include "data/system/IRewardedAd.h"
#include "data/system/RewardedAds.h"
#include "data/system/SoundBridge.h"

namespace datatest {

class FakeRewardedAd : public Game::IRewardedAd {
 public:
  void Load() override { ++loads; }
  void Show() override { ++shows; }
  // What the facade does when the native side reports the close.
  void Close(bool reward) {
    auto handler = OnAdClosed;
    if (handler) handler(reward);
  }
  std::string unit;
  int loads = 0;
  int shows = 0;
};

class FeatureTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ResetFeatureData();
    m_clockMs = 0;
    Game::OnlineData::SetClock([this] { return m_clockMs; });
    Game::RewardedAds::SetProvider([this](const std::string& unit) {
      ad.unit = unit;
      return &ad;
    });
    Game::SoundBridge::SetPlayer([this](const std::string& clip) { sounds.push_back(clip); });
    ListenMail();
  }
  void TearDown() override {
    ResetFeatureData();
    Game::OnlineData::SetClock(nullptr);
    Game::RewardedAds::SetProvider(nullptr);
    Game::SoundBridge::SetPlayer(nullptr);
    DataTest::TearDown();
  }

  static void ResetFeatureData() {
    Game::AchievementData::ResetInstance();
    Game::MailData::ResetInstance();
    Game::OnlineData::ResetInstance();
    Game::SignData::ResetInstance();
    Game::TaskData::ResetInstance();
    Game::FuncData::ResetInstance();
  }

  void Restart() {
    ResetFeatureData();
    DataTest::Restart();
    ListenMail();
  }

  // Wall clock and online clock together, as time passes for a player in the game.
  void Pass(double seconds) {
    Advance(eng::TimeSpan::FromSeconds(seconds));
    m_clockMs += static_cast<int64_t>(seconds * 1000);
  }

  FakeRewardedAd ad;
  std::vector<std::string> sounds;
  // intValue of every "MailInfoChange" delivered.
  std::vector<int> mailChanges;

 private:
  void ListenMail() {
    Game::Framework::EventManager::instance()->Register(
        "MailInfoChange", eng::Action<Game::Framework::BundlePtr>(
                              [this](Game::Framework::BundlePtr b) { mailChanges.push_back(b ? b->intValue : -1); }));
  }
  int64_t m_clockMs = 0;
};

}  // namespace datatest

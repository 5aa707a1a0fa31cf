/*
 * Tests the advert facades against a fake native side that records calls and hands back the
 * listener proxies it was given. AdManager makes one facade per unit, the facade makes named Java
 * calls, and the native side answers through the proxy, possibly on another thread. Reports are
 * queued and reach the caller's handlers when the main thread runs its next frame, so the tests
 * send a report, check that nothing has happened yet, then Step and check the result. A showing
 * must also end for the caller when the native side throws, repeats itself or, for interstitials,
 * stays silent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <atomic>
#include <thread>

#include "engine/core/GameObject.h"
#include "services/ad/AdManager.h"
#include "services/ad/AdsInterstitialIosClient.h"
#include "services/ad/AdsRewardedIosClient.h"
#include "services/ad/AdsRewardedWinClient.h"
#include "services/support/ServicesTest.h"

namespace {

using namespace Game;
using svtest::ServicesTest;

constexpr const char* kAd = "com.orlenwick.ad.AdManager";
constexpr const char* kUnit = "ca-app-pub-0000000000000000/0000000001";
constexpr const char* kRewardedListener = "com.orlenwick.ad.IAdRewardedListener";
constexpr const char* kInterstitialListener = "com.orlenwick.ad.IAdInterstitialListener";
constexpr const char* kBannerListener = "com.orlenwick.ad.IAdBannerListener";

using AdsTest = ServicesTest;

// Compares the complete call list in order. Each facade is asked for twice but its create call
// appears once, so the second request must return the existing object without a native call.
TEST_F(AdsTest, EveryAdvertCallNamesItsMethodAndArguments) {
  // Only the rewarded query is given an answer. The interstitial and banner queries have none and
  // read as not loaded.
  fake->SetResult(kAd, "isRewardedLoaded", true);
  AdManager* manager = AdManager::Instance();
  EXPECT_EQ(manager->gameObject().name(), "AdManager");
  manager->AddTestDevice("0123456789abcdef0123456789abcdef");
  AdsRewarded* rewarded = manager->GetAdsRewarded(kUnit);
  EXPECT_EQ(manager->GetAdsRewarded(kUnit), rewarded);
  EXPECT_TRUE(rewarded->IsLoad());
  rewarded->Load();
  rewarded->Show();
  AdsInterstitial* interstitial = manager->GetAdsInterstitial(kUnit);
  EXPECT_EQ(manager->GetAdsInterstitial(kUnit), interstitial);
  EXPECT_FALSE(interstitial->IsLoad());
  interstitial->Load();
  interstitial->Show();
  AdsBanner* banner = manager->GetAdsBanner(kUnit);
  EXPECT_EQ(manager->GetAdsBanner(kUnit), banner);
  EXPECT_FALSE(banner->IsLoad());
  banner->Load();
  banner->Show();
  banner->Hide();
  // The recorded calls show strings in quotes and a proxy as its interface name in angle brackets.
  const std::string u = std::string("\"") + kUnit + "\"";
  EXPECT_EQ(CallsOf(kAd), (std::vector<std::string>{
                              "addTestDevice(\"0123456789abcdef0123456789abcdef\")",
                              "createRewarded(" + u + ", <" + kRewardedListener + ">)",
                              "isRewardedLoaded(" + u + ")",
                              "loadRewarded(" + u + ")",
                              "showRewarded(" + u + ")",
                              "createInterstitial(" + u + ", <" + kInterstitialListener + ">)",
                              "isInterstitialLoaded(" + u + ")",
                              "loadInterstitial(" + u + ")",
                              "showInterstitial(" + u + ")",
                              "createBanner(" + u + ", \"BANNER\", \"Bottom\", <" + kBannerListener + ">)",
                              "isBannerLoaded(" + u + ")",
                              "loadBanner(" + u + ")",
                              "showBanner(" + u + ")",
                              "hideBanner(" + u + ")",
                          }));
}

// Reports of one showing, sent from a native thread, and what the caller sees a frame later.
struct RewardedCase {
  // The reports are sent in the order listed. The three numbers count handler calls, and closes
  // holds one entry per close, true when it came with a reward.
  const char* name;
  std::vector<std::string> reports;
  int loaded;
  int failed;
  int opened;
  std::vector<bool> closes;
};
// Lets a failing case print its name instead of the raw bytes of the struct.
inline void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }

class RewardedOutcomeTest : public ServicesTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomeTest, ReachesTheCallerOnTheMainThreadOneFrameLater) {
  const RewardedCase& c = GetParam();
  AdsRewarded* ad = AdManager::Instance()->GetAdsRewarded(kUnit);
  int loaded = 0, failed = 0, opened = 0;
  std::vector<bool> closes;
  const auto mainThread = std::this_thread::get_id();
  ad->OnAdLoaded += [&] { ++loaded; };
  ad->OnAdFailedToLoad += [&] { ++failed; };
  ad->OnAdOpened += [&] { ++opened; };
  // Assigned with =, unlike the += handlers above: there is one close handler, and it belongs to
  // the current showing.
  ad->OnAdClosed = [&](bool reward) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    closes.push_back(reward);
  };
  ad->Show();
  auto listener = fake->LastProxy(kRewardedListener);
  for (const auto& r : c.reports)
    Report(listener, r, r == "onRewardedAdFailedToLoad" ? eng::MakeJavaArgs(3) : eng::JavaArgs{});
  // Sums all the counters, so a single handler that ran early makes the check fail.
  EXPECT_EQ(loaded + failed + opened + static_cast<int>(closes.size()), 0) << "nothing runs on the native thread";
  Step();
  EXPECT_EQ(loaded, c.loaded);
  EXPECT_EQ(failed, c.failed);
  EXPECT_EQ(opened, c.opened);
  EXPECT_EQ(closes, c.closes);
  // A showing that never closed keeps the caller's handler for its close.
  EXPECT_EQ(static_cast<bool>(ad->OnAdClosed), c.closes.empty());
}

// The reward is remembered until the showing ends. Opened, earned, closed gives one opened call
// and closes {true}, and without the earned report it gives {false}. A failure to show ends the
// showing with false even after an earned report. A second close adds no entry, so ClosedTwice
// still expects {true}.
INSTANTIATE_TEST_SUITE_P(
    Reports, RewardedOutcomeTest,
    ::testing::Values(
        RewardedCase{"Loaded", {"onRewardedAdLoaded"}, 1, 0, 0, {}},
        RewardedCase{"FailedToLoad", {"onRewardedAdFailedToLoad"}, 0, 1, 0, {}},
        RewardedCase{
            "WatchedToTheEnd", {"onRewardedAdOpened", "onUserEarnedReward", "onRewardedAdClosed"}, 0, 0, 1, {true}},
        RewardedCase{"ClosedEarly", {"onRewardedAdOpened", "onRewardedAdClosed"}, 0, 0, 1, {false}},
        RewardedCase{"EarnedWithoutOpened", {"onUserEarnedReward", "onRewardedAdClosed"}, 0, 0, 0, {true}},
        RewardedCase{
            "FailedToShowAfterAnEarnedReport", {"onUserEarnedReward", "onRewardedAdFailedToShow"}, 0, 0, 0, {false}},
        RewardedCase{"ClosedTwice",
                     {"onRewardedAdOpened", "onUserEarnedReward", "onRewardedAdClosed", "onRewardedAdClosed"},
                     0,
                     0,
                     1,
                     {true}},
        RewardedCase{"NeverClosed", {"onRewardedAdOpened", "onUserEarnedReward"}, 0, 0, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first close uses up both the handler and the earned reward. The stale close does reach the
// handler assigned next, but with false, so the second caller is not paid for the first video.
TEST_F(AdsTest, ADuplicateCloseNeverRewardsTheNextShowing) {
  AdsRewarded* ad = AdManager::Instance()->GetAdsRewarded(kUnit);
  std::vector<std::string> seen;
  ad->OnAdClosed = [&](bool r) { seen.push_back(std::string("first:") + (r ? "reward" : "none")); };
  ad->Show();
  auto listener = fake->LastProxy(kRewardedListener);
  Report(listener, "onUserEarnedReward");
  Report(listener, "onRewardedAdClosed");
  Step();
  // The next caller assigns its handler; a stale second close of the first video arrives.
  ad->OnAdClosed = [&](bool r) { seen.push_back(std::string("second:") + (r ? "reward" : "none")); };
  Report(listener, "onRewardedAdClosed");
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"first:reward", "second:none"}));
}

TEST_F(AdsTest, NoHandlerRunsInsideLoadOrShowEvenWhenTheNativeSideAnswersAtOnce) {
  AdsRewarded* ad = AdManager::Instance()->GetAdsRewarded(kUnit);
  // Answers from inside the native call itself, on the main thread, which is the case where a
  // direct handler call would run before Load or Show had returned.
  fake->SetAnswer(kAd, "loadRewarded", [&](const eng::NativeCall&) {
    fake->LastProxy(kRewardedListener)->Invoke("onRewardedAdLoaded");
    return eng::JavaValue{};
  });
  fake->SetAnswer(kAd, "showRewarded", [&](const eng::NativeCall&) {
    fake->LastProxy(kRewardedListener)->Invoke("onRewardedAdFailedToShow");
    return eng::JavaValue{};
  });
  int loaded = 0;
  std::vector<bool> closes;
  ad->OnAdLoaded += [&] { ++loaded; };
  ad->Load();
  ad->OnAdClosed = [&](bool r) { closes.push_back(r); };
  ad->Show();
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(closes.empty());
  Step();
  EXPECT_EQ(loaded, 1);
  // A failed showing reaches the caller as a close without a reward, so the caller needs no
  // separate handler for it.
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_EQ(log.Count("HandleAdLoaded event received"), 1);
  EXPECT_EQ(log.Count("HandleAdClosed event received"), 1);
}

TEST_F(AdsTest, LoadedAndFailedHandlersStayUntilTheirOwnersRemoveThem) {
  AdsRewarded* ad = AdManager::Instance()->GetAdsRewarded(kUnit);
  int screen = 0, level = 0;
  // Kept in a named Action so that the same handler can be removed later with -=. The lambda added
  // after it has no name and stays to the end.
  eng::Action<> screenHandler([&] { ++screen; });
  ad->OnAdLoaded += screenHandler;
  ad->OnAdLoaded += [&] { ++level; };
  auto listener = fake->LastProxy(kRewardedListener);
  Report(listener, "onRewardedAdLoaded");
  Step();
  Report(listener, "onRewardedAdLoaded");
  Step();
  EXPECT_EQ(screen, 2);
  EXPECT_EQ(level, 2);
  ad->OnAdLoaded -= screenHandler;
  Report(listener, "onRewardedAdLoaded");
  Step();
  EXPECT_EQ(screen, 2);
  // Two reports reach both handlers, giving 2 and 2. The third comes after the removal and reaches
  // only the remaining one, giving 2 and 3.
  EXPECT_EQ(level, 3);
}

TEST_F(AdsTest, AReportDuringTheCreateCallIsDropped) {
  fake->SetAnswer(kAd, "createRewarded", [](const eng::NativeCall& call) {
    // The second argument of createRewarded is the listener proxy, so this reports before
    // GetAdsRewarded has returned and before a caller could have added a handler.
    std::get<std::shared_ptr<eng::JavaProxy>>(call.args[1])->Invoke("onRewardedAdLoaded");
    return eng::JavaValue{};
  });
  AdsRewarded* ad = AdManager::Instance()->GetAdsRewarded(kUnit);
  int loaded = 0;
  ad->OnAdLoaded += [&] { ++loaded; };
  Step(2);
  EXPECT_EQ(loaded, 0);
  // No log line either: the report is dropped on arrival, not queued and then found to have no
  // handler.
  EXPECT_EQ(log.Count("HandleAdLoaded event received"), 0);
}

TEST_F(AdsTest, AJavaCallThatThrowsIsLoggedAndAnswersASafeOutcome) {
  // Every native call this test makes throws, including the create call, so the facade must still
  // be usable when its native counterpart was never made.
  for (const char* m : {"createRewarded", "isRewardedLoaded", "loadRewarded", "showRewarded", "addTestDevice"})
    fake->SetAnswer(kAd, m, [](const eng::NativeCall&) -> eng::JavaValue { throw eng::JavaException("no activity"); });
  AdManager* manager = AdManager::Instance();
  manager->AddTestDevice("0123456789abcdef0123456789abcdef");
  AdsRewarded* ad = manager->GetAdsRewarded(kUnit);
  int failed = 0;
  std::vector<bool> closes;
  ad->OnAdFailedToLoad += [&] { ++failed; };
  ad->OnAdClosed = [&](bool r) { closes.push_back(r); };
  EXPECT_FALSE(ad->IsLoad());
  ad->Load();
  ad->Show();
  // The substitute outcomes wait for the next frame just as real reports do, so callers see the
  // same order in both cases.
  EXPECT_EQ(failed, 0);
  Step();
  EXPECT_EQ(failed, 1) << "the caller's retry rule sees a failed load";
  EXPECT_EQ(closes, std::vector<bool>{false}) << "the caller goes on without a reward";
  // One error for each call that threw: addTestDevice, createRewarded, isRewardedLoaded,
  // loadRewarded and showRewarded.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 5);
  EXPECT_TRUE(log.Contains("native call showRewarded failed: no activity"));
}

// One showing and how often its close handler has run at the end. With showThrows set, the native
// call fails and no report is needed to end the showing.
struct InterstitialCase {
  const char* name;
  bool showThrows;
  std::vector<std::string> reports;  // sent right after Show
  double secondsBeforeLateClose;     // then one more onAdClosed (negative: none)
  int closedAfterTwoMinutes;
};
inline void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }

class InterstitialShowingTest : public ServicesTest, public ::testing::WithParamInterface<InterstitialCase> {};

// The caller waits for the close before going on, so it must come once and only once, whether from
// a report, a failed call or the time-out. Reports sent right after Show stay queued until the
// first step, which is why closed is still 0 after the loop.
TEST_P(InterstitialShowingTest, EndsEachShowingExactlyOnce) {
  const InterstitialCase& c = GetParam();
  if (c.showThrows)
    fake->SetAnswer(kAd, "showInterstitial",
                    [](const eng::NativeCall&) -> eng::JavaValue { throw eng::JavaException("no activity"); });
  AdsInterstitial* ad = AdManager::Instance()->GetAdsInterstitial(kUnit);
  int closed = 0;
  ad->OnAdClosed = [&] { ++closed; };
  ad->Show();
  // Holds even when the native call threw, because the showing ends only when its close is
  // delivered on a later frame.
  EXPECT_TRUE(ad->isShowing());
  auto listener = fake->LastProxy(kInterstitialListener);
  for (const auto& r : c.reports) Report(listener, r);
  EXPECT_EQ(closed, 0);
  if (c.secondsBeforeLateClose >= 0) {
    app().StepSeconds(static_cast<float>(c.secondsBeforeLateClose));
    Report(listener, "onAdClosed");
  }
  app().StepSeconds(120);
  EXPECT_EQ(closed, c.closedAfterTwoMinutes);
  EXPECT_FALSE(ad->isShowing());
}

// NeverClosed relies on the default time-out passing within the 120 seconds stepped. In
// ClosedAfterTheTimeOut the native close arrives after 100 seconds, and 120 more are stepped, yet
// the handler must have run only once.
INSTANTIATE_TEST_SUITE_P(Showings, InterstitialShowingTest,
                         ::testing::Values(InterstitialCase{"Closed", false, {"onAdOpened", "onAdClosed"}, -1, 1},
                                           InterstitialCase{
                                               "ClosedTwice", false, {"onAdOpened", "onAdClosed", "onAdClosed"}, -1, 1},
                                           InterstitialCase{"ShowFails", true, {}, -1, 1},
                                           InterstitialCase{"NeverClosed", false, {"onAdOpened"}, -1, 1},
                                           InterstitialCase{"ClosedAfterTheTimeOut", false, {"onAdOpened"}, 100, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, InterstitialTimeOutLetsTheCallerGoOnAfterItsDelayOnly) {
  AdsInterstitial* ad = AdManager::Instance()->GetAdsInterstitial(kUnit);
  // Shortened so that both sides of the limit can be checked: nothing at 4.9 seconds, one close at
  // 5.1.
  ad->closeTimeout = 5;
  int closed = 0;
  ad->OnAdClosed = [&] { ++closed; };
  ad->Show();
  app().StepSeconds(4.9f);
  EXPECT_EQ(closed, 0);
  app().StepSeconds(0.2f);
  EXPECT_EQ(closed, 1);
  // A close with no showing (a stale report) reaches no one.
  Report(fake->LastProxy(kInterstitialListener), "onAdClosed");
  Step();
  EXPECT_EQ(closed, 1);
}

// The log line is written at once, while the handler waits for the next frame, so the count is
// already 1 when left is still 0.
TEST_F(AdsTest, BannerLogsOnTheReportingThreadAndRaisesOnTheMainThread) {
  AdsBanner* banner = AdManager::Instance()->GetAdsBanner(kUnit);
  int left = 0;
  banner->OnAdLeavingApplication = [&] { ++left; };
  Report(fake->LastProxy(kBannerListener), "onAdLeftApplication");
  EXPECT_EQ(log.Count("HandleAdLeavingApplication event received"), 1);
  EXPECT_EQ(left, 0);
  Step();
  EXPECT_EQ(left, 1);
}

TEST_F(AdsTest, ADestroyedManagerDropsItsQueuedReportsAndANewOneStartsEmpty) {
  AdManager* manager = AdManager::Instance();
  AdsRewarded* ad = manager->GetAdsRewarded(kUnit);
  int loaded = 0;
  ad->OnAdLoaded += [&] { ++loaded; };
  auto oldListener = fake->LastProxy(kRewardedListener);
  Report(oldListener, "onRewardedAdLoaded");
  // The report above is queued but not yet delivered, so destroying the manager has to discard it
  // together with the facades it was meant for.
  eng::DestroyImmediate(&manager->gameObject());
  Step();
  EXPECT_EQ(loaded, 0);
  Report(oldListener, "onRewardedAdLoaded");  // the native side still holds the old proxy
  Step();
  AdManager* fresh = AdManager::Instance();
  fresh->GetAdsRewarded(kUnit);
  // One create call from each manager: the new one does not take over the old facade or its
  // listener.
  EXPECT_EQ(fake->CallsTo(kAd, "createRewarded").size(), 2u);
  EXPECT_NE(fake->LastProxy(kRewardedListener), oldListener);
}

// Four threads send 2000 reports each, 8000 in all, while the main thread destroys the manager.
// The plain int loaded is enough because the handlers run on the main thread only, whereas sent is
// shared by all the threads and must be atomic.
TEST_F(AdsTest, ReportsRacingTheManagersEndNeverReachAGoneFacade) {
  AdManager* manager = AdManager::Instance();
  std::vector<std::shared_ptr<eng::JavaProxy>> listeners;
  int loaded = 0;
  for (int i = 0; i < 4; ++i) {
    manager->GetAdsRewarded("unit-" + std::to_string(i))->OnAdLoaded += [&] { ++loaded; };
    listeners.push_back(fake->LastProxy(kRewardedListener));
  }
  std::atomic<int> sent{0};
  std::vector<std::thread> natives;
  for (auto& listener : listeners)
    natives.emplace_back([&sent, listener] {
      // Counts a report after Invoke has returned, so once sent reaches 1000 at least that many
      // have been handed over and the Step below has something to deliver. Each thread holds its
      // own shared pointer to the proxy, which stays valid after the manager is gone.
      for (int n = 0; n < 2000; ++n, ++sent) listener->Invoke("onRewardedAdLoaded");
    });
  while (sent < 1000) std::this_thread::yield();
  Step();
  int beforeEnd = loaded;
  // Up to 7000 reports may still be on their way here, so some can arrive during or after the
  // destruction.
  eng::DestroyImmediate(&manager->gameObject());
  // Joined before the last steps, so that every late report has been sent by the time the count is
  // compared.
  for (auto& t : natives) t.join();
  Step(2);
  EXPECT_GT(beforeEnd, 0);
  EXPECT_EQ(loaded, beforeEnd) << "nothing runs once the manager is gone";
}

TEST_F(AdsTest, InertClientsCloseOneFrameLaterOrRefuse) {
  AdManager* manager = AdManager::Instance();
  // Built by hand around the desktop client, since the manager's own facades talk to the fake
  // native side. The manager is still needed to deliver the close on the next frame.
  AdsRewarded desktop(std::make_unique<AdsRewardedWinClient>(kUnit), manager);
  std::vector<bool> closes;
  desktop.OnAdClosed = [&](bool r) { closes.push_back(r); };
  EXPECT_TRUE(desktop.IsLoad());
  desktop.Show();
  EXPECT_TRUE(closes.empty());
  Step();
  EXPECT_EQ(closes, std::vector<bool>{true});

  // Used without a facade, so the exception reaches the test directly. IsLoad answers true
  // although Load throws.
  AdsRewardedIosClient ios(kUnit);
  EXPECT_TRUE(ios.IsLoad());
  EXPECT_THROW(ios.Load(), AdsRewardedIosClient::NotImplemented);
  EXPECT_THROW(AdsInterstitialIosClient(kUnit).Show(), AdsInterstitialIosClient::NotImplemented);
}

}  // namespace

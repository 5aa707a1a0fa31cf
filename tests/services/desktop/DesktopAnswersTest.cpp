// The game's Java classes as the desktop native side answers them: from its own thread,
// after a delay, granting a reward or a purchase only when the viewer or buyer says so.
#include "services/desktop/DesktopAnswers.h"

#include <gtest/gtest.h>

#include "engine/native/JavaBridge.h"
#include "engine/native/JavaClass.h"
#include "services/iap/PurchasingAndClient.h"
#include "support/RecordingProxy.h"

namespace {

using namespace eng;
using test::RecordingProxy;
using test::WaitFor;

// Routes JavaClass calls to a real DesktopNativeSide. Reports come from another thread, so the
// tests wait with WaitFor instead of stepping frames.
class DesktopAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Long enough that a loaded machine never lets the answer in before the caller's
    // "not yet" check, short enough for quick tests.
    m_side->SetReplyDelay(0.05);
    JavaBridge::SetNativeSide(m_side);
  }
  // The bridge setting outlives a single test, so it is cleared here to keep the next test from
  // reaching this one's side.
  void TearDown() override { JavaBridge::SetNativeSide(nullptr); }
  std::shared_ptr<DesktopNativeSide> m_side = std::make_shared<DesktopNativeSide>();
  JavaClass m_ads{"com.orlenwick.ad.AdManager"};
};

// The listener methods the recording proxy is given for a rewarded advert, covering the load,
// show, reward and close reports.
const std::vector<std::string> kRewardedMethods{"onRewardedAdLoaded",       "onRewardedAdFailedToLoad",
                                                "onRewardedAdFailedToShow", "onUserEarnedReward",
                                                "onRewardedAdOpened",       "onRewardedAdClosed"};

TEST_F(DesktopAnswersTest, RewardedAdvertReportsFromItsOwnThreadAndAsksBeforeRewarding) {
  // A viewer's choice and the reports that must follow showRewarded, in order. Choice 0 earns the
  // reward, 1 closes without it, 2 fails to show and so neither opens nor closes.
  struct Case {
    int choice;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {0, {"onRewardedAdOpened", "onUserEarnedReward", "onRewardedAdClosed"}},
      {1, {"onRewardedAdOpened", "onRewardedAdClosed"}},
      {2, {"onRewardedAdFailedToShow"}},
      {-1, {"onRewardedAdOpened", "onRewardedAdClosed"}},  // no scripted answer: no reward
  };
  int n = 0;
  for (const Case& c : cases) {
    // A fresh unit and proxy for each case keep the loaded state and reports of one case out of
    // the next.
    std::string unit = "unit-" + std::to_string(n++);
    auto proxy = std::make_shared<RecordingProxy>("com.orlenwick.ad.IAdRewardedListener", kRewardedMethods);
    m_ads.CallStatic("createRewarded", unit, proxy);
    // Creating a unit does not load it; the same question answers true only after the load report
    // below.
    EXPECT_FALSE(m_ads.CallStatic<bool>("isRewardedLoaded", unit));
    m_ads.CallStatic("loadRewarded", unit);
    EXPECT_TRUE(proxy->reports().empty()) << "the answer comes later, never inside the call";
    ASSERT_TRUE(WaitFor([&] { return proxy->reports().size() == 1; }));
    EXPECT_EQ(proxy->reports()[0].method, "onRewardedAdLoaded");
    // A different thread id proves the report did not come from the caller's thread.
    EXPECT_NE(proxy->reports()[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(m_ads.CallStatic<bool>("isRewardedLoaded", unit));

    // The choice must be queued before the show that uses it. For -1 nothing is queued, which
    // exercises the default of no reward.
    if (c.choice >= 0) m_side->PushScriptedChoice(c.choice);
    m_ads.CallStatic("showRewarded", unit);
    // The load report is already recorded, hence the extra one: choice 0 waits for 1 + 3 = 4
    // reports, choice 2 for 1 + 1 = 2.
    ASSERT_TRUE(WaitFor([&] { return proxy->reports().size() == 1 + c.reports.size(); })) << c.choice;
    auto got = proxy->methods();
    // Skips the load report at the front, so just the reports of the show are compared.
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), c.reports) << c.choice;
  }
}

TEST_F(DesktopAnswersTest, PurchaseIsGrantedOnlyWhenTheBuyerSaysSo) {
  auto listener = std::make_shared<RecordingProxy>(
      "com.orlenwick.iap.PurchasingListener",
      std::vector<std::string>{"onProductPurchasedCallback", "onBillingErrorCallback"});
  // The billing constructor takes the current activity, read from a static field just as the
  // game's own client names it.
  auto activity = JavaClass(Game::PurchasingAndClient::ActivityClassName)
                      .GetStatic<std::shared_ptr<JavaObject>>(Game::PurchasingAndClient::ActivityFieldName);
  ASSERT_TRUE(activity);
  auto billing = JavaClass("com.orlenwick.iap.InAppPurchasing").New(activity, listener);
  billing->Call("create", "public-key");
  EXPECT_FALSE(billing->Call<bool>("isPurchased", "diamond_1"));

  // One choice is queued for two purchases. The first uses it up and is granted; the second finds
  // none and must be refused.
  m_side->PushScriptedChoice(0);
  billing->Call<bool>("purchase", "diamond_1");
  // Waiting here before buying again fixes the order of the reports, so r[0] belongs to diamond_1
  // and r[1] to diamond_2.
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 1; }));
  billing->Call<bool>("purchase", "diamond_2");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 2; }));
  auto r = listener->reports();
  EXPECT_EQ(r[0].method, "onProductPurchasedCallback");
  EXPECT_EQ(r[1].method, "onBillingErrorCallback");
  // Code 1 is the same one a cancelled purchase reports, so a missing answer counts as a cancel.
  EXPECT_EQ(r[1].args, MakeJavaArgs(1));
  EXPECT_NE(r[1].thread, std::this_thread::get_id());
}

TEST_F(DesktopAnswersTest, DeviceServicesAnswerAndUnknownCallsFail) {
  auto listener = std::make_shared<RecordingProxy>("com.engine.util.IGetDeviceIdListener",
                                                   std::vector<std::string>{"onDeviceIdCallback"});
  JavaClass util("com.orlenwick.util.CommonUtil");
  util.CallStatic("getDeviceId", listener);
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 1; }));
  // Only the length of the id is checked, 32 characters, not its content.
  EXPECT_EQ(FromJava<std::string>(listener->reports()[0].args.at(0)).size(), 32u);
  EXPECT_EQ(util.CallStatic<std::string>("getDeviceModel"), "Desktop");
  // The next calls have no result to compare; an unknown class or method would throw and fail the
  // test.
  JavaClass("com.orlenwick.splash.SplashHandler").CallStatic("hideSplash");
  JavaClass("com.orlenwick.email.EmailHandler").CallStatic("openEmail", "mailto:help@example.com");
  auto bundle = JavaClass("android.os.Bundle").New();
  bundle->Call("putString", "value", "");
  JavaClass("com.orlenwick.analytics.Analytics").CallStatic("logEvent", "pet_born", bundle);
  EXPECT_FALSE(JavaClass("com.orlenwick.util.StoreUtil").CallStatic<bool>("openStorePage"));
  // An unknown method on a known class and an unknown class both throw, so a misspelt name cannot
  // pass as an empty answer.
  EXPECT_THROW(util.CallStatic("noSuchMethod"), JavaException);
  EXPECT_THROW(JavaClass("no.Such").New(), JavaException);
}

}  // namespace

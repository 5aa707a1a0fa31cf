#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/App.h"
#include "engine/native/DesktopNativeSide.h"
#include "engine/native/FakeNativeSide.h"
#include "engine/native/JavaClass.h"
#include "engine/native/MainThreadQueue.h"
#include "engine/script/ScriptDriver.h"

namespace {

using namespace eng;

// Records every report with the thread it came on.
class RecordingProxy : public JavaProxy {
 public:
  struct Report {
    std::string method;
    JavaArgs args;
    std::thread::id thread;
  };
  RecordingProxy(std::string interfaceName, std::vector<std::string> methods) : JavaProxy(std::move(interfaceName)) {
    for (auto& m : methods)
      Bind(m, [this, m](const JavaArgs& a) {
        std::lock_guard lock(m_mutex);
        m_reports.push_back({m, a, std::this_thread::get_id()});
        return JavaValue{};
      });
  }
  std::vector<Report> reports() {
    std::lock_guard lock(m_mutex);
    return m_reports;
  }
  std::vector<std::string> methods() {
    std::vector<std::string> out;
    for (auto& r : reports()) out.push_back(r.method);
    return out;
  }

 private:
  std::mutex m_mutex;
  std::vector<Report> m_reports;
};

bool WaitFor(const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class FakeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { JavaBridge::SetNativeSide(m_fake); }
  void TearDown() override { JavaBridge::SetNativeSide(nullptr); }
  std::shared_ptr<FakeNativeSide> m_fake = std::make_shared<FakeNativeSide>();
};

TEST_F(FakeBridgeTest, RecordsCallsAndAnswersWithEveryKindOfValue) {
  m_fake->SetResult("a.B", "isLoaded", true);
  m_fake->SetResult("a.B", "model", std::string("Pixel"));
  m_fake->SetResult("a.B", "count", std::int32_t{7});
  m_fake->SetAnswer("a.B", "fails", [](const NativeCall&) -> JavaValue { throw JavaException("no such method"); });
  JavaClass cls("a.B");
  EXPECT_TRUE(cls.CallStatic<bool>("isLoaded", "unit-1"));
  EXPECT_EQ(cls.CallStatic<std::string>("model"), "Pixel");
  EXPECT_EQ(cls.CallStatic<std::int64_t>("count"), 7);
  EXPECT_FALSE(cls.CallStatic<bool>("unanswered"));
  EXPECT_THROW(cls.CallStatic("fails"), JavaException);
  EXPECT_THROW(cls.CallStatic<std::string>("count"), JavaException);

  auto obj = cls.New("activity", 3);
  obj->Call("purchase", "diamond_1", std::int64_t{1} << 40, 0.5f);
  auto calls = m_fake->CallsTo("a.B", "purchase");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, NativeCall::Kind::Instance);
  EXPECT_EQ(calls[0].objectId, obj->id());
  EXPECT_EQ(calls[0].args, MakeJavaArgs("diamond_1", std::int64_t{1} << 40, 0.5f));
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  EXPECT_EQ(m_fake->CallsTo("a.B", "<init>").at(0).args, MakeJavaArgs("activity", 3));
}

TEST_F(FakeBridgeTest, ReportsComeOnAnotherThreadAndTheQueueBringsThemToTheMainThreadNextFrame) {
  App app;
  auto proxy = std::make_shared<RecordingProxy>("a.IListener", std::vector<std::string>{"onLoaded"});
  JavaClass("a.Ads").CallStatic("create", "unit", proxy);
  ASSERT_EQ(m_fake->LastProxy("a.IListener"), proxy);

  std::vector<std::thread::id> ranOn;
  auto& queue = MainThreadQueue::Instance();
  auto relay = [&] { queue.Post([&] { ranOn.push_back(std::this_thread::get_id()); }); };
  // Twice, late: both arrive, each handed on by its reporting thread.
  m_fake->ReportLater(proxy, "onLoaded", MakeJavaArgs(3), 0.01);
  m_fake->ReportLater(proxy, "onLoaded", {}, 0.02);
  m_fake->WaitForReports();
  auto reports = proxy->reports();
  ASSERT_EQ(reports.size(), 2u);
  for (auto& r : reports) {
    EXPECT_NE(r.thread, std::this_thread::get_id());
    relay();
  }
  EXPECT_TRUE(ranOn.empty());
  app.Step();
  ASSERT_EQ(ranOn.size(), 2u);
  EXPECT_EQ(ranOn[0], std::this_thread::get_id());
  // A step posted from the main thread inside a frame runs in the next one.
  int ran = 0;
  app.AddHook(Phase::Update, [&] { if (ran == 0) queue.Post([&] { ++ran; }); });
  app.Step();
  EXPECT_EQ(ran, 0);
  app.Step();
  EXPECT_EQ(ran, 1);
}

TEST(JavaProxyTest, CallsFromManyThreadsAtOnceAreSerialised) {
  struct Counter : JavaProxy {
    int count = 0;  // deliberately unguarded: the proxy serialises its calls
    Counter() : JavaProxy("a.ICounter") {
      Bind("tick", [this] { ++count; });
    }
  };
  auto proxy = std::make_shared<Counter>();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) proxy->Invoke("tick");
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(proxy->count, 16000);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(proxy->Invoke("notBound")));
}

class DesktopSideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Long enough that a loaded machine never lets the answer in before the caller's
    // "not yet" check, short enough for quick tests.
    m_side->SetReplyDelay(0.05);
    JavaBridge::SetNativeSide(m_side);
  }
  void TearDown() override { JavaBridge::SetNativeSide(nullptr); }
  std::shared_ptr<DesktopNativeSide> m_side = std::make_shared<DesktopNativeSide>();
  JavaClass m_ads{"com.orlenwick.ad.AdManager"};
};

const std::vector<std::string> kRewardedMethods{"onRewardedAdLoaded", "onRewardedAdFailedToLoad",
                                                "onRewardedAdFailedToShow", "onUserEarnedReward",
                                                "onRewardedAdOpened", "onRewardedAdClosed"};

TEST_F(DesktopSideTest, RewardedAdvertReportsFromItsOwnThreadAndAsksBeforeRewarding) {
  struct Case { int choice; std::vector<std::string> reports; };
  const Case cases[] = {
      {0, {"onRewardedAdOpened", "onUserEarnedReward", "onRewardedAdClosed"}},
      {1, {"onRewardedAdOpened", "onRewardedAdClosed"}},
      {2, {"onRewardedAdFailedToShow"}},
      {-1, {"onRewardedAdOpened", "onRewardedAdClosed"}},  // no scripted answer: no reward
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string unit = "unit-" + std::to_string(n++);
    auto proxy = std::make_shared<RecordingProxy>("com.orlenwick.ad.IAdRewardedListener", kRewardedMethods);
    m_ads.CallStatic("createRewarded", unit, proxy);
    EXPECT_FALSE(m_ads.CallStatic<bool>("isRewardedLoaded", unit));
    m_ads.CallStatic("loadRewarded", unit);
    EXPECT_TRUE(proxy->reports().empty()) << "the answer comes later, never inside the call";
    ASSERT_TRUE(WaitFor([&] { return proxy->reports().size() == 1; }));
    EXPECT_EQ(proxy->reports()[0].method, "onRewardedAdLoaded");
    EXPECT_NE(proxy->reports()[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(m_ads.CallStatic<bool>("isRewardedLoaded", unit));

    if (c.choice >= 0) m_side->PushScriptedChoice(c.choice);
    m_ads.CallStatic("showRewarded", unit);
    ASSERT_TRUE(WaitFor([&] { return proxy->reports().size() == 1 + c.reports.size(); })) << c.choice;
    auto got = proxy->methods();
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), c.reports) << c.choice;
  }
}

TEST_F(DesktopSideTest, PurchaseIsGrantedOnlyWhenTheBuyerSaysSo) {
  auto listener = std::make_shared<RecordingProxy>(
      "com.orlenwick.iap.PurchasingListener",
      std::vector<std::string>{"onProductPurchasedCallback", "onBillingErrorCallback"});
  auto activity = JavaClass(DesktopNativeSide::kPlayerClass)
                      .GetStatic<std::shared_ptr<JavaObject>>(DesktopNativeSide::kActivityField);
  ASSERT_TRUE(activity);
  auto billing = JavaClass("com.orlenwick.iap.InAppPurchasing").New(activity, listener);
  billing->Call("create", "public-key");
  EXPECT_FALSE(billing->Call<bool>("isPurchased", "diamond_1"));

  m_side->PushScriptedChoice(0);
  billing->Call<bool>("purchase", "diamond_1");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 1; }));
  billing->Call<bool>("purchase", "diamond_2");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 2; }));
  auto r = listener->reports();
  EXPECT_EQ(r[0].method, "onProductPurchasedCallback");
  EXPECT_EQ(r[1].method, "onBillingErrorCallback");
  EXPECT_EQ(r[1].args, MakeJavaArgs(1));
  EXPECT_NE(r[1].thread, std::this_thread::get_id());
}

TEST_F(DesktopSideTest, ScriptsQueueTheAnswers) {
  App app;
  ScriptDriver driver;
  ASSERT_TRUE(driver.LoadText("native-choice 0\nnative-choice 1\nframes 1\n"));
  driver.Attach(app, testing::TempDir());
  for (int i = 0; i < 10 && !app.quitRequested(); ++i) app.Step();
  EXPECT_EQ(app.exitCode(), 0);
  auto listener = std::make_shared<RecordingProxy>(
      "com.orlenwick.iap.PurchasingListener",
      std::vector<std::string>{"onProductPurchasedCallback", "onBillingErrorCallback"});
  auto billing = JavaClass("com.orlenwick.iap.InAppPurchasing").New(nullptr, listener);
  billing->Call<bool>("purchase", "diamond_1");
  billing->Call<bool>("purchase", "diamond_2");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 2; }));
  EXPECT_EQ(listener->methods(), (std::vector<std::string>{"onProductPurchasedCallback", "onBillingErrorCallback"}));
}

TEST_F(DesktopSideTest, DeviceServicesAnswerAndUnknownCallsFail) {
  auto listener = std::make_shared<RecordingProxy>("com.engine.util.IGetDeviceIdListener",
                                                   std::vector<std::string>{"onDeviceIdCallback"});
  JavaClass util("com.orlenwick.util.CommonUtil");
  util.CallStatic("getDeviceId", listener);
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 1; }));
  EXPECT_EQ(FromJava<std::string>(listener->reports()[0].args.at(0)).size(), 32u);
  EXPECT_EQ(util.CallStatic<std::string>("getDeviceModel"), "Desktop");
  JavaClass("com.orlenwick.splash.SplashHandler").CallStatic("hideSplash");
  JavaClass("com.orlenwick.email.EmailHandler").CallStatic("openEmail", "mailto:help@example.com");
  auto bundle = JavaClass("android.os.Bundle").New();
  bundle->Call("putString", "value", "");
  JavaClass("com.orlenwick.analytics.Analytics").CallStatic("logEvent", "pet_born", bundle);
  EXPECT_FALSE(JavaClass("com.orlenwick.util.StoreUtil").CallStatic<bool>("openStorePage"));
  EXPECT_THROW(util.CallStatic("noSuchMethod"), JavaException);
  EXPECT_THROW(JavaClass("no.Such").New(), JavaException);
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/App.h"
#include "engine/native/DesktopNativeSide.h"
#include "engine/native/FakeNativeSide.h"
#include "engine/native/JavaClass.h"
#include "engine/native/MainThreadQueue.h"
#include "engine/script/ScriptDriver.h"
#include "support/RecordingProxy.h"
#include "support/TempDir.h"

namespace {

using namespace eng;

using test::RecordingProxy;
using test::WaitFor;

// GoogleTest builds a new fixture for each test, so each one starts with a fake that has no
// answers or recorded calls.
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
  // The preset answer is 32 bits wide and is read as 64 bits: integers may widen, while reading
  // the same number as a string throws below.
  EXPECT_EQ(cls.CallStatic<std::int64_t>("count"), 7);
  // A method with no preset answer gives the default value of the requested type and does not
  // throw.
  EXPECT_FALSE(cls.CallStatic<bool>("unanswered"));
  EXPECT_THROW(cls.CallStatic("fails"), JavaException);
  EXPECT_THROW(cls.CallStatic<std::string>("count"), JavaException);

  auto obj = cls.New("activity", 3);
  // 1 << 40 does not fit in 32 bits, so a shortened argument would show up in the comparison
  // below.
  obj->Call("purchase", "diamond_1", std::int64_t{1} << 40, 0.5f);
  auto calls = m_fake->CallsTo("a.B", "purchase");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, NativeCall::Kind::Instance);
  EXPECT_EQ(calls[0].objectId, obj->id());
  EXPECT_EQ(calls[0].args, MakeJavaArgs("diamond_1", std::int64_t{1} << 40, 0.5f));
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
  // Constructor calls are recorded under the name "<init>", as the JVM calls them.
  EXPECT_EQ(m_fake->CallsTo("a.B", "<init>").at(0).args, MakeJavaArgs("activity", 3));
}

TEST_F(FakeBridgeTest, ReportsComeOnAnotherThreadAndTheQueueBringsThemToTheMainThreadNextFrame) {
  App app;
  auto proxy = std::make_shared<RecordingProxy>("a.IListener", std::vector<std::string>{"onLoaded"});
  JavaClass("a.Ads").CallStatic("create", "unit", proxy);
  ASSERT_EQ(m_fake->LastProxy("a.IListener"), proxy);

  std::vector<std::thread::id> ranOn;
  auto& queue = MainThreadQueue::Instance();
  // Posting only queues the work. The lambdas refer to locals, so the queue has to be emptied by a
  // step before the test ends.
  auto relay = [&] { queue.Post([&] { ranOn.push_back(std::this_thread::get_id()); }); };
  // Twice, late: both arrive, each handed on by its reporting thread.
  m_fake->ReportLater(proxy, "onLoaded", MakeJavaArgs(3), 0.01);
  m_fake->ReportLater(proxy, "onLoaded", {}, 0.02);
  // Both reports arrive on other threads with a delay, so reading the list without this wait would
  // race with them.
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
  // The hook runs during Update, and its work must wait for the following frame: the first step
  // leaves the counter at 0, the second brings it to 1. The check on zero stops the posting once
  // the work has run.
  app.AddHook(Phase::Update, [&] {
    if (ran == 0) queue.Post([&] { ++ran; });
  });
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
  // 8 threads times 2000 calls. Overlapping calls could lose increments of the plain int and leave
  // the total short.
  EXPECT_EQ(proxy->count, 16000);
  // Invoking a name that was never bound returns an empty value and does not throw.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(proxy->Invoke("notBound")));
}

// The desktop side's own mechanics, on a made-up class; the game's classes are answered in services.
class DesktopSideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Long enough that a loaded machine never lets the answer in before the caller's
    // "not yet" check, short enough for quick tests.
    m_side->SetReplyDelay(0.05);
    JavaBridge::SetNativeSide(m_side);
    // Sells "x.Shop" products when the buyer picks the first option; reports to the
    // listener handed to the constructor.
    m_side->MarkStoreClass("x.Shop");
    // Keeps the listener for the later reports. It must be the first constructor argument and a
    // proxy, otherwise at() or std::get throws.
    m_side->On("x.Shop", "<init>", [this](const JavaArgs& a, std::int64_t) {
      m_listener = std::get<std::shared_ptr<JavaProxy>>(a.at(0));
      return JavaValue{};
    });
    m_side->On("x.Shop", "buy", [this](const JavaArgs& a, std::int64_t) {
      std::string product = FromJava<std::string>(a.at(0));
      // The call returns true at once, while the question and the report happen later on the
      // side's own thread. The product is captured by value because the arguments are gone by
      // then.
      m_side->Later([this, product] {
        // Index 0 is "Yes", and the last argument names option 1, "No", as the declining one that
        // applies when nobody gives a usable answer.
        if (m_side->Ask("Buy " + product + "?", {"Yes", "No"}, 1) != 0) return m_side->Report(m_listener, "onRefused");
        // Ownership is recorded before the report, so whoever has seen onBought can rely on it.
        m_side->Own(product);
        m_side->Report(m_listener, "onBought", MakeJavaArgs(product));
      });
      return JavaValue(true);
    });
    m_side->On("x.Shop", "owns", [this](const JavaArgs& a, std::int64_t) {
      return JavaValue(m_side->Owns(FromJava<std::string>(a.at(0))));
    });
    // Returns the name of the called method, which lets a test see that the catch-all handler was
    // reached.
    m_side->OnAnyMethod("x.Pages", [](const std::string& method, const JavaArgs&) { return JavaValue(method); });
  }
  void TearDown() override { JavaBridge::SetNativeSide(nullptr); }
  std::shared_ptr<RecordingProxy> NewListener() {
    return std::make_shared<RecordingProxy>("x.IShopListener", std::vector<std::string>{"onBought", "onRefused"});
  }
  std::shared_ptr<DesktopNativeSide> m_side = std::make_shared<DesktopNativeSide>();
  std::shared_ptr<JavaProxy> m_listener;
};

TEST_F(DesktopSideTest, AnswersLaterFromItsOwnThreadAndGrantsOnlyWhenAsked) {
  auto listener = NewListener();
  auto shop = JavaClass("x.Shop").New(listener);
  // The choice must be queued before the purchase, because the side may ask its question at any
  // moment after the call.
  m_side->PushScriptedChoice(0);
  EXPECT_TRUE(shop->Call<bool>("buy", "sword"));
  EXPECT_TRUE(listener->reports().empty()) << "the answer comes later, never inside the call";
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 1; }));
  EXPECT_NE(listener->reports()[0].thread, std::this_thread::get_id());
  // Unscripted, headless and without a chooser: the answer that grants nothing.
  shop->Call<bool>("buy", "shield");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 2; }));
  EXPECT_EQ(listener->methods(), (std::vector<std::string>{"onBought", "onRefused"}));
  EXPECT_TRUE(shop->Call<bool>("owns", "sword"));
  EXPECT_FALSE(shop->Call<bool>("owns", "shield"));

  // A chooser answers; an answer out of range counts as the declining one.
  m_side->SetChooser(
      [](const std::string&, const std::vector<std::string>& options) { return static_cast<int>(options.size()); });
  shop->Call<bool>("buy", "bow");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 3; }));
  EXPECT_EQ(listener->reports()[2].method, "onRefused");
}

TEST_F(DesktopSideTest, TheStoreFileKeepsWhatWasSoldAcrossSides) {
  test::TempDir dir;
  const std::string file = (dir.path() / "store.txt").string();
  m_side->SetStoreFile(file);
  auto listener = NewListener();
  auto shop = JavaClass("x.Shop").New(listener);
  m_side->PushScriptedChoice(0);
  shop->Call<bool>("buy", "sword");
  // The report comes after the sale is recorded, so the file may be read by another side from here
  // on.
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 1; }));

  DesktopNativeSide restarted;
  restarted.SetStoreFile(file);
  EXPECT_TRUE(restarted.Owns("sword"));
  // Consuming must reach the file as well, which the third side shows by no longer owning the
  // sword.
  restarted.Consume("sword");
  DesktopNativeSide again;
  again.SetStoreFile(file);
  EXPECT_FALSE(again.Owns("sword"));
}

TEST_F(DesktopSideTest, ScriptsQueueTheAnswers) {
  App app;
  ScriptDriver driver;
  // Choices are used in the order they were queued: 1 declines the first purchase and 0 accepts
  // the second. They go to the side installed in SetUp and remain after the script's run has
  // ended.
  ASSERT_TRUE(driver.LoadText("native-choice 1\nnative-choice 0\nframes 1\n"));
  driver.Attach(app, testing::TempDir());
  for (int i = 0; i < 10 && !app.quitRequested(); ++i) app.Step();
  EXPECT_EQ(app.exitCode(), 0);
  auto listener = NewListener();
  auto shop = JavaClass("x.Shop").New(listener);
  shop->Call<bool>("buy", "sword");
  shop->Call<bool>("buy", "shield");
  ASSERT_TRUE(WaitFor([&] { return listener->reports().size() == 2; }));
  EXPECT_EQ(listener->methods(), (std::vector<std::string>{"onRefused", "onBought"}));
}

TEST_F(DesktopSideTest, AnswerersAddedLaterReachSidesThatExistAndUnknownCallsFail) {
  // Added for the rest of the process: it must not refer to this test's locals.
  static int installs = 0;
  DesktopNativeSide::AddAnswerer("engine-test", [](DesktopNativeSide& side) {
    ++installs;
    side.On("x.Late", "ping", [](const JavaArgs&, std::int64_t) { return JavaValue(std::string("pong")); });
  });
  // The name is already taken, so this one must be ignored; if it were ever run, the test would
  // fail.
  DesktopNativeSide::AddAnswerer("engine-test", [](DesktopNativeSide&) { FAIL() << "a second of one name"; });
  // Read after registration and before the first call, so the count below shows that the answerer
  // is installed on this side by the first call and not again by the second.
  const int before = installs;
  EXPECT_EQ(JavaClass("x.Late").CallStatic<std::string>("ping"), "pong");
  JavaClass("x.Late").CallStatic<std::string>("ping");
  EXPECT_EQ(installs, before + 1) << "once a side";
  EXPECT_EQ(JavaClass("x.Pages").CallStatic<std::string>("openAnything"), "openAnything");
  EXPECT_THROW(JavaClass("x.Late").CallStatic("noSuchMethod"), JavaException);
  EXPECT_THROW(JavaClass("no.Such").New(), JavaException);
  // No object was created here, so id 999 belongs to none, and the call must throw even though the
  // class and method are known.
  EXPECT_THROW(m_side->CallInstance("x.Shop", 999, "owns", MakeJavaArgs("sword")), JavaException);
}

}  // namespace

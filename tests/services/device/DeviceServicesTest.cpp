/*
 * Checks the small device facades (splash, e-mail, clipboard, store page, device id) against the
 * recording fake. Most are a single static Java call whose class, method and arguments are
 * compared as text. The device id is different: the request passes a listener, the answer is
 * cached when it arrives, and the callback waits for the next Step on the main thread. After that
 * the cache answers without asking Java again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "services/device/CommonUtil.h"
#include "services/device/EmailHandler.h"
#include "services/device/NativeUtility.h"
#include "services/device/SplashHandler.h"
#include "services/support/ServicesTest.h"

namespace {

using namespace Game;
using svtest::ServicesTest;

constexpr const char* kUtil = "com.orlenwick.util.CommonUtil";
// Interface name of the listener handed to getDeviceId; the tests use it to find the proxy and
// send the answer through it.
constexpr const char* kDeviceListener = "com.engine.util.IGetDeviceIdListener";

using DeviceTest = ServicesTest;

TEST_F(DeviceTest, EachServiceIsOneStaticCallOnItsClass) {
  // Scripted results let the rows check the returned value as well as the call that was made.
  fake->SetResult(kUtil, "getDeviceModel", std::string("Pixel 7"));
  fake->SetResult(kUtil, "getMD5FromAssets", std::string("d41d8cd98f00b204e9800998ecf8427e"));
  fake->SetResult("com.orlenwick.util.StoreUtil", "openStore", true);
  // A facade call, the Java class it must reach and the text of the method with its arguments.
  struct Row {
    std::function<void()> call;
    std::string className;
    std::string made;
  };
  const std::vector<Row> rows = {
      {[] { SplashHandler::HideSplash(); }, "com.orlenwick.splash.SplashHandler", "hideSplash()"},
      {[] { EmailHandler::OpenEmail("mailto:support@example.com"); }, "com.orlenwick.email.EmailHandler",
       "openEmail(\"mailto:support@example.com\")"},
      {[] { CommonUtil::OpenQQChat("123456"); }, kUtil, "openQQChat(\"123456\")"},
      {[] { CommonUtil::CopyTextToClipBoard("code"); }, kUtil, "copyTextToClipboard(\"code\")"},
      {[] { EXPECT_EQ(CommonUtil::GetDeviceModel(), "Pixel 7"); }, kUtil, "getDeviceModel()"},
      {[] { EXPECT_EQ(CommonUtil::GetMD5FromAndroidStreaming("a.bin"), "d41d8cd98f00b204e9800998ecf8427e"); }, kUtil,
       "getMD5FromAssets(\"a.bin\")"},
      {[] { EXPECT_TRUE(NativeUtility::OpenStore("com.example.bubbles")); }, "com.orlenwick.util.StoreUtil",
       "openStore(\"com.example.bubbles\")"},
  };
  for (const Row& row : rows) {
    size_t before = fake->calls().size();
    // Rows with a return value check it inside this call; the recorded entry is checked below.
    row.call();
    auto calls = fake->calls();
    ASSERT_EQ(calls.size(), before + 1) << row.made;
    EXPECT_EQ(calls.back().kind, eng::NativeCall::Kind::Static);
    EXPECT_EQ(calls.back().className, row.className);
    EXPECT_EQ(calls.back().method + "(" + svtest::Describe(calls.back().args) + ")", row.made);
  }
}

TEST_F(DeviceTest, FailingCallsAnswerEmptyAndFalse) {
  // Makes four Java methods throw, one for each facade call below, so the error count at the end
  // must be 4.
  for (auto [cls, m] :
       std::vector<std::pair<std::string, std::string>>{{"com.orlenwick.splash.SplashHandler", "hideSplash"},
                                                        {kUtil, "getDeviceModel"},
                                                        {kUtil, "getDeviceId"},
                                                        {"com.orlenwick.util.StoreUtil", "openStore"}})
    fake->SetAnswer(cls, m, [](const eng::NativeCall&) -> eng::JavaValue { throw eng::JavaException("missing"); });
  EXPECT_NO_THROW(SplashHandler::HideSplash());
  EXPECT_EQ(CommonUtil::GetDeviceModel(), "");
  EXPECT_FALSE(NativeUtility::OpenStore("com.example.bubbles"));
  // The callback is empty because the request fails before any listener could answer; what matters
  // is that nothing is thrown at the caller.
  EXPECT_NO_THROW(CommonUtil::GetDeviceId([](std::string) {}));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 4);
}

TEST_F(DeviceTest, TheDeviceIdArrivesOnTheMainThreadAndIsCached) {
  // Taken in the test body, which is also where Step runs the queued callbacks.
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> answers;
  CommonUtil::GetDeviceId([&](std::string id) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answers.push_back(id);
  });
  ASSERT_EQ(fake->CallsTo(kUtil, "getDeviceId").size(), 1u);
  // The proxy is the only argument, and Describe writes it as its interface name in angle
  // brackets.
  EXPECT_EQ(svtest::Describe(fake->CallsTo(kUtil, "getDeviceId")[0].args), std::string("<") + kDeviceListener + ">");
  // Plays the Java side's part: the answer goes through the listener of the latest request.
  Report(fake->LastProxy(kDeviceListener), "onDeviceIdCallback", eng::MakeJavaArgs("0123456789abcdef"));
  EXPECT_EQ(CommonUtil::DeviceId(), "0123456789abcdef") << "cached as it arrives";
  EXPECT_TRUE(answers.empty()) << "the callback waits for the main thread";
  Step();
  EXPECT_EQ(answers, std::vector<std::string>{"0123456789abcdef"});
  // Later requests are answered from the cache, inside the call.
  CommonUtil::GetDeviceId([&](std::string id) { answers.push_back("cached:" + id); });
  // No Step comes before this check, so the cached answer must have been given inside the call.
  EXPECT_EQ(answers.back(), "cached:0123456789abcdef");
  // Still one Java call after two requests.
  EXPECT_EQ(fake->CallsTo(kUtil, "getDeviceId").size(), 1u);
}

TEST_F(DeviceTest, ARequestWithoutACallbackStillAsksAndCaches) {
  // A null callback must be accepted: the Java call is still made, and running the answer must not
  // try to call it.
  CommonUtil::GetDeviceId(nullptr);
  Report(fake->LastProxy(kDeviceListener), "onDeviceIdCallback", eng::MakeJavaArgs("feed"));
  Step();
  EXPECT_EQ(CommonUtil::DeviceId(), "feed");
}

TEST_F(DeviceTest, AnAnswerAfterTheAppIsGoneIsDropped) {
  int answers = 0;
  CommonUtil::GetDeviceId([&](std::string) { ++answers; });
  // Held across the restart, as Java may keep a listener longer than the app that made it.
  auto listener = fake->LastProxy(kDeviceListener);
  Restart();
  Report(listener, "onDeviceIdCallback", eng::MakeJavaArgs("late"));
  Step(2);
  // The callback belonged to the app that is gone, so it must not run in the new one, even after
  // two frames.
  EXPECT_EQ(answers, 0);
  // The cache is filled as the report arrives and does not depend on the callback, so the late id
  // is still kept.
  EXPECT_EQ(CommonUtil::DeviceId(), "late");
}

}  // namespace

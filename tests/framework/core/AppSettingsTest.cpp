/*
 * Checks settings from three sides: parsing JSON text with defaults and error messages, the shape
 * of the values in the packaged asset, and the constant accessors that read them. The accessors
 * take the settings held by the engine and fall back to the packaged asset once the engine object
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "framework/constant/AdConst.h"
#include "framework/constant/GameConfig.h"
#include "framework/constant/PurchaseConst.h"
#include "framework/core/AppSettings.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

TEST(AppSettingsTest, ParsesTheFlagsAndRefusesBrokenText) {
  std::string error;
  auto s = AppSettings::Parse(R"({"isHotFix": true, "isDebug": true, "adRewarded": "r", "adTestDevices": ["a", "b"]})",
                              &error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(s->isHotFix);
  EXPECT_FALSE(s->isDLL) << "missing members keep their defaults";
  EXPECT_TRUE(s->isDebug);
  EXPECT_EQ(s->adRewarded, "r");
  EXPECT_EQ(s->adTestDevices.size(), 2u);

  // Three ways to be refused: a top level that is not an object, a flag of the wrong type, and
  // text cut off inside a value. The error is cleared each time so that an earlier message cannot
  // satisfy the check.
  for (const char* bad : {"[1, 2]", "{\"isDLL\": \"yes\"}", "{\"isDebug\": tru"}) {
    error.clear();
    EXPECT_FALSE(AppSettings::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// The unsigned char parameter matters, since isxdigit is undefined for negative values. An empty
// string passes, so the caller checks the length as well.
bool IsHex(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// The packaged placeholders keep the formats the native side expects.
TEST(AppSettingsTest, PackagedSettingsHaveTheAccountFormats) {
  auto s = AppSettings::Load();
  ASSERT_TRUE(s);
  for (const std::string* id : {&s->adBanner, &s->adInterstitial, &s->adRewarded}) {
    EXPECT_EQ(id->size(), 38u) << *id;
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(id->rfind("ca-app-pub-", 0), 0u) << *id;
  }
  ASSERT_EQ(s->adTestDevices.size(), 3u);
  for (const auto& d : s->adTestDevices) EXPECT_TRUE(d.size() == 32 && IsHex(d)) << d;
  EXPECT_EQ(s->purchaseKey.size(), 392u);
  EXPECT_EQ(s->purchaseKey.rfind("MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA", 0), 0u)
      << "an RSA key in SubjectPublicKeyInfo form";
  EXPECT_TRUE(s->updateUrl.ends_with("/Kivatu/ServerData"));
}

using ConstantsTest = fwtest::FrameworkTest;

TEST_F(ConstantsTest, AccountValuesComeFromTheSettingsInForce) {
  auto loaded = std::make_shared<AppSettings>();
  loaded->adRewarded = "rewarded-from-engine";
  loaded->adTestDevices = {"d1", "d2", "d3"};
  loaded->purchaseKey = "key";
  loaded->updateUrl = "http://127.0.0.1/Kivatu/ServerData";
  Engine::s_AppSettings = loaded;
  EXPECT_EQ(AdConst::Rewarded(), "rewarded-from-engine");
  EXPECT_EQ(AdConst::TestDevices().size(), 3u);
  EXPECT_EQ(PurchaseConst::Key(), "key");
  EXPECT_EQ(GameConfig::UpdateUrl(), "http://127.0.0.1/Kivatu/ServerData");

  // Once the engine is gone, the packaged asset serves.
  eng::Destroy(engineObject);
  // Destruction takes effect with the step; the accessors must then manage without an engine.
  Step();
  EXPECT_EQ(Engine::appSettings(), nullptr);
  EXPECT_EQ(AdConst::Rewarded(), AppSettings::Load()->adRewarded);
}

}  // namespace

// The facades end to end against the desktop native side, which answers from its own
// thread after a real delay; the test steps frames until the answers arrive.
#include <gtest/gtest.h>

#include <optional>

#include "engine/native/DesktopNativeSide.h"
#include "engine/support/StepUntil.h"
#include "framework/constant/AdConst.h"
#include "services/ad/AdManager.h"
#include "services/iap/InAppPurchasing.h"
#include "services/support/ServicesTest.h"
#include "support/TempDir.h"

namespace {

using namespace Game;

// Puts the game's facades on top of the desktop side instead of the recording fake. Callbacks
// reach the test while frames are stepped, which is why the waits use StepUntil with the app.
class DesktopFlowTest : public svtest::ServicesTest {
 protected:
  void SetUp() override {
    // The base set-up goes first so that the desktop side installed below is the one the bridge
    // holds when the test body runs.
    ServicesTest::SetUp();
    desktop->SetReplyDelay(0.01);
    eng::JavaBridge::SetNativeSide(desktop);
  }
  std::shared_ptr<eng::DesktopNativeSide> desktop = std::make_shared<eng::DesktopNativeSide>();
};

// A scripted viewer choice and whether the close must carry a reward.
struct RewardedFlow {
  int choice;
  bool rewarded;
};
// Gives a failing parameter a readable form; without it the test library would print the raw bytes
// of the struct.
inline void PrintTo(const RewardedFlow& c, std::ostream* os) { *os << "choice " << c.choice; }

class DesktopRewardedFlowTest : public DesktopFlowTest, public ::testing::WithParamInterface<RewardedFlow> {};

TEST_P(DesktopRewardedFlowTest, LoadsShowsAndClosesARewardedAdvert) {
  AdManager* manager = AdManager::Instance();
  for (const auto& device : Framework::AdConst::TestDevices()) manager->AddTestDevice(device);
  AdsRewarded* ad = manager->GetAdsRewarded(Framework::AdConst::Rewarded());
  // Counts loads instead of noting one, because the advert is loaded a second time after it
  // closes.
  int loaded = 0;
  ad->OnAdLoaded += [&] { ++loaded; };
  ad->Load();
  ASSERT_TRUE(test::StepUntil(app(), [&] { return loaded == 1; }));
  ASSERT_TRUE(ad->IsLoad());

  // Queued before Show, since the desktop side takes its answer from the queue.
  desktop->PushScriptedChoice(GetParam().choice);
  // Empty means not closed yet, which keeps that apart from closed without a reward (false).
  std::optional<bool> closed;
  ad->OnAdClosed = [&](bool reward) {
    closed = reward;
    ad->Load();  // as every caller does after a close
  };
  ad->Show();
  ASSERT_TRUE(test::StepUntil(app(), [&] { return closed.has_value(); }));
  EXPECT_EQ(*closed, GetParam().rewarded);
  // The second load was requested inside the close callback, so reaching 2 shows the advert can be
  // loaded again from there.
  ASSERT_TRUE(test::StepUntil(app(), [&] { return loaded == 2; }));
}

// Choice 2 is a failure to show. The native side sends no close report for it, yet the caller
// still gets OnAdClosed with false, so a waiting page is not left hanging.
INSTANTIATE_TEST_SUITE_P(Choices, DesktopRewardedFlowTest,
                         ::testing::Values(RewardedFlow{0, true}, RewardedFlow{1, false}, RewardedFlow{2, false}));

TEST_F(DesktopFlowTest, AnInterstitialBetweenLevelsEndsOnce) {
  AdsInterstitial* ad = AdManager::Instance()->GetAdsInterstitial(Framework::AdConst::Interstitial());
  bool loaded = false;
  int closed = 0;
  ad->OnAdLoaded = [&] { loaded = true; };
  ad->OnAdClosed = [&] { ++closed; };
  ad->Load();
  ASSERT_TRUE(test::StepUntil(app(), [&] { return loaded; }));
  ASSERT_TRUE(ad->IsLoad());
  ad->Show();
  ASSERT_TRUE(test::StepUntil(app(), [&] { return closed > 0; }));
  // Ten more frames give a second close report time to arrive; stopping at the first would hide a
  // duplicate.
  Step(10);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ad->IsLoad()) << "shown, so no longer loaded";
}

TEST_F(DesktopFlowTest, APurchaseIsPaidGrantedAndConsumedOnlyWhenTheStoreSaysBought) {
  InAppPurchasing* iap = InAppPurchasing::Instance();
  iap->Create();
  int diamonds = 0;
  // Returning true tells the ledger that the diamonds were given, which allows the record to be
  // marked and the product consumed.
  auto grant = [&](const PurchaseRecord&) {
    diamonds += 60;
    return true;
  };
  // Nothing is owned and no record is open, so the start-up offer grants nothing.
  EXPECT_EQ(iap->OfferAtStartup({"diamond_1"}, grant), 0);

  desktop->PushScriptedChoice(1);  // the store answers: cancelled
  std::optional<int> error;
  iap->Purchase(
      "diamond_1", [&] { iap->GrantPaid(grant); }, [&](int code) { error = code; });
  ASSERT_TRUE(test::StepUntil(app(), [&] { return error.has_value(); }));
  EXPECT_EQ(diamonds, 0);
  EXPECT_FALSE(iap->IsPurchased("diamond_1")) << "a cancelled purchase owns nothing";

  desktop->PushScriptedChoice(0);  // bought
  bool paid = false, ownedWhenPaid = false;
  iap->Purchase(
      "diamond_1",
      [&] {
        paid = true;
        // Ownership has to be read before GrantPaid, which consumes the product; read afterwards
        // it would be false.
        ownedWhenPaid = iap->IsPurchased("diamond_1");
        iap->GrantPaid(grant);
      },
      [&](int code) { error = code; });
  ASSERT_TRUE(test::StepUntil(app(), [&] { return paid; }));
  // 60 rather than 120 or 0: the cancelled attempt gave nothing and the sale was granted once.
  EXPECT_EQ(diamonds, 60);
  EXPECT_TRUE(ownedWhenPaid) << "owned once sold";
  EXPECT_FALSE(iap->IsPurchased("diamond_1")) << "not owned once consumed";
  EXPECT_FALSE(iap->IsPurchased("diamond_2"));
  std::vector<PurchaseState> states;
  for (auto& r : iap->ledger().records()) states.push_back(r.state);
  // Both attempts leave a record in order: the cancelled one failed, the sold one went all the way
  // to consumed.
  EXPECT_EQ(states, (std::vector<PurchaseState>{PurchaseState::Failed, PurchaseState::Consumed}));
}

// The store keeps what it sold and was not consumed across a restart of the game, as a
// phone's store does; "Fails" answers a billing error that is not a cancel.
TEST_F(DesktopFlowTest, TheStoreKeepsWhatItSoldAcrossARestartAndCanFailAPurchase) {
  test::TempDir dir;
  const std::string file = dir.str() + "/desktop-store.txt";
  desktop->SetStoreFile(file);
  InAppPurchasing* iap = InAppPurchasing::Instance();
  std::optional<int> error;
  bool paid = false;
  // Marks the payment but does not call GrantPaid, so the product stays owned and unconsumed for
  // the restart below.
  auto buy = [&](const char* product) {
    iap->Purchase(
        product, [&] { paid = true; }, [&](int code) { error = code; });
  };
  desktop->PushScriptedChoice(2);
  buy("diamond_1");
  ASSERT_TRUE(test::StepUntil(app(), [&] { return error.has_value(); }));
  EXPECT_EQ(*error, 6);
  desktop->PushScriptedChoice(0);
  buy("diamond_1");
  ASSERT_TRUE(test::StepUntil(app(), [&] { return paid; }));

  // A new side shares nothing with the old one but the file, so whatever it knows about diamond_1
  // was read from there.
  auto restarted = std::make_shared<eng::DesktopNativeSide>();
  restarted->SetStoreFile(file);
  eng::JavaBridge::SetNativeSide(restarted);
  // The component must go too, because Instance would otherwise return the one made with the old
  // side. The old pointer is dead after this and is fetched again.
  eng::DestroyImmediate(&iap->gameObject());
  iap = InAppPurchasing::Instance();
  EXPECT_TRUE(iap->IsPurchased("diamond_1")) << "still owned after the restart";
  iap->Consume("diamond_1");
  // A third side reads the file once more, which shows that the consume was written out and not
  // just remembered by the second side.
  auto again = std::make_shared<eng::DesktopNativeSide>();
  again->SetStoreFile(file);
  eng::JavaBridge::SetNativeSide(again);
  eng::DestroyImmediate(&iap->gameObject());
  EXPECT_FALSE(InAppPurchasing::Instance()->IsPurchased("diamond_1")) << "consumed for good";
}

}  // namespace

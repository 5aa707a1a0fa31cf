/*
 * Tests buying diamonds on the shop page against a store that the test answers by hand. A tap
 * starts a purchase, and Sell or Refuse then plays the store's reply; the checks compare the
 * diamond total, the ledger's record states, the toasts and the set of products still owned. A
 * grant must come before the consume and happen once per purchase, even if the page has closed or
 * the answer is repeated. The first purchase of a day pays double, and expected totals such as
 * start + 120 and start + 660 come from that.
 */
#include <gtest/gtest.h>

#include "data/player/ShopData.h"
#include "data/player/UserData.h"
#include "engine/core/LaunchOptions.h"
#include "framework/core/AppSettings.h"
#include "screens/shop/DiamondGrant.h"
#include "screens/shop/ShopDiamondView.h"
#include "screens/shop/ShopView.h"
#include "screens/shop/ShopTestSupport.h"

namespace {

using Game::InAppPurchasing;
using Game::PurchaseState;
using Game::ShopData;
using Game::ShopDiamondView;

constexpr const char* kPack1 = "com.bubbles.diamond.1";  // 60 diamonds
constexpr const char* kPack2 = "com.bubbles.diamond.2";  // 330

class ShopDiamondViewTest : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Read before any purchase; the expected totals are offsets from it.
    start = Game::UserData::instance()->diamond.value();
    page = ShowView<ShopDiamondView>("ShopDiamondView");
    ASSERT_NE(page, nullptr);
    // Guards the fixed indexes the tests tap; a fatal failure in SetUp also skips the test body.
    ASSERT_GE(page->list().items().size(), 6u);
  }
  Game::ShopDiamondItem& Cell(int i) { return *page->list().items().at(static_cast<size_t>(i)); }
  void Tap(int i) {
    Cell(i).btn()->onClick.Invoke();
    Step();
  }
  std::vector<PurchaseState> States() {
    std::vector<PurchaseState> out;
    for (auto& r : InAppPurchasing::Instance()->ledger().records()) out.push_back(r.state);
    return out;
  }
  int Toasts() {
    int n = 0;
    for (auto& l : events.lines) n += l.rfind("toast ", 0) == 0;
    return n;
  }

  ShopDiamondView* page = nullptr;
  int start = 0;
};

TEST_F(ShopDiamondViewTest, TheDaysFirstPurchasePaysDoubleAndTheMarksGo) {
  EXPECT_EQ(Cell(0).textCount()->text(), "60+60");
  EXPECT_EQ(Cell(1).textCount()->text(), "330+330");
  EXPECT_EQ(Cell(0).textCost()->text(), "$0.99");
  EXPECT_TRUE(Cell(0).objDouble()->activeSelf());

  Tap(0);
  EXPECT_EQ(StoreCalls("purchase"), 1u);
  EXPECT_EQ(Diamonds(), -1) << "nothing before the store answers";
  Sell(kPack1);
  EXPECT_EQ(Diamonds(), start + 120);
  EXPECT_FALSE(ShopData::instance()->GetDouble());
  EXPECT_EQ(Cell(0).textCount()->text(), "60");
  // The flag belongs to the day and not to one pack, so buying the first pack takes the mark off
  // the second too.
  EXPECT_FALSE(Cell(1).objDouble()->activeSelf());
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Consumed});
  EXPECT_TRUE(owned.empty()) << "consumed after the grant";

  Tap(0);
  Sell(kPack1);
  EXPECT_EQ(Diamonds(), start + 180) << "the second purchase is single";
}

TEST_F(ShopDiamondViewTest, TapsWaitForTheAnswerOrTheHideAndAFailurePaysNothing) {
  Tap(0);
  Tap(1);
  Tap(0);
  EXPECT_EQ(StoreCalls("purchase"), 1u) << "one purchase at a time";
  Refuse(1);
  EXPECT_EQ(Diamonds(), -1);
  EXPECT_EQ(Toasts(), 1);
  EXPECT_TRUE(ShopData::instance()->GetDouble()) << "a failure leaves the double flag";

  Tap(1);
  EXPECT_EQ(StoreCalls("purchase"), 2u) << "the error ended the lock";
  page->Hide();
  Step();
  ShowView<ShopDiamondView>("ShopDiamondView");
  Tap(0);
  // The page hid, so its lock ended; the bridge still refuses while the store has not answered.
  EXPECT_EQ(StoreCalls("purchase"), 2u);
  Step(2);
  EXPECT_EQ(Toasts(), 2) << "the refusal reached the page";
  // The second pack's purchase outlived the hide; the double was still unused, so it pays 2 x 330
  // = 660.
  Sell(kPack2);
  EXPECT_EQ(Diamonds(), start + 660);
  Tap(0);
  EXPECT_EQ(StoreCalls("purchase"), 3u);
}

TEST_F(ShopDiamondViewTest, AnAnswerAfterThePageClosedStillPaysOnce) {
  Tap(1);
  page->Hide();
  Step();
  Sell(kPack2);
  // Repeats the store's purchased callback for the same purchase; the total must stay at one grant
  // of 2 x 330.
  Report("onProductPurchasedCallback");
  EXPECT_EQ(Diamonds(), start + 660);
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Consumed});
  ShowView<ShopDiamondView>("ShopDiamondView");
  EXPECT_EQ(Cell(1).textCount()->text(), "330") << "repainted on show";
}

TEST_F(ShopDiamondViewTest, AProductTheStoreStillOwnsIsSettledFromItsRecordWithoutPayment) {
  // Owned with no record (a purchase the game never heard of): granted once, doubled.
  owned.insert(kPack1);
  Tap(0);
  EXPECT_EQ(StoreCalls("purchase"), 0u);
  EXPECT_EQ(Diamonds(), start + 120);
  EXPECT_TRUE(owned.empty());

  // Owned again with its record already granted (a crash before the consume): consumed only.
  auto* iap = InAppPurchasing::Instance();
  // Bought through the bridge without callbacks, so the page does not grant it; MarkGranted then
  // sets the record as if the diamonds had been paid.
  iap->Purchase(kPack2, nullptr, nullptr);
  Sell(kPack2);
  ASSERT_TRUE(iap->MarkGranted(iap->ledger().records().back().sequence));
  Tap(1);
  // The one call is the direct Purchase above; the tap added none.
  EXPECT_EQ(StoreCalls("purchase"), 1u);
  EXPECT_EQ(Diamonds(), start + 120) << "granted once in all";
  EXPECT_TRUE(owned.empty());
  EXPECT_EQ(iap->ledger().records().back().state, PurchaseState::Consumed);
}

struct EditorCase {
  bool editorBuild;
  bool setting;
  // The expected outcome, not an input.
  bool free;
};

class ShopDiamondEditorTest : public ShopDiamondViewTest, public ::testing::WithParamInterface<EditorCase> {
 protected:
  void TearDown() override {
    // Both switches are process-wide, so leaving them set would change later tests.
    eng::LaunchOptions::current().editor = false;
    const_cast<Game::Framework::AppSettings&>(Game::Framework::AppSettings::Current()).editorFreeDiamonds = false;
    ShopDiamondViewTest::TearDown();
  }
};

TEST_P(ShopDiamondEditorTest, OnlyTheEditorBuildWithItsSettingGrantsWithoutTheStore) {
  // Set after SetUp has shown the page, so the switches must take effect at the tap.
  eng::LaunchOptions::current().editor = GetParam().editorBuild;
  const_cast<Game::Framework::AppSettings&>(Game::Framework::AppSettings::Current()).editorFreeDiamonds =
      GetParam().setting;
  Tap(0);
  EXPECT_EQ(StoreCalls("purchase"), GetParam().free ? 0u : 1u);
  // A free grant is doubled like a paid one: 60 + 60.
  EXPECT_EQ(Diamonds(), GetParam().free ? start + 120 : -1);
}

INSTANTIATE_TEST_SUITE_P(Builds, ShopDiamondEditorTest,
                         ::testing::Values(EditorCase{false, false, false}, EditorCase{true, false, false},
                                           EditorCase{false, true, false}, EditorCase{true, true, true}));

TEST_F(ShopDiamondViewTest, ANewDayRestoresTheDoubleOnTheNextShowAndTheTabBadgeFollows) {
  auto* tab = ShowView<Game::ShopView>("ShopView");
  ASSERT_NE(tab, nullptr);
  eng::GameObject* badge = tab->diamondItem()->objDouble();
  EXPECT_TRUE(badge->activeSelf());
  Tap(0);
  Sell(kPack1);
  EXPECT_FALSE(badge->activeSelf()) << "the badge follows the flag while the tab is shown";
  page->Hide();
  // The day changes while the page is hidden, so the fresh marks must come from the next show.
  SetNow(Now().AddDays(1));
  ShowView<ShopDiamondView>("ShopDiamondView");
  EXPECT_EQ(Cell(0).textCount()->text(), "60+60");
  EXPECT_TRUE(badge->activeSelf());
}

TEST_F(ShopDiamondViewTest, OpenedFromALevelThePageShowsTheResourceBarUntilItHides) {
  page->Hide();
  Step();
  auto fromLevel = std::make_shared<Game::Framework::Bundle>();
  fromLevel->boolValue = true;
  ShowView<ShopDiamondView>("ShopDiamondView", fromLevel);
  WaitShown("InfoView");
  page->Hide();
  Step();
  EXPECT_FALSE(ui->IsViewActive("InfoView"));
  // Shown without a bundle, the page must not keep the level flag of its previous showing.
  ShowView<ShopDiamondView>("ShopDiamondView");
  EXPECT_FALSE(ui->IsViewActive("InfoView"));
}

}  // namespace

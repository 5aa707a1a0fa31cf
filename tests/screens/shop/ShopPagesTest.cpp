/*
 * Tests the shop's exchange, sale and tab pages, the payment helper and the countdown arithmetic.
 * A test sets balances, the clock and, for sales, the random draws, then taps a cell or calls a
 * dialog and reads balances, painted texts and toasts. A painted cell can outlive its offer when
 * midnight or noon passes, so some tests move the clock between painting and tapping. Advert
 * offers pay when the test closes the fake advert with a reward. The advert provider and the
 * random draw are global hooks, which the fixture clears after the test.
 */
#include <gtest/gtest.h>

#include "data/player/GoodsData.h"
#include "data/player/ShopData.h"
#include "data/player/UserData.h"
#include "data/system/IRewardedAd.h"
#include "data/system/RedDotSystem.h"
#include "data/system/RewardedAds.h"
#include "engine/ui/Text.h"
#include "framework/core/RandomSource.h"
#include "screens/shop/ShopExchangeDetailView.h"
#include "screens/shop/ShopExchangeView.h"
#include "screens/shop/ShopPayment.h"
#include "screens/shop/ShopSaleView.h"
#include "screens/shop/ShopTime.h"
#include "screens/shop/ShopView.h"
#include "screens/shop/ShopTestSupport.h"

namespace {

using Game::ShopData;
using Game::UserData;

constexpr int Coin = 100000, Diamond = 100002, Life = 100001, FoodPiece = 150004;

// A rewarded advert that the test closes.
struct FakeAd : Game::IRewardedAd {
  int shows = 0, loads = 0;
  void Load() override { ++loads; }
  void Show() override { ++shows; }
  void Close(bool reward) {
    // Copied before the call, so the callback that is running stays alive even if it replaces or
    // clears OnAdClosed.
    auto handler = OnAdClosed;
    if (handler) handler(reward);
  }
};

std::string TextAt(eng::Transform* root, const char* path) {
  eng::Transform* t = root->Find(path);
  return t ? t->gameObject().GetComponent<eng::Text>()->text() : "<none>";
}
bool ShownAt(eng::Transform* root, const char* path) {
  eng::Transform* t = root->Find(path);
  // activeInHierarchy also takes the parents into account, so a node that is on inside a hidden
  // group is reported as not shown.
  return t && t->gameObject().activeInHierarchy();
}

class ShopPagesTest : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Game::RewardedAds::SetProvider([this](const std::string&) { return &ad; });
  }
  void TearDown() override {
    Game::RewardedAds::SetProvider(nullptr);
    Game::Framework::RandomSource::SetDraw(nullptr);
    ShopTest::TearDown();
  }
  // Sets the balance to n and does not add n: with 69 held, Give(Diamond, 70) adds 1, and a lower
  // target passes a negative difference.
  static void Give(int id, int n) { UserData::instance()->addRes(id, n - UserData::instance()->GetRes(id), false, {}); }
  static int Has(int id) { return UserData::instance()->GetRes(id); }
  int Toasts(const char* key) {
    Step();  // toasts are delivered at the frame's end
    int n = 0;
    // Counts exact matches of the translated text since the test began, so a repeated refusal
    // raises the number.
    for (auto& l : events.lines) n += l == "toast " + Game::Framework::I18n::GetValue(key);
    return n;
  }
  template <class Cell>
  void Tap(Cell& c) {
    c.btn()->onClick.Invoke();
    Step();
  }
  // Takes a list index, one below the table's row number: index 3 is row 4. The page is shown on
  // each call, which also repaints it.
  Game::ShopExchangeItem& ExchangeCell(int i) {
    return *ShowView<Game::ShopExchangeView>("ShopExchangeView")->list().items().at(static_cast<size_t>(i));
  }
  Game::ShopExchangeDetailView* Dialog(int rowId) {
    auto b = std::make_shared<Game::Framework::Bundle>();
    b->intValue = rowId;
    return ShowView<Game::ShopExchangeDetailView>("ExchangeView", b);
  }
  FakeAd ad;
};

// Row 4 of the exchange table: five lives for 20, 30, then 40 diamonds, three a day.
TEST_F(ShopPagesTest, AnExchangeStepsItsPriceSellsOutAndStartsAgainTheNextDay) {
  // 20 + 30 + 40 = 90 is spent, so 10 must remain.
  Give(Diamond, 100);
  auto& cell = ExchangeCell(3);
  const int lives = Has(Life);  // after the bar's refill of lives
  ASSERT_EQ(cell.rowId(), 4);
  std::vector<std::string> prices;
  for (int i = 0; i < 3; ++i) {
    prices.push_back(TextAt(cell.transform(), "TextCost"));
    Tap(cell);
    WaitShown("ExchangeView");
    auto* dialog = ui->GetView<Game::ShopExchangeDetailView>("ExchangeView");
    ASSERT_TRUE(ui->IsViewActive("ExchangeView"));
    EXPECT_FALSE(ShownAt(dialog->transform(), "Content/BtnAdd")) << "no quantity at stepped prices";
    dialog->OnExchangeClick();
    dialog->Hide();
    Step(2);
  }
  EXPECT_EQ(prices, (std::vector<std::string>{"20", "30", "40"}));
  EXPECT_EQ(Has(Diamond), 10);
  EXPECT_EQ(Has(Life), lives + 15);
  EXPECT_EQ(TextAt(cell.transform(), "TextLimit"), "3/3");
  EXPECT_EQ(cell.ctrlState()->index, 1);
  Tap(cell);
  EXPECT_FALSE(ui->IsViewActive("ExchangeView"));
  EXPECT_EQ(Toasts("等待刷新"), 1);

  ui->Hide("ShopExchangeView");
  SetNow(Now().AddDays(1));
  ExchangeCell(3);
  EXPECT_EQ(TextAt(cell.transform(), "TextCost"), "20") << "repainted on show after the new day";
  EXPECT_EQ(cell.ctrlState()->index, 0);
}

// Row 3: 1000 coins for 10 diamonds, ten a day, at a fixed price.
TEST_F(ShopPagesTest, TheDialogBuysUpToWhatIsLeftTodayAndRefusesWhatCannotBePaid) {
  ShopData::instance()->AddExchangeCount(3, 3);
  // One short of the 70 that seven exchanges cost, so the refusal is tested at its edge.
  Give(Diamond, 69);
  Give(Coin, 0);
  auto* dialog = Dialog(3);
  ASSERT_NE(dialog, nullptr);
  // Nine additions from 1 would reach 10; three of the day's ten are already used, so the count
  // stops at 7.
  for (int i = 0; i < 9; ++i) dialog->OnAddClick();
  EXPECT_EQ(dialog->count(), 7) << "only seven left today";
  EXPECT_EQ(TextAt(dialog->transform(), "Content/TextCost"), "70");
  dialog->OnExchangeClick();
  EXPECT_EQ(Toasts("资源不足！"), 1);
  EXPECT_EQ(Has(Diamond), 69);
  EXPECT_EQ(Has(Coin), 0);
  EXPECT_EQ(ShopData::instance()->GetExchangeCount(3), 3);

  Give(Diamond, 70);
  dialog->OnExchangeClick();
  EXPECT_EQ(Has(Diamond), 0);
  EXPECT_EQ(Has(Coin), 7000);
  EXPECT_EQ(TextAt(dialog->transform(), "Content/TextLimit"), "10/10");
  EXPECT_EQ(dialog->count(), 1) << "back to one when nothing is left";
  dialog->OnExchangeClick();
  EXPECT_EQ(Toasts("超过可兑换数量"), 1);
  dialog->OnDelClick();
  EXPECT_EQ(dialog->count(), 1);
}

TEST_F(ShopPagesTest, TheFreeOfferGoesOnceAndTheAdvertOfferPaysOnlyARewardWithinTheLimit) {
  Give(Coin, 0);
  Give(Diamond, 0);
  auto& free = ExchangeCell(0);
  Tap(free);
  Tap(free);
  EXPECT_EQ(Has(Coin), 200);
  EXPECT_EQ(Toasts("等待刷新"), 1);

  auto& advert = ExchangeCell(1);
  Tap(advert);
  ad.Close(false);
  EXPECT_EQ(Has(Diamond), 0) << "closed early";
  Tap(advert);
  ad.Close(true);
  EXPECT_EQ(Has(Diamond), 10);
  EXPECT_EQ(TextAt(advert.transform(), "TextLimit"), "1/3");
  // The limit is reached elsewhere while the advert plays: the reward pays nothing.
  Tap(advert);
  // One exchange is counted already, and two more reach the limit of three while the advert is
  // open.
  ShopData::instance()->AddExchangeCount(2, 2);
  ad.Close(true);
  EXPECT_EQ(Has(Diamond), 10);
  EXPECT_EQ(ShopData::instance()->GetExchangeCount(2), 3);
  EXPECT_EQ(ad.shows, 3);
  EXPECT_EQ(ad.loads, 3) << "the next advert is asked for after every close";
}

TEST_F(ShopPagesTest, TheTabsRedDotShowsWhileTheFreeOfferIsLeftAndItsCountdownRuns) {
  Game::RedDotSystem::instance()->OnLoad();
  SetNow(eng::DateTime(2026, 3, 10, 23, 59, 58));
  auto* tab = ShowView<Game::ShopView>("ShopView");
  ASSERT_NE(tab, nullptr);
  eng::Transform* tips = tab->exchangeItem()->transTips();
  EXPECT_TRUE(tips->gameObject().activeSelf());
  EXPECT_EQ(tab->exchangeItem()->textTime()->text(), "00:00:02");
  // Half a second is left, and the text drops the fraction, so it reads zero just before midnight.
  SetNow(eng::DateTime(2026, 3, 10, 23, 59, 59).AddSeconds(0.5));
  Step(10);
  EXPECT_EQ(tab->exchangeItem()->textTime()->text(), "00:00:00");
  Tap(ExchangeCell(0));
  EXPECT_FALSE(tips->gameObject().activeSelf()) << "the free offer is used up today";
  ui->Hide("ShopView");
  Step();
  Game::RedDotSystem::instance()->OnUnload();
}

// Sale rows: 1 one of four skill bubbles for 450 coins, 3 a re-roll; 3 five lives for 30
// diamonds, 2 a re-roll; 6 1000 coins for 20 diamonds, no limit.
class ShopSaleTest : public ShopPagesTest {
 protected:
  // Re-rolls draw the first candidate and put the sale on row index saleIndex.
  void Roll(int saleIndex, int candidate) {
    // A draw among six is taken as the choice of the sale row; other draws pick the candidate,
    // held to the last one there is. Roll(0, 3) gives index 0 for the sale, 3 from four skill
    // bubbles and 0 where there is one candidate.
    Game::Framework::RandomSource::SetDraw(
        [saleIndex, candidate](int, int max) { return max == 6 ? saleIndex : std::min(candidate, max - 1); });
  }
  Game::ShopSaleItem& Cell(int i) {
    return *ShowView<Game::ShopSaleView>("ShopSaleView")->list().items().at(static_cast<size_t>(i));
  }
};

TEST_F(ShopSaleTest, ACellPaintedBeforeTheNoonReRollChargesNothingAndShowsTheNewOffer) {
  SetNow(eng::DateTime(2026, 3, 10, 11, 59, 30));
  Roll(5, 0);
  ShopData::instance()->RefreshSale();
  Give(Coin, 1000);
  auto& cell = Cell(0);
  const int before = cell.paintedItem();
  EXPECT_FALSE(cell.paintedSale());
  EXPECT_FALSE(ShownAt(cell.transform(), "Sale"));

  // Installed before the clock moves, so that the noon re-roll draws these values whenever it
  // happens.
  Roll(0, 3);
  SetNow(eng::DateTime(2026, 3, 10, 12, 0, 5));
  // This tap comes after noon has passed: it repaints the cell and takes no money. The second tap
  // buys, so the limit reads 1/3 and not 2/3.
  Tap(cell);
  EXPECT_EQ(Has(Coin), 1000) << "a stale cell charges nothing";
  EXPECT_NE(cell.paintedItem(), before);
  EXPECT_TRUE(ShownAt(cell.transform(), "Sale"));
  EXPECT_EQ(TextAt(cell.transform(), "Sale/Text"), "-30%");
  EXPECT_EQ(TextAt(cell.transform(), "TextCost"), "450") << "the full price stands on the cell";

  Tap(cell);
  EXPECT_EQ(Has(Coin), 1000 - 315) << "ceil(450 x 0.7)";
  EXPECT_EQ(TextAt(cell.transform(), "TextLimit"), "1/3");
  EXPECT_EQ(UserData::instance()->buyCount.value(), 1);
}

TEST_F(ShopSaleTest, LimitsHoldPerReRollAndARowWithoutALimitNeverSellsOut) {
  // The sale goes to row index 0, which leaves the lives and the coins at full price.
  Roll(0, 0);
  ShopData::instance()->RefreshSale();
  Give(Diamond, 1000);
  auto& lives = Cell(2);
  Tap(lives);
  Tap(lives);
  Tap(lives);
  // Two at 30 are paid; the third tap is over the limit of two.
  EXPECT_EQ(Has(Diamond), 940);
  EXPECT_EQ(Toasts("等待刷新"), 1);
  EXPECT_EQ(lives.ctrlState()->index, 1);

  auto& coins = Cell(5);
  EXPECT_FALSE(ShownAt(coins.transform(), "TextLimit"));
  for (int i = 0; i < 5; ++i) Tap(coins);
  EXPECT_EQ(Has(Diamond), 840);
  EXPECT_EQ(coins.ctrlState()->index, 0);
  Give(Diamond, 19);
  Tap(coins);
  EXPECT_EQ(Has(Diamond), 19) << "short: nothing spent";
  EXPECT_EQ(Toasts("资源不足！"), 1);
}

TEST_F(ShopPagesTest, GoodsPayFromTheBagWhichIsSavedAtOnce) {
  Game::GoodsData::instance()->addGoods(FoodPiece, 5, Game::Enum::GoodsType::Normal);
  Game::GoodsData::instance()->save();
  EXPECT_FALSE(Game::ShopPayment::TryPay(FoodPiece, 6));
  // A negative amount is refused as well; subtracting it would add pieces.
  EXPECT_FALSE(Game::ShopPayment::TryPay(FoodPiece, -1));
  EXPECT_EQ(Game::ShopPayment::Held(FoodPiece), 5);
  EXPECT_TRUE(Game::ShopPayment::TryPay(FoodPiece, 4));
  // Drops the bag in memory, so the count below has to come from what was stored.
  Game::GoodsData::ResetInstance();
  EXPECT_EQ(Game::ShopPayment::Held(FoodPiece), 1) << "the bag was stored after the payment";
  EXPECT_FALSE(Game::ShopPayment::TryPay(Diamond, UserData::instance()->diamond.value() + 1));
}

struct CountdownCase {
  eng::DateTime now;
  const char* toMidnight;
  const char* toSaleRoll;
};

// The half second in these times shows the rounding: at 11:59:59.5 the roll is 0.5 s away and
// reads 00:00:00, while at 12:00:00.5 the next one is midnight, 11:59:59.5 away, and reads
// 11:59:59. Sales roll at noon and midnight, so the two columns agree in the afternoon.
TEST(ShopTimeTest, CountdownsReachZeroAtTheRefreshAndStartAgain) {
  const CountdownCase cases[] = {
      {eng::DateTime(2026, 3, 10, 11, 59, 59).AddSeconds(0.5), "12:00:00", "00:00:00"},
      {eng::DateTime(2026, 3, 10, 12, 0, 0).AddSeconds(0.5), "11:59:59", "11:59:59"},
      {eng::DateTime(2026, 3, 10, 23, 59, 59).AddSeconds(0.5), "00:00:00", "00:00:00"},
      {eng::DateTime(2026, 3, 11, 0, 0, 0).AddSeconds(0.5), "23:59:59", "11:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Game::ShopTime::Left(c.now, Game::ShopTime::NextMidnight(c.now)), c.toMidnight) << c.now.ToString();
    EXPECT_EQ(Game::ShopTime::Left(c.now, Game::ShopTime::NextSaleRoll(c.now)), c.toSaleRoll) << c.now.ToString();
  }
}

}  // namespace

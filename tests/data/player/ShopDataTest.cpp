/*
 * Checks the shop's two stored lists, the exchange counts and the sale rows, together with the
 * daily bonus flag and the time of the last check. Creating ShopData rolls the sale rows, so the
 * clock and the random draw have to be set before the first instance() call. CheckRefresh then
 * compares the recorded time with the present one to decide what starts afresh. The other tests
 * cover price steps, the red dot for a free offer, and matching stored rows to the config tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/support/DataTest.h"
#include "data/system/RedDotSystem.h"

namespace {

using datatest::DataTest;
using Game::ShopData;

class ShopDataTest : public DataTest {
 protected:
  // Counts the rows marked as on sale; the tests expect exactly one, both on a fresh store and
  // after loading stored rows.
  int SaleMarks() {
    const auto& list = ShopData::instance()->m_SaleInfoList;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](auto& s) { return s.sale; }));
  }
  // Every draw answers the last index, so a re-roll is visible against draws of 0.
  void DrawLast() {
    Game::Framework::RandomSource::SetDraw([](int, int max) { return max - 1; });
  }
  void DrawFirst() {
    Game::Framework::RandomSource::SetDraw([](int min, int) { return min; });
  }
};

TEST_F(ShopDataTest, FreshStoreBuildsBothListsAndRecordsTheStart) {
  ShopData* shop = ShopData::instance();
  EXPECT_EQ(shop->m_ExchangeInfoList.size(), Tables().ShopExchangeConfig().DataList().size());
  EXPECT_EQ(shop->m_SaleInfoList.size(), Tables().ShopConfig().DataList().size());
  EXPECT_TRUE(shop->GetDouble());
  EXPECT_EQ(eng::PlayerPrefs::GetString("recordTime"), std::to_string(Now().Ticks()));
  EXPECT_TRUE(eng::PlayerPrefs::HasKey("m_ExchangeInfoList"));
  EXPECT_TRUE(eng::PlayerPrefs::HasKey("m_SaleInfoList"));
  EXPECT_EQ(SaleMarks(), 1);
  // A rolled item has to come from the candidates of its own row, not from those of another row.
  for (const auto& sale : shop->m_SaleInfoList) {
    const auto& candidates = Tables().ShopConfig().Get(sale.id).BuyItem();
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), sale.buyItem), candidates.end());
  }
}

struct RefreshCase {
  const char* name;
  eng::DateTime last;
  eng::DateTime now;
  bool resetsDay;  // exchange counts 0, bonus back
  bool rerolls;
};

class ShopRefresh : public ShopDataTest, public ::testing::WithParamInterface<RefreshCase> {};

// The list is built with first-index draws and checked again with last-index draws, so a re-roll
// shows in both the marked row and the chosen item. The count and the bonus are changed in
// between, so that a daily reset has something to undo.
TEST_P(ShopRefresh, FollowsTheCalendar) {
  const RefreshCase& c = GetParam();
  SetNow(c.last);
  DrawFirst();
  ShopData* shop = ShopData::instance();
  shop->AddExchangeCount(1, 1);
  shop->SetDouble(false);
  DrawLast();
  SetNow(c.now);
  shop->CheckRefresh();
  EXPECT_EQ(shop->GetExchangeCount(1), c.resetsDay ? 0 : 1);
  EXPECT_EQ(shop->GetDouble(), c.resetsDay);
  EXPECT_EQ(shop->m_SaleInfoList.back().sale, c.rerolls) << "the re-roll marks the last row";
  EXPECT_EQ(shop->m_SaleInfoList.front().buyItem,
            c.rerolls ? Tables().ShopConfig().Get(1).BuyItem().back() : Tables().ShopConfig().Get(1).BuyItem().front());
  // The check records the present time even when it refreshes nothing, so the next comparison
  // starts from here.
  EXPECT_EQ(shop->recordTime.value(), c.now.Ticks());
}

// A different date in either direction resets the day and re-rolls the sale. Within one day only
// crossing noon re-rolls: 11:59 to 12:00 does, 8:00 to 11:00 and 12:30 to 18:00 do not. The last
// case has the same month, day and hour, so the year must take part in the comparison.
INSTANTIATE_TEST_SUITE_P(
    Table, ShopRefresh,
    ::testing::Values(RefreshCase{"Noon", {2026, 3, 10, 11, 59, 0}, {2026, 3, 10, 12, 0, 0}, false, true},
                      RefreshCase{"AfternoonOnly", {2026, 3, 10, 12, 30, 0}, {2026, 3, 10, 18, 0, 0}, false, false},
                      RefreshCase{"MorningOnly", {2026, 3, 10, 8, 0, 0}, {2026, 3, 10, 11, 0, 0}, false, false},
                      RefreshCase{"Midnight", {2026, 3, 9, 23, 0, 0}, {2026, 3, 10, 0, 5, 0}, true, true},
                      RefreshCase{"ClockSetBack", {2026, 3, 10, 9, 0, 0}, {2026, 3, 8, 9, 0, 0}, true, true},
                      RefreshCase{"SameTimeNextYear", {2025, 3, 10, 9, 0, 0}, {2026, 3, 10, 9, 0, 0}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopDataTest, ExchangePricesFollowThePurchaseNumberClampedToTheLast) {
  ShopData* shop = ShopData::instance();
  const auto& lives = Tables().ShopExchangeConfig().Get(4);  // cost [20, 30, 40]
  // The first number is how many were bought before: 0 costs 20, 2 costs 40, and 5 lies past the
  // end of the list and stays at 40.
  const int costs[][2] = {{0, 20}, {1, 30}, {2, 40}, {5, 40}};
  for (auto [count, price] : costs) EXPECT_EQ(shop->GetExchangeCostCount(lives, count), price) << count;
  const auto& coins = Tables().ShopExchangeConfig().Get(3);  // one entry
  EXPECT_EQ(shop->GetExchangeBuyCount(coins, 0), 1000);
  EXPECT_EQ(shop->GetExchangeBuyCount(coins, 7), 1000);
}

TEST_F(ShopDataTest, FreeOfferLightsTheShopDotUntilUsed) {
  ShopData* shop = ShopData::instance();
  auto* dots = Game::RedDotSystem::instance();
  dots->OnLoad();
  EXPECT_TRUE(dots->GetValue(cfg::RedDotType::Shop));
  EXPECT_TRUE(dots->GetValue(cfg::RedDotType::Hall));
  shop->AddExchangeCount(1, 1);  // the free row, limit 1
  EXPECT_FALSE(shop->HasFreeExchangeItem());
  // The dot is worked out again on this call, and Hall goes dark together with Shop.
  dots->CheckChange(cfg::RedDotType::Shop);
  EXPECT_FALSE(dots->GetValue(cfg::RedDotType::Shop));
  EXPECT_FALSE(dots->GetValue(cfg::RedDotType::Hall));
}

TEST_F(ShopDataTest, StoredListsAreReconciledWithTheTables) {
  // Row 99 is not in the table, so it is dropped and logged. Row 2 keeps its count and the missing
  // rows are added.
  eng::PlayerPrefs::SetString("m_ExchangeInfoList", R"([{"id":2,"count":2},{"id":99,"count":1}])");
  eng::PlayerPrefs::SetString(
      "m_SaleInfoList",
      R"([{"id":3,"buyItem":100001,"count":1,"sale":true},{"id":50,"buyItem":1,"count":0,"sale":false}])");
  ShopData* shop = ShopData::instance();  // same day: no refresh
  EXPECT_EQ(shop->GetExchangeCount(2), 2);
  EXPECT_EQ(shop->m_ExchangeInfoList.size(), Tables().ShopExchangeConfig().DataList().size());
  EXPECT_EQ(shop->GetSaleCount(3), 1);
  EXPECT_EQ(shop->GetSaleInfo(50), nullptr);
  ASSERT_NE(shop->GetSaleInfo(1), nullptr) << "a missing row is added";
  // Row 3 already carries the sale mark, so the added rows come without one and the total stays at
  // one.
  EXPECT_FALSE(shop->GetSaleInfo(1)->sale);
  EXPECT_EQ(SaleMarks(), 1);
  EXPECT_TRUE(log.Contains("99"));
  shop->AddSaleCount(3, 1);
  // The new count is in the store straight after AddSaleCount, and the item and mark of the row
  // are unchanged.
  EXPECT_NE(eng::PlayerPrefs::GetString("m_SaleInfoList").find(R"({"id":3,"buyItem":100001,"count":2,"sale":true})"),
            std::string::npos);
}

}  // namespace

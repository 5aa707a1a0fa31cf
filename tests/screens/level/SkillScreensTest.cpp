// The skill-bubble list and exchange screens on their real templates: what a row shows and
// when it may be chosen, the count buttons under the stock cap, the prices, the refusals
// that take nothing, and an exchange that survives a restart of the game.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/config/ItemId.h"
#include "data/player/GameData.h"
#include "data/player/GoodsData.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "framework/event/Bundle.h"
#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "screens/level/BubbleExchangeView.h"
#include "screens/level/BubbleSkillView.h"
#include "screens/level/CancelPropsView.h"
#include "screens/support/ScreensTest.h"

namespace {

using Game::Enum::ItemId;
constexpr int kCoin = static_cast<int>(ItemId::Coin);
constexpr int kFoodPiece = 150004;
constexpr int kBomb = 1;       // 300 coins each
constexpr int kLightning = 4;  // 500 coins and 5 food crumbs each

// Helpers that set and read the player's stock, coins and food crumbs through the game's
// singletons. Each call asks for the instance again, so the helpers remain usable after Restart.
class SkillScreens : public screentest::ScreensTest {
 protected:
  Game::GameData* data() { return Game::GameData::instance(); }
  int Stock(int id) { return data()->GetBubbleSkillCount(id); }
  // The record for the id must already exist, as the pointer is used unchecked. That is why the
  // restart test, which erases the bomb's record, sets no stock for it.
  void SetStock(int id, int count) { data()->GetBubbleSkill(id)->count = count; }
  int Coins() { return Game::UserData::instance()->GetRes(kCoin); }
  // addRes takes a change, not a total, so the amount held is subtracted first: with 100 held,
  // SetCoins(777) adds 677, and a lower target adds a negative amount.
  void SetCoins(int n) { Game::UserData::instance()->addRes(kCoin, n - Coins(), false, {}); }
  // Goods the player does not hold may have no entry at all, which counts as 0.
  int Pieces() {
    auto* g = Game::GoodsData::instance()->getGoods(kFoodPiece);
    return g ? g->count : 0;
  }

  // The bundle's intValue tells the view which skill bubble to sell, so it is filled in before
  // Show.
  Game::BubbleExchangeView* OpenExchange(int id) {
    auto bundle = std::make_shared<Game::Framework::Bundle>();
    bundle->intValue = id;
    ui->Show("BubbleExchangeView", bundle);
    // Opening may take several frames. The limit of 600 makes a view that does not open end in a
    // failed check instead of an endless loop.
    for (int i = 0; i < 600 && !ui->IsViewActive("BubbleExchangeView"); ++i) Step();
    Step();
    return ui->GetView<Game::BubbleExchangeView>("BubbleExchangeView");
  }
  // Steps a frame before it looks, then compares the whole line. The event lines build up over a
  // test, so an earlier toast with the same text matches as well unless the lines are cleared
  // first.
  bool Toasted(const std::string& key) {
    Step();
    std::string line = "toast " + Game::Framework::I18n::GetValue(key);
    return std::find(events.lines.begin(), events.lines.end(), line) != events.lines.end();
  }
};

TEST_F(SkillScreens, CountStopsAtTheRoomUnderTheCapAndAFullStockRefusesTheExchange) {
  const int cap = data()->GetBubbleSkillCfg(22)->Max();
  // Two below the cap leaves room for exactly two. The count starts at 1, so of the four adds
  // below just the first has an effect, and the price is 2 x 300 = 600 coins.
  SetStock(kBomb, cap - 2);
  SetCoins(10000);
  auto* view = OpenExchange(kBomb);
  ASSERT_NE(view, nullptr);
  view->OnClickDel();
  EXPECT_EQ(view->count(), 1) << "the count never drops below 1";
  for (int i = 0; i < 4; ++i) view->OnClickAdd();
  EXPECT_EQ(view->count(), 2);
  EXPECT_EQ(view->textCount()->text(), "2");
  EXPECT_EQ(view->costItems()[0]->textCount()->text(), "600") << "the price is per skill bubble";

  view->OnClickExchange();
  EXPECT_EQ(Stock(kBomb), cap);
  EXPECT_EQ(Coins(), 10000 - 600);
  EXPECT_EQ(view->textLimit()->text(), std::to_string(cap) + "/" + std::to_string(cap));
  EXPECT_EQ(view->count(), 2) << "the count stays after an exchange";
  // The stock is full now, so there is no room left. The add changes nothing, the exchange of two
  // is refused, and the coins stay at 9400.
  view->OnClickAdd();
  EXPECT_EQ(view->count(), 2);
  view->OnClickExchange();
  EXPECT_TRUE(Toasted("超过可兑换数量"));
  EXPECT_EQ(Coins(), 10000 - 600);

  // A new showing starts at 1, and a full stock refuses even that.
  ui->Hide("BubbleExchangeView");
  view = OpenExchange(kBomb);
  EXPECT_EQ(view->count(), 1);
  // The earlier refusal left the same toast in the list, which would satisfy the next check by
  // itself.
  events.lines.clear();
  view->OnClickExchange();
  EXPECT_TRUE(Toasted("超过可兑换数量"));
  EXPECT_EQ(Stock(kBomb), cap);
}

// A two-part price: coins held but the food crumbs short takes nothing at all.
TEST_F(SkillScreens, ShortOfAnyPriceResourceTakesNothing) {
  SetStock(kLightning, 3);
  SetCoins(5000);
  // One lightning costs 500 coins and 5 crumbs. There are coins for ten of them, but the crumbs
  // are one short, so the refusal must come before either resource is touched.
  Game::GoodsData::instance()->addGoods(kFoodPiece, 4, Game::Enum::GoodsType::Normal);
  auto* view = OpenExchange(kLightning);
  view->OnClickExchange();
  EXPECT_TRUE(Toasted("资源不足！"));
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Pieces(), 4);
  EXPECT_EQ(Stock(kLightning), 3);
}

// The exchange saves what it took as well as what it gave, so a restart of the game keeps
// both; a stock without a record reads 0 and the exchange makes its record.
TEST_F(SkillScreens, GoodsAndStockAfterAnExchangeSurviveARestart) {
  SetStock(kLightning, 3);
  auto& list = data()->m_BubbleSkillList;
  // Removes the bomb's record altogether instead of setting it to 0, so the later exchange has to
  // create one.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return s.id == kBomb; }), list.end());
  data()->Save();
  SetCoins(5000);
  Game::GoodsData::instance()->addGoods(kFoodPiece, 12, Game::Enum::GoodsType::Normal);
  // The 12 crumbs are saved before the exchange. Reading 2 after Restart therefore proves that the
  // exchange stored what it took and did not merely change it in memory.
  Game::GoodsData::instance()->save();

  auto* view = OpenExchange(kLightning);
  // One add makes the count 2, which costs 1000 coins and 10 crumbs and takes the stock from 3 to
  // 5.
  view->OnClickAdd();
  view->OnClickExchange();
  EXPECT_EQ(Stock(kLightning), 5);
  ui->Hide("BubbleExchangeView");
  view = OpenExchange(kBomb);
  EXPECT_EQ(view->textLimit()->text(), "0/20");
  view->OnClickExchange();
  EXPECT_EQ(Stock(kBomb), 1);

  Restart();
  // 5000 less 1000 for two lightnings and 300 for one bomb leaves 3700 coins; 12 crumbs less 10
  // leave 2.
  EXPECT_EQ(Coins(), 5000 - 1000 - 300);
  EXPECT_EQ(Pieces(), 2);
  EXPECT_EQ(Stock(kLightning), 5);
  EXPECT_EQ(Stock(kBomb), 1);
}

TEST_F(SkillScreens, DuringEditorTestPlayTheExchangeFillsTheTestStockForNothing) {
  SetStock(kBomb, 3);
  // 100 coins do not cover the bomb's price of 300, so the exchange can succeed here only if it
  // charges nothing.
  SetCoins(100);
  // The flag switches the skill stock to a separate test stock. The 3 set above belongs to the
  // player, while the cap - 1 written below goes to the test stock.
  data()->isEditorModel = true;
  const int cap = data()->GetBubbleSkillCfg(22)->Max();
  data()->GetBubbleSkill(kBomb)->count = cap - 1;
  auto* view = OpenExchange(kBomb);
  view->OnClickExchange();
  EXPECT_EQ(Stock(kBomb), cap);
  EXPECT_EQ(Coins(), 100);
  // The flag must be off again before the last check, or Stock would read the test stock.
  data()->isEditorModel = false;
  EXPECT_EQ(Stock(kBomb), 3) << "the player's stock changed";
}

TEST_F(SkillScreens, CostCellsShowThePriceAndHideWhatThePriceDoesNotUse) {
  SetCoins(777);
  auto* view = OpenExchange(kLightning);
  const auto& cells = view->costItems();
  ASSERT_GE(cells.size(), 3u);
  EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
  EXPECT_TRUE(cells[1]->gameObject()->activeSelf());
  EXPECT_FALSE(cells[2]->gameObject()->activeSelf());
  EXPECT_EQ(cells[0]->itemId(), kCoin);
  EXPECT_EQ(cells[1]->itemId(), kFoodPiece);
  EXPECT_EQ(cells[1]->textCount()->text(), "5");
  EXPECT_EQ(view->resItem().value(), 777) << "the top cell shows what the player holds of the first price";
  ui->Hide("BubbleExchangeView");
  // The bomb costs coins alone. The second cell was shown for the lightning, so the new showing
  // has to hide it again.
  view = OpenExchange(kBomb);
  EXPECT_FALSE(view->costItems()[1]->gameObject()->activeSelf());
}

TEST_F(SkillScreens, ListRowsShowTheChosenTheEmptyAndTheLockedAndOnlyReachedOnesCanBeChosen) {
  Game::LevelData::instance()->currentLevel = 20;  // bomb (8) and fire (16) reached, rainbow (26) not
  data()->bubbleSkillId = kBomb;
  SetStock(2, 0);
  ui->Show("BubbleSkillView");
  for (int i = 0; i < 600 && !ui->IsViewActive("BubbleSkillView"); ++i) Step();
  Step(2);
  auto* view = ui->GetView<Game::BubbleSkillView>("BubbleSkillView");
  ASSERT_NE(view, nullptr);
  // Finds a row by the index it shows, not by its place in the item list. It returns a reference,
  // so a missing row throws and fails the test with its number.
  auto row = [&](int index) -> Game::BubbleSkillItem& {
    for (auto& item : view->list().items())
      if (item->index() == index) return *item;
    throw std::out_of_range("no row " + std::to_string(index));
  };
  ASSERT_EQ(view->adapter().GetElementCount(), 4);
  EXPECT_TRUE(row(0).tabSelect()->isOn());
  EXPECT_TRUE(row(0).toggleSelect()->isOn());
  EXPECT_STREQ(row(0).skill().state(), "Idle");
  EXPECT_FALSE(row(1).tabSelect()->isOn());
  EXPECT_STREQ(row(1).skill().state(), "None");
  EXPECT_FALSE(row(0).objTips()->activeSelf());
  EXPECT_TRUE(row(1).objTips()->activeSelf()) << "an empty stock shows the hint";
  EXPECT_EQ(row(1).textCount()->text(), "0/20");
  // This state tells reached from locked and ignores the stock: row 1 has nothing in stock and
  // still reads 1, while the locked row 2 reads 0.
  EXPECT_EQ(row(1).ctrlState()->index, 1);
  EXPECT_EQ(row(2).ctrlState()->index, 0);

  view->adapter().OnChoose(2);
  EXPECT_EQ(data()->bubbleSkillId.value(), kBomb) << "a skill bubble not reached yet was chosen";
  // Row 1 has an empty stock and can be chosen all the same; what barred row 2 was its level.
  view->adapter().OnChoose(1);
  EXPECT_EQ(data()->bubbleSkillId.value(), 2);
  EXPECT_TRUE(row(1).tabSelect()->isOn());
  EXPECT_FALSE(row(0).tabSelect()->isOn());

  // An exchange opened from a row refreshes the list behind it.
  view->adapter().OnExchange(1);
  for (int i = 0; i < 600 && !ui->IsViewActive("BubbleExchangeView"); ++i) Step();
  // The bundle carries the skill bubble's id, 2, and not the row index, 1.
  ASSERT_EQ(ui->FindView("BubbleExchangeView")->bundle->intValue, 2);
  SetCoins(1000);
  ui->GetView<Game::BubbleExchangeView>("BubbleExchangeView")->OnClickExchange();
  Step(2);
  EXPECT_EQ(row(1).textCount()->text(), "1/20");
  EXPECT_FALSE(row(1).objTips()->activeSelf());
}

TEST_F(SkillScreens, LoadedSkillBarNamesOnlyTheLoadedBubbleAndRelaysItsCancel) {
  auto* bar = Load<Game::CancelPropsView>("CancelPropsView");
  ASSERT_NE(bar, nullptr);
  int cancels = 0;
  bar->OnCancel = [&] { ++cancels; };
  struct Case {
    int bubbleType;
    int text;  // -1: none
  };
  // The cases run on one bar, so each Show must also hide the text of the case before it. Type 7
  // has no text and must leave all four hidden.
  for (const Case& c : {Case{25, 1}, Case{22, 0}, Case{13, 3}, Case{24, 2}, Case{7, -1}}) {
    bar->Show(c.bubbleType);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(bar->textSign(i)->gameObject().activeSelf(), i == c.text) << "type " << c.bubbleType << " text " << i;
  }
  // Clicks the real button in the template, so the wiring from the button to OnCancel is tested
  // too.
  bar->transform()->Find("Content/BtnCancel")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(ui->IsViewActive("CancelPropsView")) << "the bar stays until level play hides it";
}

}  // namespace

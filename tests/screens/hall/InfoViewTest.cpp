/*
 * Tests the resource bar at the top of the screens and the rolling numbers in its cells.
 * InfoViewTest loads the bar once per test and drives it by posted state events, which push,
 * replace or pop a set of item ids, and by changes to the player's data. Events are delivered in a
 * later frame, so a Step stands between a post and its check. RollTest leaves the bar out and
 * watches a single label frame by frame, to pin down the values and timing of a roll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "data/player/UserData.h"
#include "framework/event/EffectEvent.h"
#include "framework/event/EventManager.h"
#include "framework/event/ResStateEvent.h"
#include "screens/hall/InfoView.h"
#include "screens/hall/TextTween.h"
#include "engine/ui/RectTransform.h"
#include "screens/support/ScreensTest.h"

using Game::InfoView;
using Game::ResItem;
using Game::UserData;
using Game::Event::ResStateEvent;

namespace {

constexpr int Life = 100001, Coin = 100000, Diamond = 100002, Ticket = 100009, Food = 100003, Energy = 100007,
              Time = 100004, SmallFood = 100008;
// The row shown while the stack is empty, in order from left to right.
const std::vector<int> kMain{Life, Coin, Diamond, Ticket};

class InfoViewTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Loads the bar without showing it, so a test can look at its state at creation. If the load
    // fails, the assertion keeps the test body from running.
    bar = Load<InfoView>("InfoView");
    ASSERT_NE(bar, nullptr);
  }
  void ShowBar() {
    ui->Show("InfoView");
    Step();
  }
  void Post(ResStateEvent e) { Game::Framework::EventManager::instance()->Post(std::move(e)); }
  // The first flag marks a back and the second a replacement; a push sets neither. A back carries
  // no ids, since the set to return to comes from the stack.
  void Push(std::vector<int> ids) { Post({false, false, std::move(ids)}); }
  void Replace(std::vector<int> ids) { Post({false, true, std::move(ids)}); }
  void Back() { Post({true, false, {}}); }
  std::string Value(int id) { return bar->GetCell(id)->textValue()->text(); }
  // Flights the bar asked for, by item id.
  void ListenForFlights() {
    // Call it before the change that should cause a flight, as earlier events are not recorded.
    Game::Framework::EventManager::instance()->Register<Game::Event::EffectEvent>(
        eng::Action<const Game::Event::EffectEvent&>(
            [this](const Game::Event::EffectEvent& e) { flights.push_back(e); }));
  }

  InfoView* bar = nullptr;
  std::vector<Game::Event::EffectEvent> flights;
};

TEST_F(InfoViewTest, TheStackOfSetsFollowsPushReplaceAndBack) {
  EXPECT_EQ(bar->ShownIds(), kMain) << "at creation: life, coin, diamond, ticket";
  ShowBar();
  struct StepCase {
    const char* what;
    std::function<void()> post;
    std::vector<int> shown;
    size_t depth;
  };
  const std::vector<int> A{Energy, Coin, Diamond}, B{Food, Time}, C{SmallFood, Coin};
  // The steps build on each other, so their order matters. Pushing A and B gives depth 2;
  // replacing B with C keeps it at 2, so one back lands on A at depth 1 and the next on the main
  // set at 0. A back beyond that changes nothing.
  const StepCase steps[] = {
      {"push A", [&] { Push(A); }, A, 1},
      {"push B", [&] { Push(B); }, B, 2},
      {"replace with C", [&] { Replace(C); }, C, 2},
      {"back: the replaced set never entered the stack", [&] { Back(); }, A, 1},
      {"back", [&] { Back(); }, kMain, 0},
      {"back on an empty stack", [&] { Back(); }, kMain, 0},
      {"ids without a cell are skipped",
       [&] {
         // 123 and 100006 have no cell in the bar, so two ids of the four remain, in the order
         // given.
         Push({123, Coin, 100006, Diamond});
       },
       {Coin, Diamond},
       1},
      {"an empty set leaves the row empty", [&] { Push({}); }, {}, 2},
  };
  for (const StepCase& s : steps) {
    s.post();
    Step();
    EXPECT_EQ(bar->ShownIds(), s.shown) << s.what;
    EXPECT_EQ(bar->stackDepth(), s.depth) << s.what;
  }
}

// A screen that hides posts its back and may hide the bar in the same frame: the back is
// delivered after the hide and must still pop, or the bar shows the closed screen's set.
TEST_F(InfoViewTest, ABackPostedInTheFrameTheBarHidesStillPops) {
  ShowBar();
  Push({Energy, Coin, Diamond});
  Step();
  Back();
  // No frame may run between the back and this hide: a step there would deliver the back to a
  // visible bar, and the case would not arise.
  ui->Hide("InfoView");
  Step();
  EXPECT_EQ(bar->stackDepth(), 0u);
  ShowBar();
  EXPECT_EQ(bar->ShownIds(), kMain);

  // A push while hidden applies too, and showing keeps it.
  ui->Hide("InfoView");
  Push({Energy});
  Step();
  ShowBar();
  EXPECT_EQ(bar->ShownIds(), std::vector<int>{Energy});
}

TEST_F(InfoViewTest, TappingACellOpensItsShop) {
  ShowBar();
  // Food has no cell in the main row, so a set holding the five tapped items is pushed first.
  Push({Life, Diamond, Ticket, Coin, Food});
  Step();
  const std::pair<int, const char*> taps[] = {{Life, "ShopSaleView"},
                                              {Ticket, "ShopSaleView"},
                                              {Diamond, "ShopDiamondView"},
                                              {Coin, "ShopExchangeView"},
                                              {Food, "ShopExchangeView"}};
  for (auto& [id, shop] : taps) {
    bar->GetCell(id)->btn()->onClick.Invoke();
    for (int i = 0; i < 30 && !ui->IsViewActive(shop); ++i) Step();
    EXPECT_TRUE(ui->IsViewActive(shop)) << id;
    // Two shops are each opened by two items. Left open, ShopSaleView would satisfy the check for
    // Ticket before its tap had done anything.
    ui->Hide(shop);
  }
}

TEST_F(InfoViewTest, LivesShowTheirCountAgainstThirtyWithTheCountDownOrTheFullMark) {
  UserData* user = UserData::instance();
  user->life = 25;
  // One minute of the wait has passed and the cell shows 04:00, so a life takes five minutes to
  // come back.
  user->lifeTime = Now().Ticks() - Minutes(1);
  ShowBar();
  ResItem* life = bar->GetCell(Life);
  EXPECT_EQ(life->textValue()->text(), "25/30");
  ASSERT_TRUE(life->textTime()->gameObject().activeSelf());
  EXPECT_EQ(life->textTime()->text(), "04:00");
  // Moves the clock by two seconds, then runs just over a second of frames so that the cell's
  // ticker fires. The text comes from the clock, not from the number of frames: 4:00 less 2
  // seconds is 3:58.
  Advance(eng::TimeSpan::FromSeconds(2));
  Step(61);
  EXPECT_EQ(life->textTime()->text(), "03:58") << "the count-down ticks on the cell";

  // 25 and 5 make exactly 30, the point where the count-down gives way to the full mark.
  user->addLife(5, false, {});
  Step();
  EXPECT_EQ(life->textValue()->text(), "30/30");
  EXPECT_EQ(life->textTime()->text(), "Full");
  UseLanguage("zh");
  EXPECT_EQ(life->textTime()->text(), "已满") << "the full mark follows the language";

  ui->Hide("InfoView");
  user->life = 12;
  // Sends the change while the bar is hidden; the label must keep its old text even though the
  // stored count is now 12.
  user->notifyLifeChange(false, {});
  Step();
  EXPECT_EQ(life->textValue()->text(), "30/30") << "a hidden bar hears nothing";
}

TEST_F(InfoViewTest, AGainOfAnItemOffTheRowShowsItsCellAtTheRightEndForAMoment) {
  ListenForFlights();
  ShowBar();
  UserData::instance()->addRes(Food, 40, true, eng::Vector3{1, 2, 0});
  Step();
  EXPECT_EQ(bar->ShownIds(), (std::vector<int>{Life, Coin, Diamond, Ticket, Food}));
  EXPECT_TRUE(flights.empty()) << "the flight waits for the cell's laid-out place";
  // The first frame delivers the gain and adds the cell; the second has it laid out, so the flight
  // can take the cell's position as its end.
  Step();
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].id, Food);
  EXPECT_FLOAT_EQ(flights[0].startWordPosition.x, 1);
  EXPECT_FLOAT_EQ(flights[0].endWorldPosition.x, bar->GetCell(Food)->transform()->position().x);
  // At 60 frames a second this is under 0.9 s after the gain, so the roll is over while the cell
  // has not yet left the row.
  Step(50);
  EXPECT_EQ(Value(Food), "40") << "rolled to the new value";
  // Brings the total to 82 frames, about 1.37 s, past the 1.2 s for which the cell stays.
  Step(30);
  EXPECT_EQ(bar->ShownIds(), kMain) << "gone 1.2 s later";

  // A state change that takes the item in keeps it.
  UserData::instance()->addRes(Food, 1, false, {});
  Step();
  // Food is on the row only for the moment when this set arrives and makes it a regular member.
  // The 80 frames outlast the 1.2 s, so a removal still pending would show.
  Push({Food, Coin});
  Step(80);
  EXPECT_EQ(bar->ShownIds(), (std::vector<int>{Food, Coin}));
}

// However many cells a screen asks for, each lies whole inside the 750-wide bar and none
// covers another; past five a second row keeps the cells as wide as the hall's five.
TEST_F(InfoViewTest, EverySetFitsTheBarWidthWithoutOverlap) {
  ShowBar();
  const std::vector<int> shop{Life, Diamond, Ticket, Coin, 100005, SmallFood, Energy, Food};
  struct Case {
    std::vector<int> ids;
    int rows;
  };
  const Case cases[] = {{{Energy, Coin, Diamond}, 1},
                        {kMain, 1},
                        {{Life, Coin, Diamond, Ticket, Food}, 1},
                        {{Life, Coin, Diamond, Ticket, Food, Time}, 2},
                        {shop, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    Push(c.ids);
    // One frame delivers the set and one more lets the layout place the cells before they are
    // measured.
    Step(2);
    ASSERT_EQ(bar->ShownIds(), c.ids);
    std::vector<eng::Rect> rects;
    std::vector<float> tops;
    for (int id : c.ids) {
      auto* rt = static_cast<eng::RectTransform*>(bar->GetCell(id)->transform());
      // Two levels above a cell is the node whose width the whole row has to fit.
      eng::Rect screen = static_cast<eng::RectTransform*>(rt->parent()->parent())->WorldRect();
      eng::Rect r = rt->WorldRect();
      EXPECT_GE(r.xMin(), screen.xMin() - 0.5f) << id;
      EXPECT_LE(r.xMax(), screen.xMax() + 0.5f) << id;
      // 140 units of the 750-wide design, scaled to the width measured: a bar 1500 wide asks for
      // cells of at least 280.
      EXPECT_GE(r.width, screen.width * 140 / 750) << id << ": a cell keeps room for its icon, value and plus";
      // Two cells overlap when they cross on both axes by more than half a unit, so touching edges
      // pass. With one cell ending at 100 and the next starting at 99.7, 99.7 is not below 99.5
      // and nothing is reported.
      for (const eng::Rect& o : rects)
        EXPECT_FALSE(r.xMin() < o.xMax() - 0.5f && o.xMin() < r.xMax() - 0.5f && r.yMin() < o.yMax() - 0.5f &&
                     o.yMin() < r.yMax() - 0.5f)
            << id << " covers another cell";
      rects.push_back(r);
      // Cells of one row share the same top edge, so the number of different tops is the number of
      // rows. The match is exact, so even a slight offset within a row would count as another.
      if (std::find(tops.begin(), tops.end(), r.yMax()) == tops.end()) tops.push_back(r.yMax());
    }
    EXPECT_EQ(static_cast<int>(tops.size()), c.rows);
    // Takes the case's set off the stack again; it is delivered with the steps of the next case.
    Back();
  }
}

TEST_F(InfoViewTest, ChangesRollOnShownCellsAndLandAtOnceOnHiddenOnes) {
  ListenForFlights();
  ShowBar();
  UserData* user = UserData::instance();
  user->addRes(Diamond, 100, true, {});
  Step(2);  // the flight is posted while the change is delivered, so it goes out a frame later
  EXPECT_EQ(flights.size(), 1u) << "a gain with effect flies to the shown cell";
  EXPECT_NE(Value(Diamond), std::to_string(user->diamond.value())) << "still rolling";
  Step(60);
  EXPECT_EQ(Value(Diamond), std::to_string(user->diamond.value()));

  Push({Coin});
  Step();
  // Forgets the diamond's flight, so that an empty list below speaks for the ticket alone.
  flights.clear();
  user->addRes(Ticket, 3, true, {});
  // The same two frames that let the diamond's flight out, so finding none means that none was
  // asked for.
  Step(2);
  EXPECT_TRUE(flights.empty()) << "no flight to a hidden cell";
  EXPECT_EQ(Value(Ticket), std::to_string(user->adTicket.value())) << "set without a roll";
}

// The label of a lone text node, rolled by TextTween and read every frame.
class RollTest : public screentest::ScreensTest {
 protected:
  eng::Text* MakeLabel() {
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Label", &viewRoot->transform());
    return go->AddComponent<eng::Text>();
  }
  // The distinct texts written from now on over the given frames, with the frame of each.
  std::vector<std::pair<std::string, int>> Watch(eng::Text* label, int frames) {
    // Starts with the text already there at frame 0. A roll writes its first halfway value at
    // once, so a roll from 0 to 1000 is seen from 500 on and the starting number does not appear.
    // Frames that leave the text alone add no entry.
    std::vector<std::pair<std::string, int>> seen{{label->text(), 0}};
    for (int f = 1; f <= frames; ++f) {
      Step();
      if (label->text() != seen.back().first) seen.emplace_back(label->text(), f);
    }
    return seen;
  }
  static std::vector<std::string> Texts(const std::vector<std::pair<std::string, int>>& seen) {
    std::vector<std::string> out;
    for (auto& s : seen) out.push_back(s.first);
    return out;
  }
};

TEST_F(RollTest, TheNumberHalvesItsWayToTheTargetAndStops) {
  struct RollCase {
    int from, to;
    std::vector<std::string> shown;
  };
  // Each step goes halfway to the target and rounds towards it, which is how the roll reaches it
  // instead of stopping one short: 875 to 1000 gives 937.5, shown as 938, while 125 to 0 gives
  // 62.5, shown as 62. Equal ends leave one text.
  const RollCase cases[] = {
      {0, 1000, {"500", "750", "875", "938", "969", "985", "993", "997", "999", "1000"}},
      {1000, 0, {"500", "250", "125", "62", "31", "15", "7", "3", "1", "0"}},
      {7, 7, {"7"}},
  };
  for (const RollCase& c : cases) {
    eng::Text* label = MakeLabel();
    Game::TextTween::Tween(label, c.from, c.to);
    auto seen = Watch(label, 60);
    EXPECT_EQ(Texts(seen), c.shown) << c.from << " to " << c.to;
    // Three frames make one step of 0.05 s: 500 stands at frame 0, 750 comes at frame 3 and 1000
    // at frame 27.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].second, static_cast<int>(i) * 3) << "0.05 s apart";
  }
}

TEST_F(RollTest, ALongRollShowsFifteenStepsThenTheExactValueAtThreeQuartersOfASecond) {
  eng::Text* label = MakeLabel();
  Game::TextTween::Tween(label, 0, 1000000);
  auto seen = Watch(label, 90);
  // Asserted, since the lines below index up to the sixteenth entry.
  ASSERT_EQ(seen.size(), 16u);
  // Fifteen halvings leave 1,000,000 / 32,768, about 30.5, and rounding towards the target at each
  // step makes that 30. The sixteenth step skips the rest and writes the target, which at a
  // million takes the short form.
  EXPECT_EQ(seen[14].first, "999970") << "the last halving step is 30 short";
  EXPECT_EQ(seen[15].first, "1.00m");
  EXPECT_EQ(seen[15].second, 45) << "the 16th step, 0.75 s after the start";
  EXPECT_NEAR(label->transform().localScale().x, 1, 1e-4) << "the pop is over";
}

TEST_F(RollTest, ANewRollStopsTheOldOneAndStartsFromTheLastValueSet) {
  auto* cellNode = eng::GameObject::CreateWith<eng::RectTransform>("Cell", &viewRoot->transform());
  // The cell is given its root node alone, and it writes to this label, so the child's name
  // matters.
  auto* valueNode = eng::GameObject::CreateWith<eng::RectTransform>("TextValue", &cellNode->transform());
  eng::Text* label = valueNode->AddComponent<eng::Text>();
  ResItem cell(&cellNode->transform());
  cell.SetValue(0);
  cell.TweenValue(1000);
  // Steps fall on frames 3 and 6, so after four frames the label holds the second value, 750.
  Step(4);
  EXPECT_EQ(label->text(), "750");
  cell.TweenValue(2000);
  // Halfway from 1000 to 2000 is 1500; starting from the 750 on screen would have given 1375.
  EXPECT_EQ(label->text(), "1500") << "from m_Value (1000), not from the 750 on screen";
  EXPECT_NEAR(label->transform().localScale().x, 1, 1e-4) << "the old pop snapped back";
  auto seen = Watch(label, 60);
  EXPECT_EQ(seen.back().first, "2000");
  // The old roll would have gone on with 875 and 938, both below this limit, so a single late
  // write would be caught.
  for (auto& s : seen) EXPECT_GE(std::stoi(s.first), 1500) << "the old roll wrote nothing more";
}

}  // namespace

/*
 * Covers three overlays: toasts, which start together and fade; the reward grid, which shows one
 * list at a time and queues the rest; and the flight of collected icons to their target. Toasts
 * and flights arrive as posted events, rewards as a bundle given to Show. Timing is counted in
 * frames, 60 to the second, so the number of Steps before a check matters.
 */
#include <thread>
#include <chrono>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/player/RewardInfo.h"
#include "engine/ui/Button.h"
#include "framework/event/EffectEvent.h"
#include "framework/event/EventManager.h"
#include "framework/event/ToastEvent.h"
#include "screens/panels/EffectView.h"
#include "screens/panels/RewardView.h"
#include "screens/panels/ToastView.h"
#include "screens/support/HeldLoads.h"
#include "screens/support/ScreensTest.h"

using namespace Game;
using Framework::Bundle;
using Framework::BundlePtr;

namespace {

// Builds the argument of a reward Show: the list goes into objectValue as a
// std::vector<RewardInfo>, the type the view looks for, with a count of 3 for each id. No ids give
// an empty list, and the callback may be left out.
BundlePtr Rewards(std::vector<int> ids, eng::Action<> callback = {}) {
  auto b = std::make_shared<Bundle>();
  std::vector<RewardInfo> list;
  for (int id : ids) list.push_back(RewardInfo{Enum::RewardType::Goods, id, Enum::GoodsType::Normal, 3});
  b->objectValue = list;
  b->callback = std::move(callback);
  return b;
}

class ToastTest : public screentest::ScreensTest {};

TEST_F(ToastTest, ToastsStartAtOnceRiseFadeAndGoBackToThePoolAfterASecond) {
  auto* view = Load<ToastView>("ToastView");
  ASSERT_NE(view, nullptr);
  // Posted before the view is shown, so it must be lost and not kept for later; otherwise four
  // toasts would be counted below.
  Framework::EventManager::instance()->Post(Event::ToastEvent{"dropped while hidden"});
  Step();
  ui->Show("ToastView");
  for (const char* text : {"one", "two", "three"}) Framework::EventManager::instance()->Post(Event::ToastEvent{text});
  Step();
  const auto& shown = view->showToasts();
  ASSERT_EQ(shown.size(), 3u) << "no queue: every toast starts in its frame";
  EXPECT_EQ(shown[2]->label()->text(), "three");
  int top = shown[2]->transform()->GetSiblingIndex();
  for (ToastItem* t : shown) {
    EXPECT_LE(t->transform()->GetSiblingIndex(), top) << "the newest draws over the others";
    EXPECT_NEAR(t->transform()->localPosition().y, shown[0]->transform()->localPosition().y, 1e-4)
        << "at the same place";
  }
  Step(29);  // 0.5 s
  EXPECT_NEAR(shown[0]->transform()->localPosition().y, 100, 0.5);
  EXPECT_NEAR(shown[0]->canvasGroup()->alpha, 1, 0.05) << "the fade starts at 0.5 s";
  // Frame 45, or 0.75 s, is the middle of a fade that runs from 0.5 s to 1.0 s. The bounds are
  // wide so that only a missing or finished fade fails.
  Step(15);
  float alpha = shown[0]->canvasGroup()->alpha;
  EXPECT_GT(alpha, 0.05);
  EXPECT_LT(alpha, 0.95);
  // Frame 62, just past the full second at frame 60.
  Step(17);
  EXPECT_TRUE(view->showToasts().empty()) << "released 1.0 s after the event";
  // Taken while no toast is showing, so it counts what the view keeps after releasing them. The
  // next three equal the earlier peak and need no further node.
  int nodes = view->transform()->childCount();
  for (const char* text : {"again", "and", "again"}) Framework::EventManager::instance()->Post(Event::ToastEvent{text});
  Step();
  EXPECT_EQ(view->showToasts().size(), 3u);
  EXPECT_EQ(view->transform()->childCount(), nodes) << "the pool makes no new toast once it has grown";
  ui->Hide("ToastView");
}

class RewardTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    view = Load<RewardView>("RewardView");
    ASSERT_NE(view, nullptr);
  }
  // Closes the overlay the way a player does, through its empty area, then runs a frame so that a
  // waiting list can follow.
  void Tap() {
    Bind("BtnEmpty")->onClick.Invoke();
    Step();
  }
  eng::Button* Bind(const char* path) {
    return view->transform()->Find(path)->gameObject().GetComponent<eng::Button>();
  }
  std::vector<int> ShownCounts() const {
    std::vector<int> out;
    for (RewardItem* item : view->rewardItems()) out.push_back(std::stoi(item->textCount()->text().substr(2)));
    return out;
  }
  RewardView* view = nullptr;
};

TEST_F(RewardTest, TheGridFillsRowsOfAtMostSixFromTheTopAndCentresThem) {
  struct GridCase {
    int n;
    int index;
    float x, y;  // in cell widths and heights
  };
  // Positions are offsets from the centre. Five cells form one row from -2 to 2. Seven form rows
  // of six and one, half a cell height above and below the middle; the lone cell 6 starts at the
  // left edge of the full row, x = -2.5 * 118 = -295, and is not centred by itself. Thirteen make
  // three rows at 1, 0 and -1.
  const GridCase cases[] = {
      {1, 0, 0, 0},        {5, 0, -2, 0},        {5, 4, 2, 0},     {6, 5, 2.5f, 0},
      {7, 0, -2.5f, 0.5f}, {7, 6, -2.5f, -0.5f}, {13, 5, 2.5f, 1}, {13, 12, -2.5f, -1},
  };
  const float w = 118, h = 150;
  for (const GridCase& c : cases) {
    std::vector<int> ids(static_cast<size_t>(c.n), 100000);
    ui->Show("RewardView", Rewards(ids));
    ASSERT_EQ(view->rewardItems().size(), static_cast<size_t>(c.n));
    eng::Vector3 p = view->rewardItems()[static_cast<size_t>(c.index)]->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, c.x * w) << c.n << " cells, cell " << c.index;
    EXPECT_FLOAT_EQ(p.y, c.y * h) << c.n << " cells, cell " << c.index;
    // Without closing here the next case would only be queued, and the cells on screen would still
    // be those of this one.
    Tap();
  }
  // The sound belongs to the overlay and not to its cells: eight cases show 57 cells but play it
  // eight times.
  std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string("Audio/reward")), 8);
}

TEST_F(RewardTest, ASecondOverlayWaitsForTheFirstAndEveryCallbackRunsOnce) {
  std::vector<std::string> calls;
  ui->Show("RewardView", Rewards({100000}, eng::Action<>([&] { calls.push_back("first"); })));
  // Arrives while the first is open, so it is held with its own callback and must not replace the
  // cells on screen.
  ui->Show("RewardView", Rewards({100002, 150004}, eng::Action<>([&] { calls.push_back("second"); })));
  EXPECT_EQ(view->rewardItems().size(), 1u) << "the first stays on screen";
  EXPECT_EQ(view->queued(), 1u);
  // Closing the first runs only its callback; the second's waits until its own list has been
  // closed.
  Tap();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  Step();
  ASSERT_TRUE(ui->IsViewActive("RewardView")) << "the second follows";
  EXPECT_EQ(view->rewardItems().size(), 2u);
  Tap();
  ui->Hide("RewardView");  // a second close of a closed overlay
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(ui->IsViewActive("RewardView"));
}

TEST_F(RewardTest, UnloadingTheOverlayWithRewardsWaitingRunsTheCallbackAndShowsNothingMore) {
  int calls = 0;
  ui->Show("RewardView", Rewards({100000}, eng::Action<>([&] { ++calls; })));
  // Still waiting at unload and given no callback, so the one call counted below comes from the
  // overlay that was on screen.
  ui->Show("RewardView", Rewards({100002}));
  ui->UnloadView("RewardView");
  Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ui->FindView("RewardView"), nullptr);
  EXPECT_TRUE(ui->shownViews().empty());
}

TEST_F(RewardTest, AnEmptyOrMissingListShowsNothingAndStillCallsBack) {
  int calls = 0;
  ui->Show("RewardView", Rewards({}, eng::Action<>([&] { ++calls; })));
  EXPECT_FALSE(ui->IsViewActive("RewardView"));
  EXPECT_EQ(calls, 1);
  // objectValue holds a string here, so no reward list can be read from it. That is treated like
  // an empty list: no overlay, but the callback still runs, so a caller waiting on it can go on.
  auto other = std::make_shared<Bundle>();
  other->objectValue = std::string("not a list");
  other->callback = eng::Action<>([&] { ++calls; });
  ui->Show("RewardView", other);
  EXPECT_FALSE(ui->IsViewActive("RewardView"));
  EXPECT_EQ(calls, 2);
  // With no bundle there is neither a list nor a callback, and the view must cope with both
  // missing.
  ui->Show("RewardView", nullptr);
  EXPECT_FALSE(ui->IsViewActive("RewardView"));
  EXPECT_TRUE(view->rewardItems().empty());
}

// Two grants in one frame before the overlay was ever loaded: both reach the screen.
class RewardLoadTest : public screentest::ScreensTest {};

TEST_F(RewardLoadTest, ShowsAskedWhileTheTemplateLoadsAreAllShownInTurn) {
  std::vector<int> calls;
  // Neither call finds a loaded view, so both requests, with their callbacks, have to survive
  // until the template is ready and then appear in this order.
  ui->Show("RewardView", Rewards({100000}, eng::Action<>([&] { calls.push_back(1); })));
  ui->Show("RewardView", Rewards({100002, 100002}, eng::Action<>([&] { calls.push_back(2); })));
  // The template reads on a worker: wait in real time, so a busy machine cannot cut it short.
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !ui->FindView("RewardView") && std::chrono::steady_clock::now() < end;) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  auto* view = ui->GetView<RewardView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->rewardItems().size(), 1u);
  view->transform()->Find("BtnEmpty")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  Step();
  EXPECT_EQ(view->rewardItems().size(), 2u);
  EXPECT_EQ(calls, std::vector<int>{1});
}

// A pooled cell reused for another reward before its first icon arrived: the late icon
// must not land on it.
TEST_F(RewardTest, ALateIconForAReusedCellIsDropped) {
  // Made before the first Show so that both icon requests stay open until Answer names them, which
  // lets the test pick the order in which they finish.
  screentest::HeldLoads loads;
  ui->Show("RewardView", Rewards({100000}));
  RewardItem* cell = view->rewardItems().at(0);
  Tap();
  ui->Show("RewardView", Rewards({100002}));
  // The case depends on this reuse: with two different cells the late coin icon would have nothing
  // to overwrite.
  ASSERT_EQ(view->rewardItems().at(0), cell) << "the pool hands out the same cell";
  // The current reward's icon arrives first and the outdated one second. A cell that simply took
  // the latest arrival would end up with the coin.
  ASSERT_TRUE(loads.Answer("Texture/Item/diamond"));
  ASSERT_TRUE(loads.Answer("Texture/Item/coin"));  // the first request, answered last
  EXPECT_EQ(screentest::SpriteName(cell->imageIcon()), "Texture/Item/diamond");
}

class FlightTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    view = Load<EffectView>("EffectView");
    ASSERT_NE(view, nullptr);
    ui->Show("EffectView");
    // Drops sounds recorded while the view was loaded and shown, so that a test compares only its
    // own.
    eng::AudioDevice::Instance().ClearRecords();
  }
  // Flights take world positions, while the tests think in the view's local units; this converts
  // from the latter to the former.
  eng::Vector3 World(float x, float y) { return view->transform()->TransformPoint({x, y, 0}); }
  EffectView* view = nullptr;
};

TEST_F(FlightTest, ACurrencyFliesFiveIconsAndAnItemOneWithTheirSoundsAndCallbacks) {
  struct FlightCase {
    int id;
    int icons;
    std::vector<int> intervalFrames;
    int endFrame;
    std::vector<std::string> sounds;
  };
  // The first icon lands after 30 frames and the others 6 frames apart: 30, 36, 42, 48 and 54.
  // Every landing but the last runs the interval callback, and the last runs the end callback
  // instead, so a single icon has no interval at all. An unknown id launches nothing and calls
  // nothing, yet the opening sound still plays.
  const FlightCase cases[] = {
      {100000,
       5,
       {30, 36, 42, 48},
       54,
       {"Audio/hall/reward_get", "Audio/hall/coin_get", "Audio/hall/coin_get_small", "Audio/hall/coin_get_small",
        "Audio/hall/coin_get_small", "Audio/hall/coin_get_small"}},
      {150004, 1, {}, 30, {"Audio/hall/reward_get", "Audio/hall/life_get"}},
      {999999, 0, {}, -1, {"Audio/hall/reward_get"}},
  };
  for (const FlightCase& c : cases) {
    eng::AudioDevice::Instance().ClearRecords();
    std::vector<int> intervals;
    // The callbacks capture these by reference and read frame when they fire. It is 0 during the
    // launching Step, and the loop then sets it before each Step, so the recorded values are
    // frames since launch.
    int end = -1, frame = 0;
    Event::EffectEvent e{c.id, World(0, -300), World(-300, 600), eng::Action<>([&] { intervals.push_back(frame); }),
                         eng::Action<>([&] { end = frame; })};
    Framework::EventManager::instance()->Post(e);
    Step();
    EXPECT_EQ(view->effectItems().size(), static_cast<size_t>(c.icons)) << c.id << ": all start together";
    // 70 frames outlast the latest landing, at 54, so every icon must be gone afterwards.
    for (frame = 1; frame <= 70; ++frame) Step();
    EXPECT_TRUE(view->effectItems().empty());
    ASSERT_EQ(intervals.size(), c.intervalFrames.size()) << c.id;
    for (size_t i = 0; i < intervals.size(); ++i) EXPECT_NEAR(intervals[i], c.intervalFrames[i], 1) << c.id;
    if (c.endFrame < 0) EXPECT_EQ(end, -1) << "no callback for an unknown item";
    else EXPECT_NEAR(end, c.endFrame, 1) << c.id;
    EXPECT_EQ(Sounds(), c.sounds) << c.id;
  }
}

TEST_F(FlightTest, IconsLeaveStraightUpAndArriveSideways) {
  view->PlayEffect(150004, World(100, -400), World(-200, 500));
  EffectItem* icon = view->effectItems().at(0);
  std::vector<eng::Vector3> path;
  // Stops one frame short of the 30-frame flight, so that the icon is still in the air and its
  // position still belongs to this path.
  for (int f = 0; f < 29; ++f) {
    Step();
    path.push_back(icon->transform()->localPosition());
  }
  ASSERT_GT(path.size(), 4u);
  // This is the second frame. A straight line at even speed would already be at x = 100 - 300 *
  // 2/30 = 80, outside the tolerance of 12.
  EXPECT_NEAR(path[1].x, 100, 12) << "leaves along the vertical";
  EXPECT_GT(path[1].y, path[0].y);
  // Likewise at frame 28 a straight line would be at y = -400 + 900 * 28/30 = 440, 60 short of the
  // target and beyond the 25 allowed.
  EXPECT_NEAR(path[path.size() - 2].y, 500, 25) << "arrives along the horizontal";
  EXPECT_LT(path.back().x, path[path.size() - 2].x);

  view->PlayEffect(150004, World(50, -400), World(50, 500));
  // The earlier icon may not have landed yet, so the new one is taken from the end of the list.
  icon = view->effectItems().back();
  for (int f = 0; f < 29; ++f) {
    Step();
    EXPECT_NEAR(icon->transform()->localPosition().x, 50, 1e-3) << "same x: a straight vertical line";
  }
}

}  // namespace

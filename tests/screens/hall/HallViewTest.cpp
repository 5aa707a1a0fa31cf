/*
 * Checks the hall screen: paging between chapters, the star map on each page, the level button's
 * locked, payable and open faces, the online reward badge and the debug panel button. Tests set
 * player data directly, show the view with ShowHall, act on its pager or buttons and read texts
 * and active flags by node path. Much of the state lives in singletons and statics, so SetUp and
 * TearDown reset the ones these tests touch. Views and star maps load asynchronously, which is why
 * tests step until a condition holds before they read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigTextLoader.h"
#include "data/config/ItemId.h"
#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/OnlineData.h"
#include "data/player/UserData.h"
#include "data/system/RedDotSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/event/EventManager.h"
#include "framework/event/OnlineUpdateEvent.h"
#include "screens/hall/HallView.h"
#include "screens/hall/StarMapItem.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/map/LevelOpenData.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

constexpr int kCoin = static_cast<int>(Enum::ItemId::Coin);
// The online clock, in milliseconds since start.
int64_t s_onlineMs = 0;

class HallViewTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LevelBgLoader::ResetInstance();
    s_onlineMs = 0;
    // The lambda reads the variable at each call, so a test moves time on by assigning s_onlineMs.
    // The clock is set before the instance is reset, so that an OnlineData built afterwards starts
    // from zero on the test clock.
    OnlineData::SetClock([] { return s_onlineMs; });
    OnlineData::ResetInstance();
    RedDotSystem::instance()->OnLoad();
  }
  void TearDown() override {
    // One test puts its own settings into this static, and they would otherwise reach the tests
    // that run after it.
    Framework::Engine::s_AppSettings = nullptr;
    OnlineData::SetClock(nullptr);
    OnlineData::ResetInstance();
    LevelBgLoader::ResetInstance();
    ScreensTest::TearDown();
  }

  // Asynchronous loads are read off the main thread: under load that takes real time.
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Three more frames run after the view turns active, so that what it does just after showing is
  // done before a test reads it.
  HallView* ShowHall() {
    ui->Show("HallView");
    StepUntil([this] { return ui->IsViewActive("HallView"); });
    Step(3);
    return ui->GetView<HallView>("HallView");
  }
  // The view must be loaded and the path must name a node with a Text: nothing on the way is
  // checked for null.
  std::string Text(const char* path) const {
    return ui->FindView("HallView")->transform()->Find(path)->gameObject().GetComponent<eng::Text>()->text();
  }
  // Reads the node's own flag, so a node under an inactive parent can still count as active.
  bool Active(const char* path) const {
    return ui->FindView("HallView")->transform()->Find(path)->gameObject().activeSelf();
  }
  // Tests that change the level while the hall is open call OnPageChange afterwards, to have the
  // button judged again.
  static void SetLevel(int level) { LevelData::instance()->currentLevel = level; }
  // Pages the shown view to the chapter with that id.
  static void PageTo(HallView* hall, int id) { hall->pageView()->SetPage(id - 1); }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    // Event lines of other kinds are skipped; the six characters of the prefix are cut off,
    // leaving the message alone.
    for (auto& l : events.lines)
      if (l.rfind("toast ", 0) == 0) out.push_back(l.substr(6));
    return out;
  }
};

TEST_F(HallViewTest, CountdownTextsAreMinutesAndSecondsOrHoursFromAnHourOn) {
  // Fractions are dropped, not rounded: 59.99 stays 00:59, and 3599.9 stays in the minutes form as
  // 59:59. From 3600 on the hours lead without padding: 3725 is 1 hour, 2 minutes and 5 seconds,
  // so 1:02:05.
  const std::pair<float, const char*> cases[] = {
      {65.9f, "01:05"},  {0.5f, "00:00"},   {59.99f, "00:59"},   {3599.9f, "59:59"},
      {3600, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"},
  };
  for (auto& [seconds, text] : cases) EXPECT_EQ(HallView::FormatOnlineTime(seconds), text) << seconds;
}

TEST_F(HallViewTest, PagingChangesTheShownChapterItsTextsAndArrows) {
  HallView* hall = ShowHall();
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(Text("Content/TextStar"), "Candy Forest");
  EXPECT_EQ(Text("Content/TextProgress"), "Explored：1/20");
  EXPECT_FALSE(Active("Content/BtnLeft")) << "first chapter";
  EXPECT_TRUE(Active("Content/BtnRight"));
  EXPECT_EQ(Text("Content/BtnLevel/Normal/TextEnergy"), "5");

  hall->pageView()->PageNext();
  // The chapter changes when the slide ends, so the frames must run before the map id and the
  // texts are read.
  Step(30);
  EXPECT_EQ(MapData::instance()->currentMapId, 2);
  EXPECT_EQ(Text("Content/TextStar"), "Bubble Bay");
  EXPECT_EQ(Text("Content/TextProgress"), "Explored：0/20");
  EXPECT_TRUE(Active("Content/BtnLeft"));
  // Ids run from 1 without gaps as far as PageTo is concerned, so the number of chapters is also
  // the id of the last one.
  int last = static_cast<int>(MapData::instance()->GetAllMapInfos().size());
  PageTo(hall, last);
  EXPECT_FALSE(Active("Content/BtnRight")) << "last chapter";

  // No frame is stepped before the check: the open view rewrites its progress text during the
  // language change itself.
  UseLanguage("zh");
  EXPECT_EQ(Text("Content/TextProgress"),
            "探索进度：0/" + std::to_string(MapData::instance()->GetMapInfo(last)->GetLevelCount()));
  UseLanguage("en");

  ui->Hide("HallView");
  ShowHall();
  EXPECT_EQ(MapData::instance()->currentMapId, 1) << "a new showing pages back to the chapter of the current level";
  // Reads the pointer from the first showing, so it counts on Hide keeping the view object alive.
  EXPECT_EQ(hall->pageView()->currentIndex(), 0);
}

TEST_F(HallViewTest, EachPageGetsItsChapterStarMapWhiteOnceReached) {
  SetLevel(21);  // the first level of chapter 2, not paid for
  HallView* hall = ShowHall();
  // Slots run from left to right with the current page in the middle. With page 1 current, slots
  // 0, 1 and 2 hold chapters 1, 2 and 3. The cast relies on the hall filling its pager with
  // StarMapItem objects.
  auto star = [&](int slot) -> StarMapItem& {
    return static_cast<StarMapItem&>(*hall->pageView()->containers()[static_cast<size_t>(slot)]->pageItem);
  };
  // Each star object arrives from its own load, so the wait covers the three slots before any of
  // them is dereferenced.
  ASSERT_TRUE(StepUntil([&] { return star(0).objStar() && star(1).objStar() && star(2).objStar(); }));
  auto colour = [](StarMapItem& item) {
    return item.objStar()->transform().Find("Root/Image")->gameObject().GetComponent<eng::Image>()->color();
  };
  EXPECT_EQ(hall->pageView()->currentIndex(), 1);
  ASSERT_NE(star(1).objStar(), nullptr);
  EXPECT_EQ(star(1).objStar()->name(), "Star2");
  EXPECT_EQ(colour(star(1)), StarMapItem::kReached) << "reached but not paid";
  EXPECT_EQ(colour(star(2)), StarMapItem::kNotReached);
  // Level 21 lies past the 20 levels of chapter 1, so that chapter's progress is full.
  EXPECT_NEAR(star(0).imageProgress()->fillAmount(), 1, 1e-4);
  EXPECT_EQ(star(1).transform()->GetChild(0), &star(1).objStar()->transform()) << "first child of its page";

  // Moves to page 2, so the slots now hold chapters 2, 3 and 4, and the right one has to swap its
  // star object for Star4.
  hall->pageView()->PageNext();
  Step(30);
  ASSERT_TRUE(StepUntil([&] { return star(2).objStar() != nullptr; }));
  Step();  // the object of the earlier page goes at the end of the frame
  EXPECT_EQ(star(2).objStar()->name(), "Star4") << "the slot that moved over holds only its new chapter";
  // Counts by name prefix, because the slot has other children besides its star object.
  int stars = 0;
  for (int i = 0; i < star(2).transform()->childCount(); ++i)
    if (star(2).transform()->GetChild(i)->name().rfind("Star", 0) == 0) ++stars;
  EXPECT_EQ(stars, 1);
}

TEST_F(HallViewTest, TheLevelButtonOpensPaysOrExplainsByTheChaptersState) {
  HallView* hall = ShowHall();
  auto* maps = MapData::instance();
  auto* user = UserData::instance();
  int price = Tables().MapConfig().Get(2).UnlockItemCount();
  // With a price of zero the pay face would not come up, and the cases below would test nothing.
  ASSERT_GT(price, 0);

  // Not reached: locked, and the toast names the chapter to finish.
  PageTo(hall, 2);
  EXPECT_EQ(hall->levelBtn()->face(), LevelBtn::Face::Lock);
  hall->OnClickLevel();
  Step();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Finish Candy Forest first"}));

  // Reached, one coin short: the diamond shop, nothing charged.
  SetLevel(maps->GetMapInfo(2)->startLevel);
  // addRes takes a difference, so the present balance is subtracted to land on price - 1 whatever
  // the player starts with. With a price of 100 and 30 coins in hand it would add 69, giving 99.
  user->addRes(kCoin, price - 1 - user->GetRes(kCoin), false, {});
  // The pager already stands on page 1, so the handler is called by hand to make the button take
  // in the new level.
  hall->OnPageChange(1);
  EXPECT_EQ(hall->levelBtn()->face(), LevelBtn::Face::Unlock);
  EXPECT_EQ(Text("Content/BtnLevel/Unlock/TextCount"), std::to_string(price));
  hall->OnClickLevel();
  StepUntil([this] { return ui->IsViewActive("ShopDiamondView"); });
  EXPECT_TRUE(ui->IsViewActive("ShopDiamondView"));
  EXPECT_EQ(user->GetRes(kCoin), price - 1);
  ui->Hide("ShopDiamondView");

  // Exactly the price: paid, the normal face, the sound, and the map stays closed.
  user->addRes(kCoin, 1, false, {});
  hall->OnClickLevel();
  Step(3);
  EXPECT_EQ(user->GetRes(kCoin), 0);
  EXPECT_TRUE(maps->GetMapInfo(2)->unlock);
  EXPECT_EQ(hall->levelBtn()->face(), LevelBtn::Face::Normal);
  EXPECT_EQ(Sounds().back(), "Audio/upgrade");
  // The paying tap does no more than unlock; opening the map takes a second tap.
  EXPECT_FALSE(ui->IsViewActive("LevelView"));
  // Drops the object in memory, so the next instance has to get the unlock from saved data. The
  // maps pointer is stale from here on, which is why later lines ask for the instance again.
  MapData::ResetInstance();
  EXPECT_TRUE(MapData::instance()->GetMapInfo(2)->unlock) << "saved";

  // Paid for: the map of the shown chapter opens and the hall tab goes.
  LevelOpenData::instance()->openType = LevelOpenType::Game;
  hall->OnClickLevel();
  StepUntil([this] { return ui->IsViewActive("LevelView"); });
  EXPECT_TRUE(ui->IsViewActive("LevelView"));
  EXPECT_FALSE(ui->IsViewActive("HallView"));
  EXPECT_EQ(LevelOpenData::instance()->openType, LevelOpenType::Hall);
  EXPECT_EQ(MapData::instance()->currentMapId, 2);
}

TEST_F(HallViewTest, AFreeChapterNotYetReachedIsLockedAndNamesTheChapterToFinish) {
  // Content where chapter 2 costs nothing.
  Framework::ConfigDataManager::Reset();
  // Changes one field of one table: the second row, which is chapter 2. Other addresses, and a
  // text that could not be read, pass through unchanged.
  Framework::ConfigDataManager::SetTextProvider([](const std::string& address) -> std::optional<std::string> {
    auto text = cfg::ConfigTextLoader::ReadAsset(address);
    if (!text || address.find("mapconfig") == std::string::npos) return text;
    auto rows = nlohmann::json::parse(*text);
    rows[1]["unlockItemCount"] = 0;
    return rows.dump();
  });
  // Must follow the new provider, so that the chapter data is built again from the changed table.
  MapData::ResetInstance();
  HallView* hall = ShowHall();
  PageTo(hall, 2);
  // A price of zero does not open the chapter by itself; reaching its first level does, and then
  // no payment step comes between.
  EXPECT_EQ(hall->levelBtn()->face(), LevelBtn::Face::Lock);
  hall->OnClickLevel();
  Step(3);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Finish Candy Forest first"}));
  EXPECT_FALSE(ui->IsViewActive("LevelView"));
  SetLevel(MapData::instance()->GetMapInfo(2)->startLevel);
  hall->OnPageChange(1);
  EXPECT_EQ(hall->levelBtn()->face(), LevelBtn::Face::Normal);
}

TEST_F(HallViewTest, TheOnlineBadgeCountsDownToTheRewardAndHidesWithoutOne) {
  auto* online = OnlineData::instance();
  online->currentId = 2;  // three minutes: long enough for the cases
  const cfg::OnlineConfigItem* row = online->GetCurrentCfg();
  ASSERT_NE(row, nullptr);
  float due = OnlineData::RequiredSeconds(*row);
  // Keeps the clock value of the first case above zero.
  ASSERT_GT(due, 65.9f);
  struct Case {
    float left;
    bool timeShown;
    const char* text;
    const char* state;
  };
  // Time left goes down from case to case, so the clock moves forward only. With three minutes
  // due, 65.9 seconds left puts it at about 114,100 ms. The last case has no text because the time
  // node is hidden by then.
  const Case cases[] = {{65.9f, true, "01:05", "None"}, {0.5f, true, "00:00", "None"}, {0, false, nullptr, "Active"}};
  HallView* hall = ShowHall();
  EXPECT_EQ(Text("Content/BtnOnline/Time/Text"), HallView::FormatOnlineTime(due));
  for (const Case& c : cases) {
    s_onlineMs = static_cast<int64_t>((due - c.left) * 1000);
    // The countdown has to run some frames before it notices that the clock has jumped.
    Step(8);
    EXPECT_TRUE(Active("Content/BtnOnline")) << c.left;
    EXPECT_EQ(Active("Content/BtnOnline/Time"), c.timeShown) << c.left;
    if (c.text) {
      EXPECT_EQ(Text("Content/BtnOnline/Time/Text"), c.text) << c.left;
    }
    EXPECT_EQ(hall->onlineBtn()->animator()->currentState(), c.state) << c.left;
    EXPECT_EQ(hall->onlineCountdownRunning(), c.timeShown) << c.left;
  }
  online->currentId = 1000;  // every reward of the day taken
  // The open view learns of the new id through this event, delivered in the frames that follow.
  Framework::EventManager::instance()->Post(Event::OnlineUpdateEvent{});
  Step(3);
  EXPECT_FALSE(Active("Content/BtnOnline"));
  EXPECT_FALSE(hall->onlineCountdownRunning());
  ui->Hide("HallView");
  EXPECT_FALSE(hall->onlineCountdownRunning());
}

TEST_F(HallViewTest, TheTestPanelButtonExistsOnlyInDebugBuilds) {
  for (bool debug : {false, true}) {
    auto settings = std::make_shared<Framework::AppSettings>();
    settings->isDebug = debug;
    // Set before the view is built, so that the hall is created under this pass's value.
    Framework::Engine::s_AppSettings = settings;
    HallView* hall = ShowHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(Active("Content/BtnGM"), debug) << "isDebug " << debug;
    EXPECT_EQ(hall->gmBtn() != nullptr, debug) << "isDebug " << debug;
    EXPECT_FALSE(Active("Content/BtnShare"));
    if (debug) {
      hall->gmBtn()->btn()->onClick.Invoke();
      StepUntil([this] { return ui->IsViewActive("GMView"); });
      EXPECT_TRUE(ui->IsViewActive("GMView"));
    }
    // Unloads instead of hiding, so the second pass builds a new view with isDebug true instead of
    // showing the first one again.
    ui->UnloadView("HallView");
    Step();
  }
}

}  // namespace

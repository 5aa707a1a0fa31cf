/*
 * Drives the hall's tab menu through the UI manager and checks which tab it opens, which tutorial
 * guides it asks for and in what order, how its tab items animate and when a red dot shows.
 * ShowMenu steps frames until the menu, InfoView and the view of the current tab are active; a
 * test then taps, ends a guide or changes a dot and reads the result. Guide requests collect in
 * the fixture's shown list, which Guides reads and EndGuide answers, so a guide must have been
 * asked for before it is ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/player/LevelData.h"
#include "data/system/GuideSystem.h"
#include "data/system/RedDotSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/RoutineScheduler.h"
#include "screens/hall/HallMenuView.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

class HallMenuViewTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LevelBgLoader::ResetInstance();
    RedDotSystem::instance()->OnLoad();
  }
  void TearDown() override {
    LevelBgLoader::ResetInstance();
    ScreensTest::TearDown();
  }

  // Asynchronous loads are read off the main thread: under load that takes real time.
  bool StepUntil(const std::function<bool()>& done) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Each pass sleeps at least 1 ms, which gives a load five seconds or more before the wait
    // gives up.
    for (int i = 0; i < 5000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  HallMenuView* ShowMenu(Framework::BundlePtr bundle = nullptr) {
    ui->Show("HallMenuView", std::move(bundle));
    // The current index picks the name in m_Views, so the wait follows whichever tab the bundle
    // selected.
    StepUntil([this] {
      auto* menu = ui->GetView<HallMenuView>("HallMenuView");
      return menu && ui->IsViewActive("HallMenuView") && ui->IsViewActive("InfoView") &&
             ui->IsViewActive(HallMenuView::m_Views[static_cast<size_t>(menu->currentIndex())]);
    });
    Step(3);
    return ui->GetView<HallMenuView>("HallMenuView");
  }
  // The guide ids asked of the overlay so far.
  std::vector<int> Guides() const {
    std::vector<int> ids;
    for (auto& s : shown)
      if (s.name == "GuideView") ids.push_back(s.bundle->intValue);
    return ids;
  }
  // The overlay ends the latest guide.
  void EndGuide() {
    // The latest entry is taken whatever its view name, so call this while a guide is the last
    // thing shown.
    ASSERT_FALSE(shown.empty());
    shown.back().bundle->callback();
    Step(3);
  }
  void WaitShown(const char* view) {
    StepUntil([this, view] { return ui->IsViewActive(view); });
  }
  static size_t Routines(HallMenuView* menu) { return eng::App::Current().routines().CountOf(menu->updateAdapter()); }
};

TEST_F(HallMenuViewTest, ANewPlayerSeesTheLivesThePetTabAndTheLevelButtonInTurn) {
  ShowMenu();
  EXPECT_TRUE(ui->IsViewActive("HallView"));
  EXPECT_EQ(Guides(), (std::vector<int>{7}));
  EndGuide();
  EXPECT_EQ(Guides(), (std::vector<int>{7, 5}));
  EndGuide();
  EXPECT_EQ(Guides(), (std::vector<int>{7, 5, 0}));
  EndGuide();
  EXPECT_EQ(Guides(), (std::vector<int>{7, 5, 0})) << "no side-menu guide at level 1";

  // From level 2 on, the side menu follows; a player done with the rest sees only it.
  ui->Hide("HallMenuView");
  LevelData::instance()->currentLevel = 2;
  shown.clear();
  ShowMenu();
  EXPECT_EQ(Guides(), (std::vector<int>{15}));
  EndGuide();
  // The list is not cleared before this showing: a guide asked for again would make it 15, 15.
  ui->Hide("HallMenuView");
  ShowMenu();
  EXPECT_EQ(Guides(), (std::vector<int>{15})) << "a finished tutorial shows nothing";
}

TEST_F(HallMenuViewTest, ASwitchToAnotherTabAndBackLeavesOneGuideRoutine) {
  HallMenuView* menu = ShowMenu();
  ASSERT_EQ(Guides(), (std::vector<int>{7}));
  EXPECT_EQ(Routines(menu), 1u);

  menu->OnClickMenu(2);
  WaitShown("PetView");
  EXPECT_TRUE(ui->IsViewActive("PetView"));
  EXPECT_FALSE(ui->IsViewActive("HallView"));
  EXPECT_EQ(menu->currentIndex(), 2);
  EXPECT_EQ(Routines(menu), 0u) << "the earlier routine is stopped and the pet tab starts none";

  menu->OnClickMenu(1);
  WaitShown("HallView");
  Step(3);
  EXPECT_EQ(Routines(menu), 1u);
  // The first guide was left without its callback, so it does not count as seen and the list holds
  // 7 twice.
  EXPECT_EQ(Guides(), (std::vector<int>{7, 7})) << "the lives guide, not yet seen, is asked for again";
  EndGuide();
  EXPECT_EQ(Guides(), (std::vector<int>{7, 7, 5})) << "one routine goes on, so the next guide comes once";
}

TEST_F(HallMenuViewTest, TheTabComesFromTheBundleAndTheCurrentTabIgnoresTaps) {
  struct Case {
    bool bundle;
    int value;
    int tab;
  };
  const char* views[] = {"ShopView", "HallView", "PetView"};
  // No bundle gives the hall tab, 1; a bundle whose intValue was left alone gives tab 0, so the
  // two cases are not the same.
  for (const Case& c : {Case{false, 0, 1}, Case{true, 2, 2}, Case{true, 0, 0}}) {
    Framework::BundlePtr b;
    if (c.bundle) {
      b = std::make_shared<Framework::Bundle>();
      if (c.value) b->intValue = c.value;
    }
    HallMenuView* menu = ShowMenu(b);
    EXPECT_EQ(menu->currentIndex(), c.tab);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(ui->IsViewActive(views[k]), k == c.tab) << views[k];
      EXPECT_EQ(menu->menuItem(k)->animator()->currentState(), k == c.tab ? "MenuBtnStateShow" : "MenuBtnStateHide");
    }
    menu->OnClickMenu(c.tab);
    EXPECT_EQ(menu->menuItem(c.tab)->animator()->currentState(), "MenuBtnStateShow") << "no animation";
    // Wraps round: 1 goes to 2, 2 to 0 and 0 to 1, so each tab is also reached by a tap.
    int other = (c.tab + 1) % 3;
    menu->OnClickMenu(other);
    // Read before any frame is stepped, so these are the moving states, not the settled ones
    // checked above.
    EXPECT_EQ(menu->menuItem(c.tab)->animator()->currentState(), "MenuBtnHide");
    EXPECT_EQ(menu->menuItem(other)->animator()->currentState(), "MenuBtnShow");
    WaitShown(views[other]);
    EXPECT_FALSE(ui->IsViewActive(views[c.tab]));
    EXPECT_TRUE(ui->IsViewActive(views[other]));
    // The tapped tab's view is hidden too, or it would still be active when the next case checks
    // its three views.
    ui->Hide("HallMenuView");
    ui->Hide(views[other]);
    Step();
  }
}

TEST_F(HallMenuViewTest, TabRedDotsFollowTheirNodesWhileTheMenuIsShown) {
  HallMenuView* menu = ShowMenu();
  RedDotSystem* dots = RedDotSystem::instance();
  dots->TriggerChange(cfg::RedDotType::Pet, true);
  EXPECT_TRUE(menu->menuItem(2)->tips()->gameObject().activeSelf());
  dots->TriggerChange(cfg::RedDotType::Pet, false);
  EXPECT_FALSE(menu->menuItem(2)->tips()->gameObject().activeSelf());
  // The dot is off at this point, so a listener left behind would turn it on and be noticed.
  ui->Hide("HallMenuView");
  dots->TriggerChange(cfg::RedDotType::Pet, true);
  EXPECT_FALSE(menu->menuItem(2)->tips()->gameObject().activeSelf()) << "no listener once hidden";
}

}  // namespace

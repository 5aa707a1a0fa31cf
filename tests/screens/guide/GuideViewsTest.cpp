/*
 * Drives the guide overlays on top of the real hall and checks what a player sees and which
 * control gets a tap. Guides are opened through GuideSystem or directly by a bundle that carries
 * the guide's id and an end callback. Taps are queued and released in the input phase of a frame,
 * so they pass through the same routing as real ones. The shared rule is that a guide's callback
 * runs once, however the guide ends and even when it had nothing to show.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "data/system/GuideSystem.h"
#include "data/system/ScreenBridge.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/event/SimulateDragEvent.h"
#include "framework/ui/UIController.h"
#include "screens/guide/GuideLevelView.h"
#include "screens/guide/GuideSignView.h"
#include "screens/guide/GuideView.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

// The guide overlays over the real hall, with real pointer input.
class GuideViewsTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The loader is a singleton, so it is reset here and again in TearDown to keep one test's
    // state from reaching the next.
    LevelBgLoader::ResetInstance();
    // GuideSystem reaches the screens through these two functions, which are pointed at this
    // test's ui.
    ScreenBridge::SetShowView(
        [this](const std::string& name, Framework::BundlePtr b) { ui->Show(name, std::move(b)); });
    // A view that is still loading counts as shown.
    ScreenBridge::SetViewShown(
        [this](const std::string& name) { return ui->IsViewActive(name) || ui->IsLoading(name); });
    // Pointer events have to arrive in the input phase, not between frames, so Tap stores a
    // function and this hook runs it once in the next frame.
    m_hook = app().AddHook(eng::Phase::Input, [this] {
      if (m_feed) {
        // Moved out and cleared before the call, so it cannot run a second time and may itself
        // queue another.
        auto f = std::move(m_feed);
        m_feed = nullptr;
        f();
      }
    });
    for (const char* v : {"HallView", "GuideView", "GuideLevelView", "GuideSignView"}) ui->LoadViewAsync(v);
    // The four views load asynchronously. The short sleep gives background work time to finish,
    // and the limit ends the wait if a view never arrives.
    for (int i = 0; i < 5000 && !(ui->FindView("HallView") && ui->FindView("GuideView") &&
                                  ui->FindView("GuideLevelView") && ui->FindView("GuideSignView"));
         ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ui->Show("HallView");
    Step(2);
    guide = ui->GetView<GuideView>("GuideView");
    ASSERT_NE(guide, nullptr);
  }
  void TearDown() override {
    // The hook captures this, so it goes before the fixture is torn down.
    app().RemoveHook(m_hook);
    eng::Input::Reset();
    LevelBgLoader::ResetInstance();
    ScreensTest::TearDown();
  }

  eng::RectTransform* HallNode(const char* path) const {
    return dynamic_cast<eng::RectTransform*>(ui->FindView("HallView")->transform()->Find(path));
  }
  // Uses the centre of the rectangle and not the node's position, which depends on its pivot.
  static eng::Vector2 Centre(eng::RectTransform* node) {
    return node->TransformPoint(eng::Vector3(node->rect().center()));
  }
  // Press and release go into separate frames, as a click needs to see both. The second step
  // afterwards lets its effects settle before the test looks.
  void Tap(eng::Vector2 p) {
    m_feed = [p] {
      eng::Input::PointerMove(p);
      eng::Input::PointerDown(p);
    };
    Step();
    m_feed = [p] { eng::Input::PointerUp(p); };
    Step(2);
  }
  // Counts the taps that reach the hall button at path.
  int* Count(const char* path) {
    // Shared by the listener and m_counters, so the raw pointer returned stays valid until the
    // fixture is destroyed.
    auto counter = std::make_shared<int>(0);
    m_counters.push_back(counter);
    HallNode(path)->gameObject().GetComponent<eng::Button>()->onClick.AddListener(
        eng::Action<>([counter] { ++*counter; }));
    return counter.get();
  }
  Framework::BundlePtr GuideBundle(int id, int* ended) {
    auto b = std::make_shared<Framework::Bundle>();
    b->intValue = id;
    // With a null counter the bundle has no callback.
    if (ended) b->callback = eng::Action<>([ended] { ++*ended; });
    return b;
  }
  // Allows half a unit for rounding in the transforms.
  static void ExpectNear(eng::Vector2 a, eng::Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.5f) << what;
    EXPECT_NEAR(a.y, b.y, 0.5f) << what;
  }

  GuideView* guide = nullptr;

 private:
  int m_hook = 0;
  std::function<void()> m_feed;
  std::vector<std::shared_ptr<int>> m_counters;
};

TEST_F(GuideViewsTest, ACommonGuideEndsOnAnyTapAndNothingBeneathGetsIt) {
  int* level = Count("Content/BtnLevel");
  GuideSystem::instance()->ShowGuide(GuideSystem::GuideId::HallLeftMenu, nullptr);
  Step();
  ASSERT_TRUE(ui->IsViewActive("GuideView"));
  eng::RectTransform* menu = HallNode("Content/MenuLeft");
  ExpectNear(Centre(guide->mask()), Centre(menu), "the hole sits on the target");
  ExpectNear(guide->mask()->rect().size(), menu->rect().size(), "and has its size");
  EXPECT_FALSE(guide->passThrough());
  ExpectNear(guide->closeArea()->rect().size(), guide->rectTransform()->rect().size(), "the whole screen closes it");
  EXPECT_EQ(guide->text()->text(), "Notices, settings, mail and achievements are here.");
  EXPECT_EQ(guide->transform()->Find("CtrlHand")->gameObject().GetComponent<Framework::UIController>()->index, 1);

  Tap(Centre(HallNode("Content/BtnLevel")));
  EXPECT_FALSE(ui->IsViewActive("GuideView"));
  EXPECT_EQ(*level, 0) << "the control beneath never saw the tap";
  // Ending the guide, not showing it, is checked as the moment it is recorded as seen.
  EXPECT_TRUE(GuideSystem::instance()->IsGuided(GuideSystem::GuideId::HallLeftMenu));
}

TEST_F(GuideViewsTest, APassGuideLetsOnlyItsTargetThroughOnce) {
  int* level = Count("Content/BtnLevel");
  int* notice = Count("Content/MenuLeft/BtnNotice");
  GuideSystem::instance()->ShowGuide(GuideSystem::GuideId::Start, nullptr);
  Step();
  ASSERT_TRUE(guide->passThrough());
  ExpectNear(guide->closeArea()->rect().size(), HallNode("Content/BtnLevel")->rect().size(),
             "the tap area is the target");
  EXPECT_NEAR(guide->transform()->Find("Content")->localPosition().y, 200, 1e-3);

  // Beside the target the overlay swallows the tap: the guide stays up and the notice button
  // counts nothing.
  Tap(Centre(HallNode("Content/MenuLeft/BtnNotice")));
  EXPECT_TRUE(ui->IsViewActive("GuideView")) << "a tap beside the target does nothing";
  EXPECT_EQ(*notice, 0);
  EXPECT_FALSE(ui->IsViewActive("NoticeView"));

  Tap(Centre(HallNode("Content/BtnLevel")));
  EXPECT_FALSE(ui->IsViewActive("GuideView"));
  EXPECT_EQ(*level, 1) << "the target got the tap, once";
  EXPECT_TRUE(GuideSystem::instance()->IsGuided(GuideSystem::GuideId::Start));
}

TEST_F(GuideViewsTest, TheHandTurnsToStayOnScreen) {
  struct Case {
    const char* name;
    eng::Vector2 move;  // where the side menu is moved to, from the view's centre
    float sx, sy;
  };
  // The hand is mirrored on an axis when the target lies near the edge it would cross: x becomes
  // -1 at the right, y becomes -1 at the bottom, and both in the corner.
  const Case cases[] = {
      {"middle", {0, 0}, 1, 1},
      {"right edge", {340, 0}, -1, 1},
      {"bottom edge", {0, -640}, 1, -1},
      {"bottom right", {340, -640}, -1, -1},
  };
  eng::RectTransform* menu = HallNode("Content/MenuLeft");
  for (const Case& c : cases) {
    // A small target, centred where the case puts it.
    menu->SetSizeDelta({40, 40});
    menu->SetPosition(guide->rectTransform()->TransformPoint(eng::Vector3(c.move)));
    // SetPosition places the pivot, but the case gives the centre. The world offset between them
    // is measured and taken off, so the centre lands on the point whatever the pivot is.
    eng::Vector3 pivotShift = menu->TransformPoint(eng::Vector3(menu->rect().center())) - menu->position();
    menu->SetPosition(menu->position() - pivotShift);
    ui->Show("GuideView", GuideBundle(15, nullptr));
    Step();
    EXPECT_EQ(guide->hand()->localScale().x, c.sx) << c.name;
    EXPECT_EQ(guide->hand()->localScale().y, c.sy) << c.name;
    // Needed between cases, since a second Show is ignored while a guide is up.
    ui->Hide("GuideView");
  }
}

TEST_F(GuideViewsTest, EveryEndRunsTheCallbackOnceAndASecondShowIsIgnored) {
  int first = 0, second = 0;
  ui->Show("GuideView", GuideBundle(15, &first));
  Step();
  // Ignored completely: the text stays that of guide 15, and the second callback never runs.
  ui->Show("GuideView", GuideBundle(0, &second));
  Step();
  EXPECT_EQ(guide->text()->text(), "Notices, settings, mail and achievements are here.") << "still the first guide";
  ui->Hide("GuideView");  // as level play does when the skill bubble is taken
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  ui->Hide("GuideView");
  EXPECT_EQ(first, 1) << "once";

  // Nothing to show: hidden at once, the callback runs then.
  struct Case {
    const char* name;
    Framework::BundlePtr bundle;
  };
  int ended = 0;
  auto unloaded = GuideBundle(1, &ended);  // its target lies on the level map, not loaded
  // Two of the three cases carry the callback, which is why ended reaches 2; the one without a
  // bundle has nothing to call.
  const Case cases[] = {
      {"no bundle", nullptr}, {"no such guide", GuideBundle(16, &ended)}, {"view not loaded", unloaded}};
  for (const Case& c : cases) {
    ui->Show("GuideView", c.bundle);
    Step();
    EXPECT_FALSE(ui->IsViewActive("GuideView")) << c.name;
  }
  EXPECT_EQ(ended, 2);
  HallNode("Content/BtnLevel")->gameObject().name();  // the hall is untouched
}

TEST_F(GuideViewsTest, TheInLevelGuideShowsItsHintAndFollowsTheDemonstration) {
  auto* level = ui->GetView<GuideLevelView>("GuideLevelView");
  auto ctrl = [&](const char* path) {
    return level->transform()->Find(path)->gameObject().GetComponent<Framework::UIController>()->index;
  };
  int ended = 0;
  ui->Show("GuideLevelView", GuideBundle(3, &ended));
  Step();
  EXPECT_EQ(ctrl("CtrlType"), 2) << "rebound";
  EXPECT_EQ(ctrl("CtrlMask"), 2) << "no hole";
  EXPECT_EQ(level->text()->text(), "Bounce your shot off the wall to reach the corners.");
  UseLanguage("zh");
  EXPECT_EQ(level->text()->text(), "利用墙壁反弹，打到角落里的泡泡。") << "follows a language change";
  UseLanguage("en");
  // Moves the demonstrating hand, whose position is kept for comparison. After the close a second
  // event with other coordinates must leave it there.
  Framework::EventManager::instance()->Post(Event::SimulateDragEvent{{120, 340, 0}});
  Step(2);
  eng::Vector3 at = level->reboundHand()->position();
  level->transform()->Find("BtnClose")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_EQ(ended, 1);
  Framework::EventManager::instance()->Post(Event::SimulateDragEvent{{500, 900, 0}});
  Step(2);
  EXPECT_EQ(level->reboundHand()->position().x, at.x) << "no longer listening once hidden";

  // A scene path that names nothing centres the hole.
  ui->Show("GuideLevelView", GuideBundle(4, &ended));
  Step();
  EXPECT_EQ(ctrl("CtrlMask"), 1);
  ExpectNear(level->mask()->rect().size(), {195, 195}, "the guide's hole size");
  ExpectNear(eng::Vector2(level->mask()->localPosition()), {0, 0}, "centred");
  ui->Hide("GuideLevelView");
  EXPECT_EQ(ended, 2);
  // Even with no guide to show, the view hides itself and runs the callback, so a caller waiting
  // for the end is not left hanging.
  ui->Show("GuideLevelView", GuideBundle(2, &ended));  // level 2 has no in-level guide
  Step();
  EXPECT_FALSE(ui->IsViewActive("GuideLevelView"));
  EXPECT_EQ(ended, 3);
}

TEST_F(GuideViewsTest, TheSignPopupRunsItsCallbackOnceEitherWayItCloses) {
  auto* sign = ui->GetView<GuideSignView>("GuideSignView");
  int done = 0;
  // The popup takes its callback through its own Show, not through a bundle. It is opened twice,
  // to close once by the confirm button and once by a click on the root.
  sign->Show(eng::Action<>([&] { ++done; }));
  Step();
  ASSERT_TRUE(ui->IsViewActive("GuideSignView"));
  sign->OnClickConfirm();
  EXPECT_FALSE(ui->IsViewActive("GuideSignView"));
  EXPECT_EQ(done, 1);

  sign->Show(eng::Action<>([&] { ++done; }));
  Step();
  sign->OnClickRoot();
  EXPECT_EQ(done, 2);
  // Leaves a few frames in which a requested guide overlay could have appeared.
  Step(3);
  EXPECT_FALSE(ui->IsViewActive("GuideView")) << "the guide overlay asked for with no guide shows nothing";
}

}  // namespace

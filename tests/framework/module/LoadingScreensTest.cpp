/*
 * Checks the two loading screens first on their own and then behind a real module switch. Both
 * report a show and a hide progress, where 1 means nothing is left to wait for. The plain page
 * reports 1 at once, while the cloud view gets there through its "Show" and "Hide" animations.
 * Time moves only through Step, so states in mid-animation can be reached on purpose. The final
 * test lets a loader wait for the clouds and samples the bar frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "framework/module/ModuleLoader.h"
#include "framework/module/ModuleManager.h"
#include "framework/ui/UiTestScene.h"
#include "screens/startup/LoadingCloudView.h"
#include "screens/startup/LoadingView.h"

using namespace Game::Framework;
using Game::LoadingCloudView;
using Game::LoadingView;

namespace {

class LoadingScreens : public fwtest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui->LoadView("LoadingView");
    ui->LoadView("LoadingCloudView");
    page = ui->GetView<LoadingView>();
    clouds = ui->GetView<LoadingCloudView>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(clouds, nullptr);
  }
  void TearDown() override {
    // The loading view is a static pointer in ModuleLoader. It is cleared before the scene goes
    // down so that it can't point at a destroyed view.
    ModuleLoader::SetLoadingView(nullptr);
    UiTest::TearDown();
  }
  bool Shown(UIView* v) const { return ui->IsViewActive(v->name); }
  // Frames on the manual clock until the condition holds; false after two seconds' worth.
  bool StepUntil(const std::function<bool()>& done) {
    // The condition is tested before each step, so one that already holds uses no frame, and once
    // more after the last step.
    for (int frame = 0; frame < 120; ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  bool StepUntilCovered() {
    return StepUntil([&] { return clouds->GetViewShowProgress() >= 1; });
  }
  bool SliderShown() const { return clouds->slider()->gameObject().activeSelf(); }

  LoadingView* page = nullptr;
  LoadingCloudView* clouds = nullptr;
};

TEST_F(LoadingScreens, ThePlainPageNeverMakesALoaderWait) {
  EXPECT_EQ(page->GetViewShowProgress(), 1);
  EXPECT_EQ(page->GetViewHideProgress(), 1);
  // Set before the view is shown, to prove that Show resets the bar to 0 rather than keeping 0.8.
  page->OnProgress(0.8f);
  page->Show();
  EXPECT_TRUE(Shown(page));
  EXPECT_EQ(page->slider()->value(), 0) << "each show starts the bar empty";
  page->OnProgress(0.25f);
  EXPECT_FLOAT_EQ(page->slider()->value(), 0.25f);
  page->Hide();
  EXPECT_FALSE(Shown(page)) << "hidden at once, no transition";
}

TEST_F(LoadingScreens, CloudsCloseCoverAndOpenBeforeTheViewGoes) {
  clouds->Show();
  EXPECT_TRUE(Shown(clouds));
  EXPECT_EQ(clouds->GetViewShowProgress(), 0);
  EXPECT_EQ(clouds->animator()->currentState(), "Show");
  clouds->OnProgress(0.3f);
  EXPECT_FLOAT_EQ(clouds->slider()->value(), 0.3f) << "the bar follows even while the clouds close";
  EXPECT_FALSE(SliderShown());

  ASSERT_TRUE(StepUntilCovered());
  EXPECT_TRUE(SliderShown());
  // Keeps running past the end of the closing animation, since only the end of the opening may
  // hide the view.
  Step(30);
  EXPECT_TRUE(Shown(clouds)) << "the end of the closing never hides the view";

  clouds->Hide();
  EXPECT_EQ(clouds->GetViewHideProgress(), 0);
  EXPECT_EQ(clouds->animator()->currentState(), "Hide");
  EXPECT_TRUE(Shown(clouds)) << "stays while the clouds open";
  ASSERT_TRUE(StepUntil([&] { return !Shown(clouds); }));
  EXPECT_EQ(clouds->GetViewHideProgress(), 1);
}

// A switch started while the clouds open must close them again before its loader runs.
TEST_F(LoadingScreens, ShowWhileOpeningClosesTheCloudsAgain) {
  clouds->Show();
  ASSERT_TRUE(StepUntilCovered());
  clouds->Hide();
  // Few enough frames that the opening is still under way. The assertion below confirms it, as
  // otherwise the next Show would start from a hidden view.
  Step(5);
  ASSERT_TRUE(Shown(clouds));

  clouds->Show();
  EXPECT_EQ(clouds->GetViewShowProgress(), 0);
  EXPECT_EQ(clouds->animator()->currentState(), "Show");
  EXPECT_LT(clouds->animator()->normalizedTime(), 0.01f) << "from the start";
  ASSERT_TRUE(StepUntilCovered());
  EXPECT_EQ(clouds->animator()->currentState(), "Show");
  EXPECT_TRUE(SliderShown());
  // Long enough for a leftover end of the interrupted opening to show itself by hiding the view.
  Step(60);
  EXPECT_TRUE(Shown(clouds));
}

TEST_F(LoadingScreens, HideWhileClosingGoesStraightToOpening) {
  clouds->Show();
  // Stops short of full cover, so Hide has to break into the closing animation instead of
  // following it.
  Step(3);
  clouds->Hide();
  EXPECT_EQ(clouds->animator()->currentState(), "Hide");
  ASSERT_TRUE(StepUntil([&] { return !Shown(clouds); }));
  EXPECT_FALSE(clouds->isShowState());
}

// A loader of three parts behind the clouds: it waits for them to close, and the bar shows
// the plain mean of its parts.
class CloudWaitingLoader : public ModuleLoader {
 public:
  int parts = 0;
  eng::Routine Load() override {
    // Holds back all work until the screen is covered. It reads the static loading view, so one
    // must be set before this loader runs.
    co_await eng::WaitUntil{[] { return s_LoadingView->GetViewShowProgress() >= 1; }};
    // Read again on each tick, so it follows the counter; 3.0f keeps it from being an integer
    // division, which would stay at 0 until the last part.
    StartTickProgress([this] { return parts / 3.0f; });
    for (int i = 0; i < 3; ++i) {
      co_await eng::NextFrame{};
      ++parts;
    }
    // Leaves one frame with all three parts done and the tick still running, so that the bar gets
    // to show 1.
    co_await eng::NextFrame{};
    StopTickProgress();
  }
  void UnLoad() override {}
};

class LevelLikeModule : public BaseModule {
 public:
  ModuleLoader* GetLoader() override { return &loader; }
  void OnInit() override {}
  void OnLoad(BundlePtr) override {}
  void OnUnload(BundlePtr) override {}
  CloudWaitingLoader loader;
};

TEST_F(LoadingScreens, AModuleSwitchRunsBehindTheCloudsWithTheirBar) {
  ModuleManager* modules = ModuleManager::instance();
  // Borrowed from the factory below. The manager owns the module, so the pointer is good only
  // while the module exists.
  LevelLikeModule* made = nullptr;
  modules->configManager().AddModule(
      std::make_shared<ModuleInfo>(ModuleInfo{"Level",
                                              {"Level",
                                               [&made] {
                                                 auto m = std::make_unique<LevelLikeModule>();
                                                 made = m.get();
                                                 return std::unique_ptr<BaseModule>(std::move(m));
                                               }},
                                              false}));
  ModuleLoader::SetLoadingView(clouds);

  modules->LoadModule("Level", nullptr);
  ASSERT_NE(made, nullptr);
  std::vector<float> bar;
  bool partsBeforeCovered = false;
  // The condition doubles as a sampler that runs once per frame and ends when the module is loaded
  // and the clouds are gone.
  bool done = StepUntil([&] {
    // Progress below 1 counts only in the show state, so the opening clouds after the load can't
    // raise a false alarm.
    if (made->loader.parts > 0 && clouds->GetViewShowProgress() < 1 && clouds->isShowState()) partsBeforeCovered = true;
    if (Shown(clouds) && (bar.empty() || bar.back() != clouds->slider()->value()))
      bar.push_back(clouds->slider()->value());
    return modules->IsModuleLoad("Level") && !Shown(clouds);
  });
  ASSERT_TRUE(done);
  EXPECT_FALSE(partsBeforeCovered) << "the loader waited for the clouds";
  EXPECT_EQ(made->loader.parts, 3);
  ASSERT_FALSE(bar.empty());
  // The bar must pass through every third. The comparison allows 1e-5 because the values are
  // floats that went through the slider.
  std::vector<float> want{0, 1 / 3.0f, 2 / 3.0f, 1};
  for (float w : want)
    EXPECT_NE(std::find_if(bar.begin(), bar.end(), [w](float v) { return std::abs(v - w) < 1e-5f; }), bar.end())
        << "bar never showed " << w;
}

}  // namespace

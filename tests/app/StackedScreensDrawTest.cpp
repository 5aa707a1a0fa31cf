// The game's stacked screens as the frame loop draws them (leaving out what later opaque
// draws hide and what did not change since the last frame) and the same state drawn whole,
// every draw in order, are the same picture: the login screen, four dialogs with the
// dimming mask over it, and the hall menu over the hall page with its first guide.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/core/App.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptDriver.h"
#include "engine/templates/Templates.h"
#include "framework/module/GameManager.h"
#include "framework/ui/UIManager.h"
#include "support/FramePixels.h"
#include "support/TempDir.h"

namespace {

using Game::Framework::UIManager;

class StackedScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& launch = eng::LaunchOptions::current();
    m_saved = launch;
    launch.headless = true;
    launch.dataDir = data.str();
    launch.shotsDir = data.str();
    launch.assemblyMode = 0;  // compiled: the game library this program links
    eng::AppOptions options;
    options.render = true;
    app = std::make_unique<eng::App>(options);
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Main");
    for (int i = 0; i < 600 && !Shown("LoginView"); ++i) app->Step();
    app->StepFrames(30);
  }
  void TearDown() override {
    app.reset();
    eng::LaunchOptions::current() = m_saved;
  }
  static bool Shown(const char* view) {
    return UIManager::HasInstance() && UIManager::instance() && UIManager::instance()->IsViewActive(view);
  }
  // A few frames of the screen, then the last state drawn whole; the first differing pixel
  // is reported.
  void ExpectSamePicture(const char* screen) {
    eng::Renderer& r = *app->renderer();
    app->StepFrames(3);
    std::vector<uint32_t> culled = test::ReadFrame(r);
    r.SetDrawEverything(true);
    app->Redraw();
    r.SetDrawEverything(false);
    std::vector<uint32_t> everything = test::ReadFrame(r);
    ASSERT_FALSE(everything.empty());
    ASSERT_EQ(culled.size(), everything.size());
    for (size_t i = 0; i < culled.size(); ++i)
      ASSERT_EQ(culled[i], everything[i]) << screen << ": pixel (" << i % r.width() << ", " << i / r.width() << ")";
  }

  test::TempDir data;
  std::unique_ptr<eng::App> app;
  eng::LaunchOptions m_saved;
};

TEST_F(StackedScreens, LookAsWhenDrawnWhole) {
  ASSERT_TRUE(Shown("LoginView"));
  ASSERT_TRUE(Game::Framework::GameManager::HasInstance());
  ExpectSamePicture("login");
  const char* dialogs[] = {"MailView", "SettingView", "NoticeView", "AchievementView"};
  for (const char* d : dialogs) UIManager::instance()->Show(d);
  app->StepFrames(60);
  for (const char* d : dialogs) ASSERT_TRUE(Shown(d)) << d;
  ExpectSamePicture("four dialogs over the login screen");
  for (const char* d : dialogs) UIManager::instance()->Hide(d);
  app->StepFrames(30);

  eng::ScriptDriver driver;
  ASSERT_TRUE(driver.LoadFile(std::string(BUBBLES_SOURCE_DIR) + "/bench/data/hall.script"));
  driver.Attach(*app, data.str());
  for (int i = 0; i < 3600 && !app->quitRequested(); ++i) app->Step();
  ASSERT_FALSE(driver.failed());
  ExpectSamePicture("hall");
}

}  // namespace

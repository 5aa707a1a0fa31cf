/*
 * Loads the login module with isDebug on and then off, and checks that the "Reporter" object under
 * the engine ends up active to match while LoginView is shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/module/ModuleManager.h"
#include "screens/support/ScreensTest.h"

namespace {

class LoginModuleTest : public screentest::ScreensTest {
 protected:
  void TearDown() override {
    Game::Framework::Engine::s_AppSettings.reset();
    ScreensTest::TearDown();
  }
  // Asks before each step, so a module that is already loaded costs no frame. Gives up after 300
  // frames and returns false.
  bool StepUntilLoaded(const char* module) {
    for (int i = 0; i < 300; ++i) {
      if (Game::Framework::ModuleManager::instance()->IsModuleLoad(module)) return true;
      Step();
    }
    return false;
  }
};

TEST_F(LoginModuleTest, TheLogViewerIsOnExactlyInDebugBuilds) {
  for (bool debug : {true, false}) {
    auto settings = std::make_shared<Game::Framework::AppSettings>();
    settings->isDebug = debug;
    Game::Framework::Engine::s_AppSettings = settings;
    eng::GameObject* reporter = eng::GameObject::CreateWith<eng::RectTransform>("Reporter", &engineObject->transform());
    auto* modules = Game::Framework::ModuleManager::instance();
    modules->LoadModule("Login", nullptr);
    ASSERT_TRUE(StepUntilLoaded("Login"));
    EXPECT_EQ(reporter->activeSelf(), debug) << "isDebug " << debug;
    EXPECT_TRUE(ui->IsViewActive("LoginView"));
    modules->UnloadModule("Login", nullptr);
    // Each round makes its own reporter, active at first. Removing it and stepping once keeps the
    // old object from being found in place of the next round's.
    eng::Destroy(reporter);
    Step();
  }
}

}  // namespace

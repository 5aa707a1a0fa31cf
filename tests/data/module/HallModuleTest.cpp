#include <gtest/gtest.h>

#include "data/player/MailData.h"
#include "data/system/RedDotSystem.h"
#include "data/support/FeatureTest.h"
#include "framework/ui/UiTestScene.h"
#include "framework/module/ModuleManager.h"
#include "framework/module/ModuleOpenData.h"

namespace {

class HallModuleTest : public datatest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    fwtest::AddUiRoots(engineObject);
    Step();
  }
  // Frames until the module has loaded behind its loader; false after ten seconds' worth.
  bool StepUntilLoaded(const char* module) {
    for (int frame = 0; frame < 600; ++frame) {
      if (Game::Framework::ModuleManager::instance()->IsModuleLoad(module)) return true;
      Step();
    }
    return false;
  }
};

// The hall's load step starts the systems in order; the mail check it registers after the
// red-dot load survives leaving the hall and coming back.
TEST_F(HallModuleTest, LoadStartsTheSystemsAndTheMailDotSurvivesAReload) {
  auto* modules = Game::Framework::ModuleManager::instance();
  modules->LoadModule("Hall", nullptr);
  ASSERT_TRUE(StepUntilLoaded("Hall"));
  auto* dots = Game::RedDotSystem::instance();
  EXPECT_EQ(dots->GetValue(cfg::RedDotType::Mail), Game::MailData::instance()->hasUnReadMail());

  Game::Framework::ModuleOpenData::instance()->formModule = "Hall";
  modules->LoadModule("Game", nullptr);
  ASSERT_TRUE(StepUntilLoaded("Game"));
  ASSERT_FALSE(modules->IsModuleLoad("Hall"));
  Game::Framework::ModuleOpenData::instance()->formModule = "Game";
  modules->LoadModule("Hall", nullptr);
  ASSERT_TRUE(StepUntilLoaded("Hall"));
  ASSERT_TRUE(Game::MailData::instance()->hasUnReadMail()) << "the welcome mail is unread";
  EXPECT_TRUE(dots->GetValue(cfg::RedDotType::Mail));
  Game::Framework::ModuleOpenData::instance()->formModule = "Login";
}

}  // namespace

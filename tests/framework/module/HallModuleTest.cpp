#include <gtest/gtest.h>

#include "data/player/MailData.h"
#include "data/system/RedDotSystem.h"
#include "data/support/FeatureTest.h"
#include "engine/support/StepUntil.h"
#include "engine/templates/Templates.h"
#include "framework/ui/UiTestScene.h"
#include "framework/module/ModuleManager.h"
#include "framework/module/ModuleOpenData.h"

namespace {

class HallModuleTest : public datatest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    fwtest::AddUiRoots(engineObject);
    eng::Templates::InstallSceneBuilder();  // the level's board scene
    Step();
  }
  // Frames until the module has loaded behind its loader (its templates are read on
  // worker threads); false after half a minute of real time.
  bool StepUntilLoaded(const char* module) {
    return test::StepUntil(
        app(), [module] { return Game::Framework::ModuleManager::instance()->IsModuleLoad(module); }, 30);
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

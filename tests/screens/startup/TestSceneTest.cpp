#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/support/StepUntil.h"
#include "engine/templates/Templates.h"
#include "framework/ui/ViewTemplates.h"
#include "screens/support/ScreensTest.h"

namespace {

// A stand-alone scene component that loads the level scene and two view templates straight
// from the asset catalogue, shows both views for five seconds, then takes the login view and
// the level scene away again. A fixture for the catalogue and the scene loads, not reachable
// from the game.
class TestScene : public eng::Component {
  ENG_COMPONENT(TestScene)

 public:
  eng::Handle<eng::GameObject> loginClone, hallClone;
  bool finished = false;

 protected:
  void Start() override { StartCoroutine(Run()); }

 private:
  eng::Routine Run() {
    auto scene = eng::AssetCatalogue::LoadSceneAsync("Scene/Game", eng::LoadSceneMode::Additive);
    co_await *scene;
    auto login = Game::Framework::ViewTemplates::LoadAsync("Prefab/View/LoginView");
    auto hall = Game::Framework::ViewTemplates::LoadAsync("Prefab/View/HallView");
    co_await *login;
    co_await *hall;
    loginClone = eng::Handle<eng::GameObject>(eng::Templates::Instantiate(*login->result()));
    hallClone = eng::Handle<eng::GameObject>(eng::Templates::Instantiate(*hall->result()));
    co_await eng::WaitForSeconds{5};
    eng::Destroy(loginClone.get());
    eng::AssetCatalogue::Release(std::static_pointer_cast<eng::AssetHandle>(login));
    co_await *eng::AssetCatalogue::UnloadSceneAsync("Scene/Game");
    finished = true;
  }
};

class TestSceneTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    eng::Templates::InstallSceneBuilder();
  }
};

TEST_F(TestSceneTest, LoadsTheLevelSceneAndTwoViewsThenTakesTheLoginViewAndTheSceneAwayAfterFiveSeconds) {
  auto* host = eng::GameObject::Create("TestScene")->AddComponent<TestScene>();
  // The templates are read on worker threads: wait in real time, counting game time.
  ASSERT_TRUE(test::StepUntil(app(), [&] { return host->loginClone && host->hallClone; }));
  float shownAt = eng::Time::time();
  EXPECT_NE(eng::GameObject::Find("GameRoot/Content/BubbleContainer"), nullptr);
  Step(60 * 4);
  EXPECT_TRUE(host->loginClone) << "shown for five seconds of game time";
  ASSERT_TRUE(test::StepUntil(app(), [&] { return host->finished; }));
  EXPECT_NEAR(eng::Time::time() - shownAt, 5.0f, 0.1f) << "on the manual clock";
  Step();
  EXPECT_FALSE(host->loginClone);
  EXPECT_TRUE(host->hallClone) << "the hall view stays";
  EXPECT_EQ(eng::GameObject::Find("GameRoot"), nullptr) << "the level scene is gone";
  EXPECT_EQ(eng::AssetCatalogue::ReferenceCount<eng::TemplateDocument>("Prefab/View/LoginView"), 0);
}

}  // namespace

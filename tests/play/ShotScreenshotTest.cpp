// Renders one normal shot headless and saves the frames under play-shots/: the aim line,
// the flight, the pop and the falling bubbles. Checks that the frames differ where the
// shot is.
#include <gtest/gtest.h>

#include "board/FallStage.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "play/PlayRandom.h"
#include "play/PlayTweenHooks.h"
#include "play/ShotPictures.h"
#include "TestPaths.h"

namespace {

using namespace eng;
using play_test::SpriteNode;

// One shot passes through the rig's fixed order of Build, Load, Aim and Fire, with a picture taken
// between the stages. The rig is declared after the app, so it is destroyed first.
TEST(ShotScreenshots, AimFlightPopAndFall) {
  AppOptions options;
  options.render = true;
  options.headless = true;
  options.width = 360;
  options.height = 640;
  App app(options);
  AssetPaths::AddRootBack(std::string(BUBBLES_SOURCE_DIR) + "/assets");
  Game::PlayRandom::Seed(3);
  Game::PlayTweenHooks::Install();
  GameObject* cam = GameObject::Create("MainCamera");
  cam->AddComponent<Camera>()->backgroundColor = Color::FromRGBA8(46, 60, 110);
  cam->transform().SetPosition({0, -5.5f, 0});

  GameObject* scopeObject = GameObject::Create("LevelScope");
  auto* scope = scopeObject->AddComponent<Game::LevelScope>();
  auto* falls = scopeObject->AddComponent<Game::BubbleFallController>();
  board_test::MakeFallStage(7.5f, -12.5f);
  GameObject* templates = GameObject::Create("Templates");
  templates->SetActive(false);
  GameObject* root = GameObject::Create("BubbleContainer");
  Transform* container = &root->transform();
  // Only the emit point is moved. It takes the same local y of -10.5 as the launcher root below,
  // and both parents stay unmoved, so the aim starts where the launcher is drawn.
  play_test::AddAimNodes(container)->transform().SetLocalPosition({0, -10.5f, 0});
  GameObject* drop = GameObject::Create("DropContainer");
  GameObject* effectRoot = GameObject::Create("EffectContainer");
  SpriteNode("Pop", &effectRoot->transform(), "Sprites/Effect/Pop", 1.0f, 5);
  SpriteNode("StarDrop", &effectRoot->transform(), "Sprites/Effect/Sparkle", 0.6f, 5);
  GameObject* launcherRoot = GameObject::Create("EmitContainer");
  launcherRoot->transform().SetLocalPosition({0, -10.5f, 0});
  SpriteNode("Launcher", &launcherRoot->transform(), "Sprites/Launcher/Launcher", 1.6f, 0);

  play_test::ShotRig rig(container, &effectRoot->transform(), &launcherRoot->transform(), &drop->transform(), scope,
                         falls);
  Game::BubbleMap& map = rig.map;

  // Two reds on top hold a column of blues and greens; a red shot completes the group.
  const int top[12] = {1, 2, 3, 3, 0, 5, 4, 4, 1, 2, 5, 1};
  Game::LevelConfig cfg = play_test::BoardUnder(top, 12);
  // Column 2 gets 1 in rows 1, 3 and 5 and 4 in rows 2, 4 and 6, so no two neighbours down the
  // column match and it has to fall rather than pop.
  for (int r = 1; r < 7; ++r) cfg.bubbleInfos[r][2] = r % 2 ? 1 : 4;
  rig.Build(cfg);

  rig.Load(app, 5);
  // Cell (0, 4) is empty and touches the reds at columns 2 and 3, so the red lands as the third.
  // An ASSERT inside Aim only leaves Aim; the wrapper makes it end the test as well.
  ASSERT_NO_FATAL_FAILURE(rig.Aim(map.GetBubblePosition(0, 4)));
  auto aim = play_test::Capture(app, "", "1-aim");
  bool ended = false;
  ASSERT_NO_FATAL_FAILURE(rig.Fire(ended));
  // Capture steps one frame itself, so the pictures show frames 13, 35 and 60 after the shot.
  auto frames = play_test::CaptureFrames(app, "", {{12, "2-flight"}, {21, "3-pop"}, {24, "4-fall"}});
  // The cap of 600 frames turns a shot that never ends into a failed check instead of a hang.
  for (int i = 0; i < 600 && !ended; ++i) app.Step();
  EXPECT_TRUE(ended);
  frames.insert(frames.begin(), aim);
  play_test::ExpectEachFrameMoves(frames);
  map.ReleaseAllBubbles();
  scope->Stop();
}

}  // namespace

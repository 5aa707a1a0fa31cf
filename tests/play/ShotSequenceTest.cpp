// One shot on scene "Game", drawn headless from the real templates and saved under
// play-shots/sequence-*.png: the aim, the flight, the pop, the hanging cluster falling
// between the walls, and its bubbles vanishing on the ground with their score numbers while
// a mirror shatters.
#include <gtest/gtest.h>

#include "board/BubbleScoreController.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "framework/core/RandomSource.h"
#include "play/EffectIds.h"
#include "play/PlayRandom.h"
#include "play/PlayTweenHooks.h"
#include "play/ShotPictures.h"

namespace {

using namespace eng;
using play_test::SpriteNode;

TEST(ShotSequence, PopDropBounceAndLandOnSceneGame) {
  AppOptions options;
  options.render = true;
  options.headless = true;
  options.width = 750;
  options.height = 1334;
  App app(options);
  Game::Framework::RandomSource::SetLevelSeed(4);
  Game::PlayRandom::Seed(4);
  Game::PlayTweenHooks::Install();
  Templates::InstallSceneBuilder();
  SceneManager::LoadScene("Scene/Game", LoadSceneMode::Additive);
  app.Step();
  GameObject* gameRoot = GameObject::Find("GameRoot");
  ASSERT_NE(gameRoot, nullptr);
  GameObject* cam = GameObject::Create("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize = 6.67f;

  Transform* content = gameRoot->transform().Find("Content");
  Transform* container = content->Find("BubbleContainer");
  Transform* effectRoot = content->Find("EffectContainer");
  Transform* emitRoot = content->Find("EmitContainer");
  // Where the level view puts them: the board under the top bar, the launcher at the bottom.
  container->SetPosition({0, 4.9f, 0});
  emitRoot->SetPosition({0, -5.0f, 0});
  play_test::AddAimNodes(container)->transform().SetPosition({0, -5.0f, 0});
  SpriteNode("Launcher", emitRoot, "Sprites/Launcher/Launcher", 1.6f, 0)->transform().SetLocalPosition({0, -0.3f, 0});

  GameObject* scopeObject = GameObject::Create("LevelScope");
  auto* scope = scopeObject->AddComponent<Game::LevelScope>();
  auto* falls = scopeObject->AddComponent<Game::BubbleFallController>();
  Game::BubbleScoreController scores(effectRoot);  // outlives the map that points at it
  play_test::ShotRig rig(container, effectRoot, emitRoot, content->Find("DropContainer"), scope, falls);
  Game::BubbleMap& map = rig.map;
  map.bubbleScoreController = &scores;
  map.m_random = [](int lo, int hi) { return Game::PlayRandom::Range(lo, hi); };
  int scored = 0;
  map.RegisterScoreEvent(eng::Action<int>([&](int) { ++scored; }));

  // Two reds on top hold a cluster with a mirror in it; a red shot between them pops the
  // reds and drops the cluster. The right side stays.
  const int top[12] = {0, 0, 3, 3, 0, 5, 4, 4, 1, 2, 5, 1};
  Game::LevelConfig cfg = play_test::BoardUnder(top, 30);
  const int cluster[][3] = {{1, 1, 1}, {1, 2, 4}, {2, 0, 2}, {2, 1, 29}, {2, 2, 5}, {3, 0, 4},
                            {3, 1, 1}, {4, 0, 5}, {4, 1, 2}, {5, 0, 30}, {5, 1, 3}};
  for (auto& b : cluster) cfg.bubbleInfos[b[0]][b[1]] = b[2];
  const int side[][3] = {{1, 6, 5}, {1, 7, 1}, {1, 8, 2}, {1, 9, 4}, {1, 10, 3},
                         {2, 7, 3}, {2, 8, 4}, {2, 9, 5}, {3, 8, 2}};
  for (auto& b : side) cfg.bubbleInfos[b[0]][b[1]] = b[2];
  rig.Build(cfg);

  rig.launcher.InitLevel(cfg.level);
  rig.Load(app, 10);
  ASSERT_NO_FATAL_FAILURE(rig.Aim(map.GetBubblePosition(0, 4)));
  auto aim = play_test::Capture(app, "sequence-", "1-aim");
  bool ended = false;
  ASSERT_NO_FATAL_FAILURE(rig.Fire(ended));
  auto frames = play_test::CaptureFrames(
      app, "sequence-", {{14, "2-flight"}, {20, "3-pop"}, {30, "4-fall"}, {28, "5-bounce"}, {16, "6-ground"}});
  for (int i = 0; i < 600 && !ended; ++i) app.Step();
  EXPECT_TRUE(ended);
  EXPECT_EQ(falls->PendingCount(), 0);
  // Three pops and eleven landings scored.
  EXPECT_EQ(scored, 14);
  frames.insert(frames.begin(), aim);
  play_test::ExpectEachFrameMoves(frames);
  map.ReleaseAllBubbles();
  scope->Stop();
}

}  // namespace

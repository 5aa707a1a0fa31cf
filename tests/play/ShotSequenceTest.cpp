// One shot on scene "Game", drawn headless from the real templates and saved under
// play-shots/sequence-*.png: the aim, the flight, the pop, the hanging cluster falling
// between the walls, and its bubbles vanishing on the ground with their score numbers while
// a mirror shatters.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/BubbleScoreController.h"
#include "board/ChainFactory.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/templates/Templates.h"
#include "framework/core/RandomSource.h"
#include "play/BubbleEmitHandlerManager.h"
#include "play/BubbleFallController.h"
#include "play/EffectIds.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"
#include "play/PlayTweenHooks.h"

namespace {

using namespace eng;

GameObject* SpriteNode(const std::string& name, Transform* parent, const std::string& address, float width, int order) {
  GameObject* go = GameObject::Create(name, parent);
  auto file = AssetPaths::Resolve(address, {".png"});
  auto tex = file ? Texture::Load(*file) : nullptr;
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::FromTexture(tex);
  if (tex) r->sprite->pixelsPerUnit = static_cast<float>(tex->width()) / width;
  r->sortingOrder = order;
  return go;
}

int Differs(Texture& a, Texture& b) {
  SDL_Surface* x = a.surface();
  SDL_Surface* y = b.surface();
  int n = 0;
  for (int i = 0; i < x->h * x->pitch / 4; ++i)
    n += static_cast<Uint32*>(x->pixels)[i] != static_cast<Uint32*>(y->pixels)[i];
  return n;
}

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
  GameObject* emit = GameObject::Create("EmitPoint", container);
  emit->transform().SetPosition({0, -5.0f, 0});
  GameObject::Create("EndPoint", container);
  GameObject::Create("ColliderPoint", container);
  GameObject::Create("PointSign", container);
  GameObject* linePoint = GameObject::Create("LinePoint", container);
  for (int i = 0; i <= 5; ++i)
    SpriteNode("Color" + std::to_string(i), &linePoint->transform(), "Sprites/Aim/Dot" + std::to_string(i), 0.18f, 3);
  SpriteNode("Launcher", emitRoot, "Sprites/Launcher/Launcher", 1.6f, 0)->transform().SetLocalPosition({0, -0.3f, 0});

  GameObject* scopeObject = GameObject::Create("LevelScope");
  auto* scope = scopeObject->AddComponent<Game::LevelScope>();
  auto* falls = scopeObject->AddComponent<Game::BubbleFallController>();
  Game::BubbleFactory factory;
  factory.SetBubbleContainer(container);
  factory.InitFactoryBubblesNow();
  Game::ChainFactory chains;
  chains.SetChainContainer(container);
  chains.InitFactoryChainsNow();
  Game::LevelEffectController effects(effectRoot);
  effects.m_bubbleContainer = container;
  Game::BubbleScoreController scores(effectRoot);
  Game::LevelEmitController launcher(emitRoot, scope);
  launcher.SetBubbleFactory(&factory);
  Game::BubbleMap map(container, 7.5f);
  map.bubbleFactory = &factory;
  map.chainFactory = &chains;
  map.bubbleEffectController = &effects;
  map.bubbleScoreController = &scores;
  map.m_emitController = &launcher;
  map.m_fallDriver = falls;
  map.m_random = [](int lo, int hi) { return Game::PlayRandom::Range(lo, hi); };
  map.SetDropContainer(content->Find("DropContainer"));
  int scored = 0;
  map.RegisterScoreEvent(eng::Action<int>([&](int) { ++scored; }));
  Game::ShotContext context{scope, &launcher, &effects, falls};
  Game::BubbleEmitHandlerManager handlers;
  handlers.RegisterLevelHandlers(context);

  // Two reds on top hold a cluster with a mirror in it; a red shot between them pops the
  // reds and drops the cluster. The right side stays.
  Game::LevelConfig cfg;
  cfg.level = 30;
  cfg.passType = 1;
  cfg.bubbleInfos.assign(7, std::vector<int>(12, 0));
  cfg.chainInfos.assign(7, std::vector<int>(12, 0));
  const int top[12] = {0, 0, 3, 3, 0, 5, 4, 4, 1, 2, 5, 1};
  for (int c = 0; c < 12; ++c) cfg.bubbleInfos[0][c] = top[c];
  const int cluster[][3] = {{1, 1, 1}, {1, 2, 4}, {2, 0, 2}, {2, 1, 29}, {2, 2, 5}, {3, 0, 4},
                            {3, 1, 1}, {4, 0, 5}, {4, 1, 2}, {5, 0, 30}, {5, 1, 3}};
  for (auto& b : cluster) cfg.bubbleInfos[b[0]][b[1]] = b[2];
  const int side[][3] = {{1, 6, 5}, {1, 7, 1}, {1, 8, 2}, {1, 9, 4}, {1, 10, 3}, {2, 7, 3}, {2, 8, 4}, {2, 9, 5}, {3, 8, 2}};
  for (auto& b : side) cfg.bubbleInfos[b[0]][b[1]] = b[2];
  map.InitBubbles(cfg, cfg.bubbleInfos);
  map.InitChains(cfg.chainInfos);
  map.comboCount = 0;

  launcher.InitLevel(cfg.level);
  launcher.SetEmitCount(10);
  launcher.InitBubbleQueue({3, 1});
  launcher.InitEmitBubble(map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();

  std::filesystem::path dir = std::filesystem::current_path() / "play-shots";
  std::filesystem::create_directories(dir);
  auto capture = [&](const std::string& name) {
    app.renderer()->RequestCapture();
    app.Step();
    auto path = (dir / ("sequence-" + name + ".png")).string();
    EXPECT_TRUE(app.renderer()->SaveScreenshot(path)) << path;
    return Texture::Load(path);
  };

  map.OnEmitBubbleChange(launcher.GetCurrentEmitBubble());
  map.OnCalculateFinalPoint(map.GetBubblePosition(0, 4));
  ASSERT_TRUE(map.CanHandle());
  auto aim = capture("1-aim");
  Game::BubblePtr shot = launcher.m_currentEmitBubble;
  ASSERT_TRUE(shot);
  shot->transform()->SetParent(container, true);
  launcher.Fire();
  bool ended = false;
  handlers.GetBubbleAdapter(shot->m_bubbleType)
      ->Handle(map, shot, [&] { launcher.PrepareNextBubble(map); }, [&] { ended = true; });
  for (int i = 0; i < 14; ++i) app.Step();
  auto flight = capture("2-flight");
  for (int i = 0; i < 20; ++i) app.Step();
  auto pop = capture("3-pop");
  for (int i = 0; i < 30; ++i) app.Step();
  auto fall = capture("4-fall");
  for (int i = 0; i < 28; ++i) app.Step();
  auto bounce = capture("5-bounce");
  for (int i = 0; i < 16; ++i) app.Step();
  auto ground = capture("6-ground");
  for (int i = 0; i < 600 && !ended; ++i) app.Step();
  EXPECT_TRUE(ended);
  EXPECT_EQ(falls->PendingCount(), 0);
  // Three pops and eleven landings scored.
  EXPECT_EQ(scored, 14);
  ASSERT_TRUE(aim && flight && pop && fall && bounce && ground);
  EXPECT_GT(Differs(*aim, *flight), 100);
  EXPECT_GT(Differs(*flight, *pop), 100);
  EXPECT_GT(Differs(*pop, *fall), 100);
  EXPECT_GT(Differs(*fall, *bounce), 100);
  EXPECT_GT(Differs(*bounce, *ground), 100);
  map.ReleaseAllBubbles();
  scope->Stop();
}

}  // namespace

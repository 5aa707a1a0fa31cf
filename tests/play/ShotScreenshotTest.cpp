// Renders one normal shot headless and saves the frames under play-shots/: the aim line,
// the flight, the pop and the falling bubbles. Checks that the frames differ where the
// shot is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "board/FallStage.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "play/BubbleEmitHandlerManager.h"
#include "play/BubbleFallController.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"
#include "play/PlayTweenHooks.h"
#include "TestPaths.h"

namespace {

using namespace eng;

std::shared_ptr<Sprite> LoadSprite(const std::string& address, float unitsWide) {
  auto file = AssetPaths::Resolve(address, {".png"});
  auto tex = file ? Texture::Load(*file) : nullptr;
  if (!tex) tex = Texture::Circle(64);
  auto s = Sprite::FromTexture(tex);
  s->pixelsPerUnit = static_cast<float>(tex->width()) / unitsWide;
  return s;
}

GameObject* SpriteNode(const std::string& name, Transform* parent, const std::string& address, float size,
                       int order = 1) {
  GameObject* go = GameObject::Create(name, parent);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = LoadSprite(address, size);
  r->sortingOrder = order;
  return go;
}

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
  GameObject* emit = GameObject::Create("EmitPoint", container);
  emit->transform().SetLocalPosition({0, -10.5f, 0});
  GameObject::Create("EndPoint", container);
  GameObject::Create("ColliderPoint", container);
  GameObject::Create("PointSign", container);
  GameObject* linePoint = GameObject::Create("LinePoint", container);
  for (int i = 0; i <= 5; ++i)
    SpriteNode("Color" + std::to_string(i), &linePoint->transform(), "Sprites/Aim/Dot" + std::to_string(i), 0.18f, 3);
  GameObject* drop = GameObject::Create("DropContainer");
  GameObject* effectRoot = GameObject::Create("EffectContainer");
  SpriteNode("Pop", &effectRoot->transform(), "Sprites/Effect/Pop", 1.0f, 5);
  SpriteNode("StarDrop", &effectRoot->transform(), "Sprites/Effect/Sparkle", 0.6f, 5);
  GameObject* launcherRoot = GameObject::Create("EmitContainer");
  launcherRoot->transform().SetLocalPosition({0, -10.5f, 0});
  SpriteNode("Launcher", &launcherRoot->transform(), "Sprites/Launcher/Launcher", 1.6f, 0);

  Game::BubbleFactory factory;
  factory.SetBubbleContainer(container);
  factory.InitFactoryBubblesNow();
  Game::ChainFactory chains;
  chains.SetChainContainer(container);
  chains.InitFactoryChainsNow();
  Game::LevelEffectController effects(&effectRoot->transform());
  effects.m_bubbleContainer = container;
  Game::LevelEmitController launcher(&launcherRoot->transform(), scope);
  launcher.SetBubbleFactory(&factory);
  Game::BubbleMap map(container, 7.5f);
  map.bubbleFactory = &factory;
  map.chainFactory = &chains;
  map.bubbleEffectController = &effects;
  map.m_emitController = &launcher;
  map.m_fallDriver = falls;
  map.SetDropContainer(&drop->transform());
  Game::ShotContext context{scope, &launcher, &effects, falls};
  Game::BubbleEmitHandlerManager handlers;
  handlers.RegisterLevelHandlers(context);

  // Two reds on top hold a column of blues and greens; a red shot completes the group.
  Game::LevelConfig cfg;
  cfg.level = 12;
  cfg.passType = 1;
  cfg.bubbleInfos.assign(7, std::vector<int>(12, 0));
  cfg.chainInfos.assign(7, std::vector<int>(12, 0));
  int top[12] = {1, 2, 3, 3, 0, 5, 4, 4, 1, 2, 5, 1};
  for (int c = 0; c < 12; ++c) cfg.bubbleInfos[0][c] = top[c];
  for (int r = 1; r < 7; ++r) cfg.bubbleInfos[r][2] = r % 2 ? 1 : 4;
  map.InitBubbles(cfg, cfg.bubbleInfos);
  map.InitChains(cfg.chainInfos);
  map.comboCount = 0;

  launcher.SetEmitCount(5);
  launcher.InitBubbleQueue({3, 1});
  launcher.InitEmitBubble(map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();

  std::filesystem::path dir = std::filesystem::current_path() / "play-shots";
  std::filesystem::create_directories(dir);
  auto capture = [&](const std::string& name) {
    app.renderer()->RequestCapture();
    app.Step();
    auto path = (dir / (name + ".png")).string();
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
  for (int i = 0; i < 12; ++i) app.Step();
  auto flight = capture("2-flight");
  for (int i = 0; i < 21; ++i) app.Step();
  auto pop = capture("3-pop");
  for (int i = 0; i < 24; ++i) app.Step();
  auto fall = capture("4-fall");
  for (int i = 0; i < 600 && !ended; ++i) app.Step();
  EXPECT_TRUE(ended);
  ASSERT_TRUE(aim && flight && pop && fall);
  // The shot's picture moved between the aim and the flight frames.
  auto differs = [](Texture& a, Texture& b) {
    SDL_Surface* x = a.surface();
    SDL_Surface* y = b.surface();
    int n = 0;
    for (int i = 0; i < x->h * x->pitch / 4; ++i)
      n += static_cast<Uint32*>(x->pixels)[i] != static_cast<Uint32*>(y->pixels)[i];
    return n;
  };
  EXPECT_GT(differs(*aim, *flight), 100);
  EXPECT_GT(differs(*flight, *pop), 100);
  EXPECT_GT(differs(*pop, *fall), 100);
  map.ReleaseAllBubbles();
  scope->Stop();
}

}  // namespace

#pragma once
// What the two headless shot pictures share: sprite nodes from the committed art, the aim
// nodes of a bubble container, the board's parts wired as a level wires them, one shot
// fired at a point, and frames saved under play-shots/ and compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "play/BubbleEmitHandlerManager.h"
#include "play/BubbleFallController.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/ShotContext.h"

namespace play_test {

// A sprite unitsWide across; a plain circle where the art is missing.
inline eng::GameObject* SpriteNode(const std::string& name, eng::Transform* parent, const std::string& address,
                                   float unitsWide, int order) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  auto file = eng::AssetPaths::Resolve(address, {".png"});
  auto tex = file ? eng::Texture::Load(*file) : nullptr;
  if (!tex) tex = eng::Texture::Circle(64);
  auto* r = go->AddComponent<eng::SpriteRenderer>();
  r->sprite = eng::Sprite::FromTexture(tex);
  r->sprite->pixelsPerUnit = static_cast<float>(tex->width()) / unitsWide;
  r->sortingOrder = order;
  return go;
}

// The points the aim reads under the container, with the aim line's six dot colours.
inline eng::GameObject* AddAimNodes(eng::Transform* container) {
  eng::GameObject* emit = eng::GameObject::Create("EmitPoint", container);
  eng::GameObject::Create("EndPoint", container);
  eng::GameObject::Create("ColliderPoint", container);
  eng::GameObject::Create("PointSign", container);
  eng::GameObject* linePoint = eng::GameObject::Create("LinePoint", container);
  for (int i = 0; i <= 5; ++i)
    SpriteNode("Color" + std::to_string(i), &linePoint->transform(), "Sprites/Aim/Dot" + std::to_string(i), 0.18f, 3);
  return emit;
}

// Seven empty rows of twelve under a given top row.
inline Game::LevelConfig BoardUnder(const int (&top)[12], int level) {
  Game::LevelConfig cfg;
  cfg.level = level;
  cfg.passType = 1;
  cfg.bubbleInfos.assign(7, std::vector<int>(12, 0));
  cfg.chainInfos.assign(7, std::vector<int>(12, 0));
  for (int c = 0; c < 12; ++c) cfg.bubbleInfos[0][c] = top[c];
  return cfg;
}

struct ShotRig {
  ShotRig(eng::Transform* container, eng::Transform* effectRoot, eng::Transform* emitRoot, eng::Transform* drop,
          Game::LevelScope* scope, Game::BubbleFallController* falls)
      : container(container), effects(effectRoot), launcher(emitRoot, scope), map(container, 7.5f) {
    factory.SetBubbleContainer(container);
    factory.InitFactoryBubblesNow();
    chains.SetChainContainer(container);
    chains.InitFactoryChainsNow();
    effects.m_bubbleContainer = container;
    launcher.SetBubbleFactory(&factory);
    map.bubbleFactory = &factory;
    map.chainFactory = &chains;
    map.bubbleEffectController = &effects;
    map.m_emitController = &launcher;
    map.m_fallDriver = falls;
    map.SetDropContainer(drop);
    context = Game::ShotContext{scope, &launcher, &effects, falls};
    handlers.RegisterLevelHandlers(context);
  }

  void Build(const Game::LevelConfig& cfg) {
    map.InitBubbles(cfg, cfg.bubbleInfos);
    map.InitChains(cfg.chainInfos);
    map.comboCount = 0;
  }

  // Loads the launcher with a red then a blue and lets the board settle for 70 frames.
  void Load(eng::App& app, int emitCount) {
    launcher.SetEmitCount(emitCount);
    launcher.InitBubbleQueue({3, 1});
    launcher.InitEmitBubble(map, nullptr);
    for (int i = 0; i < 70; ++i) app.Step();
  }

  // Aims the launcher's bubble at the point (the aim is on screen after this).
  void Aim(eng::Vector3 at) {
    map.OnEmitBubbleChange(launcher.GetCurrentEmitBubble());
    map.OnCalculateFinalPoint(at);
    ASSERT_TRUE(map.CanHandle());
  }

  // Fires the aimed bubble; ended turns true when the shot is over.
  void Fire(bool& ended) {
    Game::BubblePtr shot = launcher.m_currentEmitBubble;
    ASSERT_TRUE(shot);
    shot->transform()->SetParent(container, true);
    launcher.Fire();
    handlers.GetBubbleAdapter(shot->m_bubbleType)
        ->Handle(
            map, shot, [this] { launcher.PrepareNextBubble(map); }, [&ended] { ended = true; });
  }

  eng::Transform* container;
  Game::BubbleFactory factory;
  Game::ChainFactory chains;
  Game::LevelEffectController effects;
  Game::LevelEmitController launcher;
  Game::BubbleMap map;
  Game::ShotContext context;
  Game::BubbleEmitHandlerManager handlers;
};

// Saves the next frame as play-shots/<prefix><name>.png and reads it back.
inline std::shared_ptr<eng::Texture> Capture(eng::App& app, const std::string& prefix, const std::string& name) {
  std::filesystem::path dir = std::filesystem::current_path() / "play-shots";
  std::filesystem::create_directories(dir);
  app.renderer()->RequestCapture();
  app.Step();
  auto path = (dir / (prefix + name + ".png")).string();
  EXPECT_TRUE(app.renderer()->SaveScreenshot(path)) << path;
  return eng::Texture::Load(path);
}

struct Frame {
  int after;  // frames stepped before this one is saved
  const char* name;
};

// Saves the frames in order, each after its count of frames.
inline std::vector<std::shared_ptr<eng::Texture>> CaptureFrames(eng::App& app, const std::string& prefix,
                                                                std::initializer_list<Frame> frames) {
  std::vector<std::shared_ptr<eng::Texture>> out;
  for (const Frame& f : frames) {
    for (int i = 0; i < f.after; ++i) app.Step();
    out.push_back(Capture(app, prefix, f.name));
  }
  return out;
}

// How many pixels differ between two frames of one size.
inline int Differs(eng::Texture& a, eng::Texture& b) {
  SDL_Surface* x = a.surface();
  SDL_Surface* y = b.surface();
  int n = 0;
  for (int i = 0; i < x->h * x->pitch / 4; ++i)
    n += static_cast<Uint32*>(x->pixels)[i] != static_cast<Uint32*>(y->pixels)[i];
  return n;
}

// The picture moved between each frame and the next where the shot is.
inline void ExpectEachFrameMoves(const std::vector<std::shared_ptr<eng::Texture>>& frames) {
  for (const auto& f : frames) ASSERT_TRUE(f);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(Differs(*frames[i - 1], *frames[i]), 100) << "frame " << i;
}

}  // namespace play_test

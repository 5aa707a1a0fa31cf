// Renders, headless, a board that holds every bubble kind and every chain type drawn from
// their templates under Prefab/Bubble, saves it as board-shots/every_kind.png under the test's working
// folder, and checks that the kinds are drawn where their cells are.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>

#include "board/BoardFixture.h"
#include "board/BubbleFactory.h"
#include "board/BubbleKinds.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace Game;

namespace {

// Screen y grows upwards while surface rows run downwards, so y is flipped: in an image 1280 high,
// screen y 0 is row 1279. There is no bounds check, so the point must lie on the image, and pixels
// must be four bytes wide.
Uint32 PixelAt(SDL_Surface* s, eng::Vector3 screen) {
  int x = static_cast<int>(screen.x), y = s->h - 1 - static_cast<int>(screen.y);
  return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(BoardScreenshot, EveryKindAndChainTypeSideBySide) {
  eng::AppOptions options;
  options.render = true;
  options.headless = true;
  options.width = 720;
  options.height = 1280;
  eng::App app(options);
  eng::GameObject* cam = eng::GameObject::Create("MainCamera");
  cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::FromRGBA8(46, 58, 96);

  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  container->transform().SetPosition({0, 6.0f, 0});
  for (const char* marker : {"EmitPoint", "EndPoint", "ColliderPoint", "PointSign"})
    eng::GameObject::Create(marker, &container->transform());

  // Created before the factories so that it also hears what they log while they load their
  // templates; the counts are checked once the board is filled.
  board_test::LogCapture logs;
  BubbleFactory factory;
  factory.SetBubbleContainer(&container->transform());
  factory.InitFactoryBubblesNow();
  ChainFactory chains;
  chains.SetChainContainer(&container->transform());
  chains.InitFactoryChainsNow();

  BubbleMap map(&container->transform(), 12 * Bubble::Width);
  map.bubbleFactory = &factory;
  map.chainFactory = &chains;

  // Rows 0 to 2: every kind in id order (the boss at (3, 9) with its six bodies);
  // rows 5 and 6: every chain id over plain bubbles.
  const std::vector<std::vector<int>> cells = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24},
      {25, 26, 1, 2, 29, 30, 31, 32, 3, 0, 0, 4},
      {4, 5, 1, 2, 3, 4, 5, 1, 0, 27, 0},
      {1, 2, 3, 4, 5, 1, 2, 3, 4, 0, 0, 5},
      {1001, 1102, 1203, 1304, 1405, 1501, 1602, 1703, 1804, 1905, 2001},
      {2102, 2203, 2304, 2405, 2501, 2602, 2703, 2804, 2905, 1, 2, 3},
  };
  LevelConfig cfg;
  cfg.level = 1;
  for (const auto& row : cells) {
    std::vector<int> b, c;
    for (int v : row) {
      // 1304 splits into bubble 4 and chain 1300, and a plain 7 into bubble 7 and chain 0.
      b.push_back(v % 100);
      c.push_back(v - v % 100);
    }
    cfg.bubbleInfos.push_back(b);
    cfg.chainInfos.push_back(c);
  }
  map.InitBubbles(cfg, cfg.bubbleInfos);
  map.InitChains(cfg.chainInfos);
  EXPECT_EQ(logs.Count("lacks") + logs.Count("prefab is null") + logs.Count("is missing"), 0);
  // Kind 23 is not on the board and is left out. The table has no 28 either, yet the loop demands
  // it: the map has to put it there itself when it sets up the boss, 27, at (3, 9).
  for (int t = 1; t <= 32; ++t) {
    if (t == 23) continue;
    bool found = false;
    for (int r = 0; r < 7 && !found; ++r)
      for (int c = 0; c < 12 && !found; ++c) found = map.GetBubble({r, c}) && map.GetBubble({r, c})->m_bubbleType == t;
    EXPECT_TRUE(found) << "kind " << t;
  }

  std::filesystem::path dir = std::filesystem::current_path() / "board-shots";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "every_kind.png").string();
  // The capture has to be asked for before the step that draws the frame, and saving comes after
  // it.
  app.renderer()->RequestCapture();
  app.Step();
  ASSERT_TRUE(app.renderer()->SaveScreenshot(path)) << path;
  auto shot = eng::Texture::Load(path);
  ASSERT_TRUE(shot);
  auto colourAt = [&](Vector2Int p) {
    // Cell positions are local to the container, which was raised by 6, so they go through its
    // transform before the camera maps them to the screen.
    eng::Vector3 world = container->transform().TransformPoint(map.GetBubblePosition(p));
    Uint32 px = PixelAt(shot->surface(), eng::Camera::main()->WorldToScreenPoint(world));
    return px;
  };
  // Row 20 lies far below the seven filled rows, so this pixel shows the bare camera colour.
  const Uint32 background = colourAt({20, 5});
  // Every occupied cell is drawn over the background; the five plain colours differ.
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 12; ++c)
      if (map.GetBubble({r, c})) {
        // Samples the single pixel at the cell's centre, so a kind must draw something there to
        // pass.
        EXPECT_NE(colourAt({r, c}), background) << r << "," << c;
      }
  std::vector<Uint32> plain;
  for (int c = 0; c < 5; ++c) plain.push_back(colourAt({0, c}));
  // Compares each of the ten pairs once, by exact pixel value.
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) EXPECT_NE(plain[i], plain[j]) << i << " " << j;
  map.ReleaseAllBubbles();
  map.ReleaseAllChains();
}

}  // namespace

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UISystem.h"
#include "TestPaths.h"
#include "support/TempDir.h"

namespace {

// The sample screen drawn headless: the PLAY button is green where the template puts it,
// the header is dark blue, and every widget drew.
TEST(GalleryRender, TheSampleScreenDrawsAsAuthored) {
  eng::AppOptions options;
  options.render = true;
  eng::App app(options);
  eng::AssetPaths::AddRootBack(BUBBLES_SOURCE_DIR "/assets");
  eng::Templates::Instantiate("Prefab/Sample/WidgetGallery");
  app.StepFrames(2);
  EXPECT_GT(eng::UISystem::Get().lastGraphicCount(), 80);
  test::TempDir temp;
  auto path = (temp.path() / "gallery.png").string();
  ASSERT_TRUE(app.renderer()->SaveScreenshot(path));
  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  auto pixel = [&](int x, int y) {
    auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  SDL_Color play = pixel(200, 1200);  // inside PLAY, left of its label, below the highlight
  EXPECT_GT(play.g, play.r + 60);
  EXPECT_GT(play.g, play.b + 60);
  SDL_Color header = pixel(400, 10);
  EXPECT_GT(header.b, header.r + 60);
  EXPECT_LT(header.r, 80);
  SDL_FreeSurface(s);
  std::remove(path.c_str());
  eng::Templates::ClearCache();
}

}  // namespace

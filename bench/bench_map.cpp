// Headless 720 x 1280 frames of the level map while the player flings it up and down the
// chapter: every frame scrolls, so the node window, the tile window and the cloud and fog
// bands all move. Prints its ratio to a plain per-pixel blend of one frame's pixels.
// Goal: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PlainFrame.h"
#include "RatioTimer.h"
#include "ScratchFrames.h"
#include "engine/core/App.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptDriver.h"
#include "engine/templates/Templates.h"
#include "framework/ui/UIManager.h"
#include "screens/map/LevelView.h"

namespace {

void BM_MapWhileFlinging(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto data = std::filesystem::temp_directory_path() / "bubbles-bench-map";
  std::filesystem::remove_all(data);
  auto& launch = eng::LaunchOptions::current();
  launch.headless = true;
  launch.dataDir = data.string();
  launch.shotsDir = data.string();
  launch.assemblyMode = 0;
  eng::AppOptions options;
  options.render = true;
  eng::App app(options);
  eng::Log::SetEnabled(false);
  eng::Templates::InstallSceneBuilder();
  eng::SceneManager::LoadScene("Scene/Main");
  eng::ScriptDriver driver;
  if (!driver.LoadFile(std::string(BUBBLES_SOURCE_DIR) + "/bench/data/map-open.script")) {
    state.SkipWithError("the map script does not read");
    return;
  }
  driver.Attach(app, launch.shotsDir);
  for (int i = 0; i < 3600 && !app.quitRequested(); ++i) app.Step();
  auto* view = Game::Framework::UIManager::instance()->GetView<Game::LevelView>("LevelView");
  if (driver.failed() || !view || !view->scrollMap()) {
    state.SkipWithError("the map never showed");
    eng::Log::SetEnabled(true);
    return;
  }
  eng::ScrollRect* scroll = view->scrollMap()->scrollRect();
  float direction = -1;  // content down: the view climbs the chapter
  PlainFrame plain(app.renderer()->width(), app.renderer()->height());
  RatioTimer ratio;
  int64_t tilesCrossed = 0;
  int lastTile = view->scrollMap()->currentBgIndex();
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh fling whenever the last one has slowed down, turning at either end.
    if (std::abs(scroll->velocity().y) < 500) {
      float y = view->scrollMap()->content()->localPosition().y;
      float low = view->scrollMap()->viewHeight() - view->scrollMap()->layout().height();
      if (y < low + 400) direction = 1;
      if (y > -400) direction = -1;
      scroll->SetVelocity({0, direction * 9000});
    }
    state.ResumeTiming();
    ratio.Subject([&] { app.Step(); });
    state.PauseTiming();
    ratio.Reference([&] { plain.Blend(); });
    int tile = view->scrollMap()->currentBgIndex();
    tilesCrossed += std::abs(tile - lastTile);
    lastTile = tile;
    state.ResumeTiming();
  }
  ratio.Report(state, 1e3, "ms");
  state.counters["tiles_crossed"] = static_cast<double>(tilesCrossed);
  state.counters["draw_calls"] = app.renderer()->drawCalls();
  ReportScratchFrames(state, app);
  eng::Log::SetEnabled(true);
}
BENCHMARK(BM_MapWhileFlinging)->Unit(benchmark::kMillisecond);

}  // namespace

// Headless 720 x 1280 frames of the screens that stand today, started as the game starts
// (scene Main, the start module, the view manager): the login screen, four masked dialogs
// stacked over it with the dimming mask, level 1 while the player aims, and the hall. Each
// prints its ratio to a plain per-pixel blend of one frame's worth of pixels, timed
// alternately in the same run.
// Goals: every screen under 4 ms and under 4 x the plain blend; the stacked dialogs under 6 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

namespace {

using Game::Framework::UIManager;

// The game started headless up to its login screen.
struct StartedGame {
  StartedGame() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto data = std::filesystem::temp_directory_path() / "bubbles-bench-screens";
    std::filesystem::remove_all(data);
    auto& launch = eng::LaunchOptions::current();
    launch.headless = true;
    launch.dataDir = data.string();
    launch.shotsDir = data.string();
    launch.assemblyMode = 0;  // compiled: the game library this program links
    eng::AppOptions options;
    options.render = true;
    app = std::make_unique<eng::App>(options);
    eng::Log::SetEnabled(false);
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Main");
    for (int i = 0; i < 600 && !Shown("LoginView"); ++i) app->Step();
    app->StepFrames(30);  // the view's opening tweens are over
  }
  ~StartedGame() { eng::Log::SetEnabled(true); }
  static bool Shown(const char* view) {
    if (!UIManager::HasInstance()) return false;
    UIManager* ui = UIManager::instance();
    return ui && ui->IsViewActive(view);
  }
  std::unique_ptr<eng::App> app;
};

void TimeFrames(benchmark::State& state, StartedGame& game) {
  PlainFrame plain(game.app->renderer()->width(), game.app->renderer()->height());
  RatioTimer ratio;
  for (auto _ : state) {
    ratio.Subject([&] { game.app->Step(); });
    state.PauseTiming();
    ratio.Reference([&] { plain.Blend(); });
    state.ResumeTiming();
  }
  ratio.Report(state, 1e3, "ms");
  state.counters["draw_calls"] = game.app->renderer()->drawCalls();
  ReportScratchFrames(state, *game.app);
}

void BM_LoginFrame(benchmark::State& state) {
  StartedGame game;
  if (!StartedGame::Shown("LoginView")) {
    state.SkipWithError("the login screen never showed");
    return;
  }
  TimeFrames(state, game);
}
BENCHMARK(BM_LoginFrame)->Unit(benchmark::kMillisecond);

void BM_FourDialogsWithTheMask(benchmark::State& state) {
  StartedGame game;
  const char* dialogs[] = {"MailView", "SettingView", "NoticeView", "AchievementView"};
  for (const char* d : dialogs) UIManager::instance()->Show(d);
  game.app->StepFrames(60);
  for (const char* d : dialogs)
    if (!StartedGame::Shown(d)) {
      state.SkipWithError((std::string(d) + " never showed").c_str());
      return;
    }
  TimeFrames(state, game);
}
BENCHMARK(BM_FourDialogsWithTheMask)->Unit(benchmark::kMillisecond);

// Plays a script of bench/data up to its end, which ends the run of steps; the driver stays
// attached for the timed frames.
bool PlayScript(StartedGame& game, eng::ScriptDriver& driver, const char* file) {
  if (!driver.LoadFile(std::string(BUBBLES_SOURCE_DIR) + "/bench/data/" + file)) return false;
  driver.Attach(*game.app, eng::LaunchOptions::current().shotsDir);
  for (int i = 0; i < 3600 && !game.app->quitRequested(); ++i) game.app->Step();
  return !driver.failed() && game.app->quitRequested();
}

void BM_LevelWhileAiming(benchmark::State& state) {
  StartedGame game;
  eng::ScriptDriver driver;
  if (!PlayScript(game, driver, "level-aim.script")) {
    state.SkipWithError("the level never showed its aim");
    return;
  }
  TimeFrames(state, game);
}
BENCHMARK(BM_LevelWhileAiming)->Unit(benchmark::kMillisecond);

// The hall menu with the hall page (module Hall), after the login.
void BM_HallFrame(benchmark::State& state) {
  StartedGame game;
  eng::ScriptDriver driver;
  if (!PlayScript(game, driver, "hall.script")) {
    state.SkipWithError("the hall never showed");
    return;
  }
  TimeFrames(state, game);
}
BENCHMARK(BM_HallFrame)->Unit(benchmark::kMillisecond);

}  // namespace

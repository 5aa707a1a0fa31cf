// A headless frame of the in-level screen with a full board while the player aims: scene
// Game with 20 full rows, the in-level views over it, the pointer held and swept, so each
// frame recomputes the aim path and draws the board, the dotted line and the head-up panel
// into the software surface, with its ratio to a plain per-pixel blend of a frame timed
// alternately in the same run. Target: under 4 ms a frame and under 4 x the plain blend.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "PlainFrame.h"
#include "RatioTimer.h"
#include "ScratchFrames.h"
#include "data/player/GameData.h"
#include "data/system/GuideSystem.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseObject.h"
#include "framework/core/Engine.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"

namespace {

eng::GameObject* StretchNode(const char* name, eng::Transform* parent) {
  auto* go = eng::GameObject::CreateWith<eng::RectTransform>(name, parent);
  auto& rt = static_cast<eng::RectTransform&>(go->transform());
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  return go;
}

void BM_InLevelFrameWhileAimingOnAFullBoard(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string prefs =
      (std::filesystem::temp_directory_path() / ("bubbles_bench_level_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(prefs);
  eng::PlayerPrefs::Open(prefs);
  {
    eng::AppOptions options;
    options.render = true;
    // At the design resolution, as the screens are laid out and looked at.
    options.width = 750;
    options.height = 1334;
    eng::App app(options);
    eng::Log::SetEnabled(false);
    eng::GameObject* engineObject = eng::GameObject::Create("Engine");
    Game::Framework::AddIdleEngine(engineObject);
    auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("Canvas", &engineObject->transform());
    canvas->AddComponent<eng::Canvas>();
    StretchNode("Mask", &StretchNode("ViewRoot", &canvas->transform())->transform())->SetActive(false);
    StretchNode("ViewRootMenu", &StretchNode("Panel", &canvas->transform())->transform());
    eng::GameObject::Create("MainCamera", &engineObject->transform())->AddComponent<eng::Camera>();
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Game", eng::LoadSceneMode::Additive);
    app.Step();
    auto* ui = Game::Framework::UIManager::instance();
    ui->LoadViewsAsync({"GameView", "PassConditionView", "QuitConfirmView", "CancelPropsView", "LoseView", "WinView",
                        "WinEffectView", "BuyToContinueView"});
    for (int i = 0; i < 5000 && !ui->FindView("BuyToContinueView"); ++i) {
      app.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ui->Show("GameView");

    // A player at level 30 has seen the in-level screen's first-time guides.
    for (auto id : {Game::Enum::GuideId::GameTopMenu, Game::Enum::GuideId::GameBottomMenu, Game::Enum::GuideId::Restart,
                    Game::Enum::GuideId::SkillBubbleBtn})
      Game::GuideSystem::instance()->SetGuided(id);
    auto* data = Game::GameData::instance();
    data->level = 30;
    auto level = std::make_unique<Game::GameSystem>();
    bool loaded = false;
    Game::Framework::BaseObject::StartCoroutine([](Game::GameSystem* s, bool* done) -> eng::Routine {
      co_await s->Load();
      *done = true;
    }(level.get(), &loaded));
    for (int i = 0; i < 600 && !loaded; ++i) app.Step();
    data->levelData.bubbleInfos.assign(20, std::vector<int>(12, 0));
    data->levelData.chainInfos.assign(20, std::vector<int>(12, 0));
    for (int r = 0; r < 20; ++r)
      for (int c = 0; c < 12; ++c) data->levelData.bubbleInfos[r][c] = 1 + (r * 7 + c * 3) % 5;
    data->levelData.fireBubbleCount = 40;
    level->Activate();
    level->RestartGame();
    for (int i = 0; i < 1200 && !level->isControllable(); ++i) app.Step();
    if (!level->isControllable()) {
      state.SkipWithError("the level never unlocked");
      return;
    }
    eng::Vector3 from = eng::Camera::main()->WorldToScreenPoint({-2.5f, 0.5f, 0});
    eng::Vector3 to = eng::Camera::main()->WorldToScreenPoint({2.5f, 0.5f, 0});
    // The platform feeds the pointer in the frame's input phase: pressed once, then swept.
    int frame = 0;
    int hook = app.AddHook(
        eng::Phase::Input,
        [&] {
          float t = static_cast<float>(frame % 120) / 119.0f;
          eng::Vector2 at{from.x + (to.x - from.x) * t, from.y};
          eng::Input::PointerMove(at);
          if (frame++ == 0) eng::Input::PointerDown(at);
        },
        -1000);
    app.Step();
    PlainFrame plain(app.renderer()->width(), app.renderer()->height());
    RatioTimer ratio;
    for (auto _ : state) {
      ratio.Subject([&] { app.Step(); });
      state.PauseTiming();
      ratio.Reference([&] { plain.Blend(); });
      state.ResumeTiming();
    }
    ratio.Report(state, 1e3, "ms");
    ReportScratchFrames(state, app);
    app.RemoveHook(hook);
    state.counters["bubbles"] = static_cast<double>(level->bubbleMap()->GetLeftBubbleCount());
    state.counters["aiming"] = level->isDragging() ? 1 : 0;
    level->Deactivate();
    level->UnLoad();
    level.reset();
  }
  eng::PlayerPrefs::Close();
  std::filesystem::remove_all(prefs);
}

}  // namespace

BENCHMARK(BM_InLevelFrameWhileAimingOnAFullBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Figures of level play: a whole shot's resolution (the calculation, before anything moves)
// into the one hole of a full board, with 2, 3 and 5 colours, one colour (the largest group a
// level can make) and a board that hangs by one column (a full-board drop), each with its
// ratio to the plain flood, pop and drop of the same board; the wave players with 1,200
// events in one frame, the effect pools made ahead when a level loads, and a frame of 300
// falling bubbles on the physics world with their sprites (goal: under 4 ms headless).
// Goals: the worst shot under 40 us and within 3 x its plain reference.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "../tests/support/PlainBoard.h"
#include "RatioTimer.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "play/LevelEffectController.h"
#include "play/LevelScope.h"
#include "play/NormalBubbleEmitHandler.h"

using namespace Game;

namespace {

// Shots into the one hole, (99, 5), of a board whose hundred rows are otherwise full.
enum class ShotBoard { Random, OneColour, HangingByOneColumn };

struct ShotCase {
  plain_board::Grid grid;
  int shotColour = 1;
};

constexpr Vector2Int kHole{BubbleMap::RowCount - 1, 5};

ShotCase MakeBoard(ShotBoard kind, int colours, unsigned seed) {
  std::mt19937 rng(seed);
  ShotCase out;
  out.grid.assign(BubbleMap::RowCount, std::vector<int>(BubbleMap::ColCount, 0));
  for (int r = 0; r < BubbleMap::RowCount; ++r) {
    for (int c = 0; c < BubbleMap::ColCount; ++c) {
      if (!BubbleMap::IsOnBoard(r, c)) continue;
      int colour = 1 + static_cast<int>(rng() % static_cast<unsigned>(colours));
      if (kind == ShotBoard::OneColour) colour = 1;
      // The whole board hangs from row 0 and column 5 of colour 1, which the shot pops.
      if (kind == ShotBoard::HangingByOneColumn) colour = (r == 0 || c == 5) ? 1 : 2 + static_cast<int>(rng() % 4);
      out.grid[r][c] = colour;
    }
  }
  out.grid[kHole.x][kHole.y] = 0;
  out.shotColour = kind == ShotBoard::Random ? out.grid[kHole.x - 1][kHole.y] : 1;
  return out;
}

// The plain reference of the same shot: flood from the landed cell, pop, search the floating.
size_t PlainShot(const ShotCase& board) {
  plain_board::Grid grid = board.grid;
  grid[kHole.x][kHole.y] = board.shotColour;
  std::set<plain_board::Cell> group = plain_board::Group(grid, {kHole.x, kHole.y});
  size_t removed = 0;
  if (group.size() >= 3) {
    for (auto [r, c] : group) grid[r][c] = 0;
    removed = group.size();
  }
  return removed + plain_board::Floating(grid).size();
}

void BM_ShotIntoAHoleOfAFullBoard(benchmark::State& state, ShotBoard kind) {
  const int colours = static_cast<int>(state.range(0));
  eng::App app;
  eng::Log::SetEnabled(false);
  eng::GameObject* scopeObject = eng::GameObject::Create("LevelScope");
  auto* scope = scopeObject->AddComponent<LevelScope>();
  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  eng::GameObject* emit = eng::GameObject::Create("EmitPoint", &container->transform());
  BubbleFactory factory;
  factory.SetBubbleContainer(&container->transform());
  factory.InitFactoryBubblesNow();
  BubbleMap map(&container->transform(), 7.5f);
  map.bubbleFactory = &factory;
  emit->transform().SetLocalPosition({0, map.GetBoundPositionY(kHole.x) - 2, 0});
  ShotContext context;
  context.scope = scope;
  NormalBubbleEmitHandler handler(context);
  RatioTimer ratio;
  unsigned seed = 1;
  size_t removed = 0, plainRemoved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ShotCase board = MakeBoard(kind, colours, seed++);
    map.ReleaseAllBubbles();
    for (int r = 0; r < BubbleMap::RowCount; ++r)
      for (int c = 0; c < BubbleMap::ColCount; ++c)
        if (board.grid[r][c]) map.PlaceBubble(factory.GenerateBubble(board.grid[r][c]), {r, c});
    map.m_currentMaxRow = BubbleMap::RowCount - 1;
    map.levelData.passType = 1;
    map.OnCalculateFinalPoint(map.GetBubblePosition(kHole.x, kHole.y));
    if (!(map.m_finalPoint == kHole)) {
      state.SkipWithError("the shot does not land in the hole");
      break;
    }
    BubblePtr shot = factory.GenerateBubble(board.shotColour);
    const int before = map.GetLeftBubbleCount();
    state.ResumeTiming();
    ratio.Subject([&] { handler.Handle(map, shot, nullptr, nullptr); });
    state.PauseTiming();
    removed += static_cast<size_t>(before + 1 - map.GetLeftBubbleCount());
    scope->Stop();
    ratio.Reference([&] { plainRemoved += PlainShot(board); });
    state.ResumeTiming();
  }
  ratio.Report(state);
  state.counters["removed/shot"] = benchmark::Counter(static_cast<double>(removed), benchmark::Counter::kAvgIterations);
  state.counters["plain_removed/shot"] =
      benchmark::Counter(static_cast<double>(plainRemoved), benchmark::Counter::kAvgIterations);
  map.ReleaseAllBubbles();
  eng::Log::SetEnabled(true);
}
BENCHMARK_CAPTURE(BM_ShotIntoAHoleOfAFullBoard, colours, ShotBoard::Random)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShotIntoAHoleOfAFullBoard, largest_group, ShotBoard::OneColour)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShotIntoAHoleOfAFullBoard, full_board_drop, ShotBoard::HangingByOneColumn)
    ->Arg(5)
    ->Unit(benchmark::kMicrosecond);

void BM_WavePlayersWith1200Events(benchmark::State& state) {
  eng::App app;
  eng::GameObject* scopeObject = eng::GameObject::Create("LevelScope");
  auto* scope = scopeObject->AddComponent<LevelScope>();
  ShotContext context;
  context.scope = scope;
  NormalBubbleEmitHandler handler(context);
  int played = 0;
  std::vector<BubbleEventPtr> events;
  for (int i = 0; i < 1200; ++i) {
    auto e = MakeBubbleEvent();
    e->action = [&played] { ++played; };
    events.push_back(e);
  }
  for (auto _ : state) {
    scope->Run(handler.PlayBubbleEvents(events, nullptr, true));
    scope->Run(handler.PlayWaitBubbleEvents(events, nullptr, true));
    state.PauseTiming();
    scope->Stop();
    state.ResumeTiming();
  }
  state.counters["frame budget us"] = 1e6 / 60;
  benchmark::DoNotOptimize(played);
}
BENCHMARK(BM_WavePlayersWith1200Events)->Unit(benchmark::kMicrosecond);

void BM_EffectPrewarmAtLevelLoad(benchmark::State& state) {
  eng::App app;
  int made = 0;
  for (auto _ : state) {
    eng::GameObject* root = eng::GameObject::Create("EffectContainer");
    auto effects = std::make_unique<LevelEffectController>(&root->transform());
    state.PauseTiming();
    made = 0;
    for (auto& [id, h] : effects->m_effectHandlers) made += h->MadeCount();
    effects.reset();
    eng::DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["objects"] = made;
}
BENCHMARK(BM_EffectPrewarmAtLevelLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One frame of a big drop: 300 bubbles from their templates falling on the physics world
// of scene "Game" (walls and ground), drawn with the level background by the software
// renderer at the default window size. The bubbles are lifted back every 60 frames, so
// every measured frame has all of them in the air or landing.
void BM_FrameWith300FallingBubbles(benchmark::State& state) {
  eng::AppOptions options;
  // Arg 0: physics and frame only, 1: with the software renderer, 2: rendered without the
  // level background (the bubbles' own share).
  options.render = state.range(0) != 0;
  options.headless = true;
  options.width = 720;
  options.height = 1280;
  eng::App app(options);
  eng::Log::SetEnabled(false);
  eng::Templates::InstallSceneBuilder();
  eng::SceneManager::LoadScene("Scene/Game", eng::LoadSceneMode::Additive);
  app.Step();
  eng::GameObject* root = eng::GameObject::Find("GameRoot");
  if (state.range(0) == 2) root->transform().Find("Bg")->gameObject().SetActive(false);
  eng::GameObject::Create("MainCamera")->AddComponent<eng::Camera>()->orthographicSize = 6.67f;
  eng::Transform* drop = root->transform().Find("Content/DropContainer");
  BubbleFactory factory;
  factory.SetBubbleContainer(root->transform().Find("Content/BubbleContainer"));
  factory.InitFactoryBubblesNow();
  std::mt19937 rng(5);
  std::vector<BubblePtr> bubbles;
  for (int i = 0; i < 300; ++i) {
    BubblePtr b = factory.MakeBoundBubble(1 + static_cast<int>(rng() % 5));
    b->transform()->SetParent(drop, false);
    b->m_rigidbody2D->SetSimulated(true);
    bubbles.push_back(b);
  }
  auto lift = [&] {
    for (int i = 0; i < 300; ++i) {
      eng::Transform* t = bubbles[i]->transform();
      t->SetPosition({-3.1f + (i % 10) * 0.68f, 0.5f + (i / 10) * 0.68f, 0});
      bubbles[i]->m_rigidbody2D->SetVelocity({static_cast<float>(static_cast<int>(rng() % 9) - 4), 0});
    }
  };
  lift();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      state.PauseTiming();
      lift();
      state.ResumeTiming();
    }
    app.Step();
  }
  state.counters["bodies"] = static_cast<double>(eng::Physics2DWorld::Get().bodyCount());
  factory.ReleaseFactoryBubbles();
  eng::Log::SetEnabled(true);
}
BENCHMARK(BM_FrameWith300FallingBubbles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

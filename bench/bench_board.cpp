// Figures of the board's hot paths: group and floating search on a full board, the
// longest aim path, reading a full layout, building a full board with its nodes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "board/BlueBubble.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "board/GreenBubble.h"
#include "board/LevelConfigData.h"
#include "board/PurpleBubble.h"
#include "board/RedBubble.h"
#include "board/YellowBubble.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace Game;

namespace {

// Times the board's searches, aim path, layout reader and node building on boards made in code.
// The helper here turns a colour number into a bubble, with anything outside 1 to 4 falling to
// yellow, and the fill helper calls it for each cell that is on the board. The search benchmarks
// use a map with a null container, while the aim and build ones start an App before creating their
// game objects. Setup stays ahead of each timed loop, and counters report the size of the work
// beside its time.
BubblePtr MakePlain(int color) {
  switch (color) {
    case 1: return std::make_shared<BlueBubble>();
    case 2: return std::make_shared<PurpleBubble>();
    case 3: return std::make_shared<RedBubble>();
    case 4: return std::make_shared<GreenBubble>();
    default: return std::make_shared<YellowBubble>();
  }
}

// 100 rows of 12 and 11 cells: 1,150 bubbles.
void FillFull(BubbleMap& map, int colours) {
  // The fixed seed gives the same board on every run, so timings can be compared. With colours =
  // 2, rng() % 2 + 1 yields just 1 and 2, blue and purple.
  std::mt19937 rng(11);
  for (int r = 0; r < BubbleMap::RowCount; ++r)
    for (int c = 0; c < BubbleMap::ColCount; ++c)
      if (BubbleMap::IsOnBoard(r, c)) map.PlaceBubble(MakePlain(1 + static_cast<int>(rng() % colours)), {r, c});
  // Rows count from 0, so the last of the 100 rows is 99.
  map.m_currentMaxRow = BubbleMap::RowCount - 1;
}

void BM_GroupsAndFloatingOnAFullBoard(benchmark::State& state) {
  BubbleMap map(nullptr, 7.5f);
  FillFull(map, 2);  // two colours: large groups
  int count = 0;
  std::vector<Vector2Int> points;
  for (auto _ : state) {
    // Row 99 is odd and has 11 cells, 0 to 10, so column 5 starts the search in the middle of the
    // last row.
    auto rings = map.GetEqualBubblePointsWithLength({99, 5}, count, points);
    auto floating = map.CalculateSuspendBubbles();
    benchmark::DoNotOptimize(rings);
    benchmark::DoNotOptimize(floating);
  }
  state.counters["group"] = count;
}
BENCHMARK(BM_GroupsAndFloatingOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_AimPathOfTwentySegments(benchmark::State& state) {
  eng::App app;
  eng::Log::SetEnabled(false);
  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  eng::GameObject* emit = eng::GameObject::Create("EmitPoint", &container->transform());
  BubbleMap map(&container->transform(), 7.5f);
  // The top row full and the lowest row still counted at 99: every wall crossing searches.
  for (int c = 0; c < 12; ++c) map.PlaceBubble(MakePlain(1 + c % 5), {0, c});
  map.m_currentMaxRow = 99;
  // The shot starts one unit below row 99, which leaves the whole height of the board for the
  // path.
  emit->transform().SetLocalPosition({0, map.GetBoundPositionY(99) - 1, 0});
  eng::Vector3 E = map.GetEmitPosition();
  // Find the slope whose path just fits in 20 segments.
  float dx = 0;
  // The aim target is x to the right and 1 up, so a falling x turns a flat shot into a steeper
  // one. The first match is the flattest slope with exactly 20 segments; if none matched, dx would
  // stay 0 and the shot would go straight up.
  for (float x = 5.0f; x > 0.05f; x -= 0.002f) {
    map.ClearMovePathPositions();
    map.OnCalculateFinalPoint({E.x + x, E.y + 1, 0});
    if (map.CanHandle() && map.m_touchCount == 20) {
      dx = x;
      break;
    }
  }
  int segments = 0;
  for (auto _ : state) {
    // Cleared before each calculation, as in the slope search, so that a pass does not start with
    // the points of the one before.
    map.ClearMovePathPositions();
    map.OnCalculateFinalPoint({E.x + dx, E.y + 1, 0});
    segments = map.m_touchCount;
  }
  state.counters["segments"] = segments;
  eng::Log::SetEnabled(true);
}
BENCHMARK(BM_AimPathOfTwentySegments)->Unit(benchmark::kMicrosecond);

// The burn query of a shot that bounces between the walls the whole height of a full board.
void BM_PathCollisionQueryOnAFullBoard(benchmark::State& state) {
  BubbleMap map(nullptr, 7.5f);
  FillFull(map, 5);
  std::vector<eng::Vector3> path;
  // 21 points make 20 segments: x swaps between -3.4375 and 3.4375 while y climbs by 3 from -60 to
  // 0.
  for (int i = 0; i <= 20; ++i) path.push_back({(i % 2 ? 3.4375f : -3.4375f), -60.0f + i * 3.0f, 0});
  size_t hits = 0;
  for (auto _ : state) {
    auto list = map.GetTransparentPathColliderPoints(map.GetPathTopRow(path), path);
    hits = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["cells"] = static_cast<double>(hits);
}
BENCHMARK(BM_PathCollisionQueryOnAFullBoard)->Unit(benchmark::kMicrosecond);

std::string FullLayoutText() {
  LevelConfig cfg;
  cfg.level = 1;
  std::mt19937 rng(5);
  for (int r = 0; r < 100; ++r) {
    std::vector<int> b(12, 0), c(12, 0);
    // Odd rows fill 11 cells but keep a vector of 12, so their last entry stays 0.
    for (int i = 0; i < (r % 2 ? 11 : 12); ++i) {
      b[i] = 1 + static_cast<int>(rng() % 5);
      // About one cell in eight gets a chain entry; the rest hold 0.
      c[i] = rng() % 8 == 0 ? 2100 : 0;
    }
    cfg.bubbleInfos.push_back(b);
    cfg.chainInfos.push_back(c);
  }
  return LevelConfigData::LevelDataToXml(cfg);
}

void BM_ReadAFullLayout(benchmark::State& state) {
  const std::string text = FullLayoutText();
  for (auto _ : state) {
    LevelConfig cfg = LevelConfigData::ParseLevelData(text, 1, "bench");
    benchmark::DoNotOptimize(cfg);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAFullLayout)->Unit(benchmark::kMicrosecond);

void BM_BuildAFullBoardWithNodes(benchmark::State& state) {
  eng::App app;
  eng::GameObject* container = eng::GameObject::Create("BubbleContainer");
  BubbleFactory bubbles;
  bubbles.SetBubbleContainer(&container->transform());
  bubbles.InitFactoryBubblesNow();
  ChainFactory chains;
  chains.SetChainContainer(&container->transform());
  chains.InitFactoryChainsNow();
  BubbleMap map(&container->transform(), 7.5f);
  // The map is declared after both factories, so it is destroyed before the objects it points to.
  map.bubbleFactory = &bubbles;
  map.chainFactory = &chains;
  LevelConfig cfg = LevelConfigData::ParseLevelData(FullLayoutText(), 1, "bench");
  for (auto _ : state) {
    map.InitBubbles(cfg, cfg.bubbleInfos);
    map.InitChains(cfg.chainInfos);
    // Releasing is kept off the clock, so the figure covers building alone, and each pass starts
    // again from a released board.
    state.PauseTiming();
    map.ReleaseAllBubbles();
    map.ReleaseAllChains();
    state.ResumeTiming();
  }
  // 50 rows of 12 and 50 of 11 make 1,150; this is a constant and must follow the layout if that
  // changes.
  state.counters["bubbles"] = 1150;
}
BENCHMARK(BM_BuildAFullBoardWithNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

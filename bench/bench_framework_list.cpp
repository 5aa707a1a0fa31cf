// A recycling list of 10,000 items in two columns: the cell count stays at
// (ceil(viewport / (item + spacing)) + 1) x columns, and a fling's per-frame cost is the
// recycling of the cells that crossed the band.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/framework/ui/ListFixture.h"
#include "engine/core/App.h"

using namespace Game::Framework;

static void BM_ListFlingFrame(benchmark::State& state) {
  eng::App app;
  fwtest::ListGeometry g{1000, 120, 10, 2, 0, 0, false};
  fwtest::CountingAdapter adapter;
  adapter.count = 10000;
  UIListView<fwtest::Cell> list;
  eng::GameObject* root = fwtest::MakeScrollList(g);
  list.Init(static_cast<eng::RectTransform*>(&root->transform()));
  list.SetListAdapter(&adapter);
  app.Step();
  const int expected = static_cast<int>((std::ceil(g.viewportHeight / (g.cell + g.spacing)) + 1) * g.columns);
  if (list.spawnCount() != expected || list.content()->transform().childCount() != expected + 1)
    state.SkipWithError("cell count differs from the rule");
  for (auto _ : state) {
    if (list.ScrollView()->velocity().y < 1) list.ScrollView()->SetVelocity({0, 6000});
    app.Step();
    if (list.content()->localPosition().y > 1.2e6f) list.Repaint();
  }
  state.counters["cells"] = static_cast<double>(list.content()->transform().childCount() - 1);
  state.counters["refills/frame"] =
      benchmark::Counter(static_cast<double>(adapter.updates), benchmark::Counter::kAvgIterations);
  eng::DestroyImmediate(root);
}
BENCHMARK(BM_ListFlingFrame);

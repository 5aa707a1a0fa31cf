// Frame costs of the moving parts: 2,000 running tweens and 500 falling bodies in one
// frame (target: under 2 ms together in a release build), and each alone.
#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

// Moves and scales alternate, and the endless Yoyo loops keep all n tweens running however long
// the benchmark lasts. The remainder f spreads the targets and durations of the moves: i = 52
// gives f = 2, so a move to x = 2 in 0.52 s.
void AddTweens(int n) {
  for (int i = 0; i < n; ++i) {
    GameObject* g = GameObject::Create("T");
    Transform& t = g->transform();
    float f = static_cast<float>(i % 50);
    if (i % 2 == 0) DOLocalMove(t, {f, 1, 0}, 0.5f + f * 0.01f)->SetLoops(-1, LoopType::Yoyo);
    else DOScale(t, 1.2f, 0.3f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo);
  }
}

// Falling bubbles: they meet the ground but not each other (own layer), as in the game.
void AddBodies(int n) {
  Physics2DWorld::Get().IgnoreLayerCollision(1, 1);
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -6, 0});
  ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
  for (int i = 0; i < n; ++i) {
    GameObject* b = GameObject::Create("Bubble");
    b->layer = 1;
    // Lays the bodies out in rows of 25, from x = -3.6 to 3.6, each row 0.5 above the last. The
    // integer division picks the row: i = 26 is column 1 of row 1, at (-3.3, 4.5).
    b->transform().SetPosition({static_cast<float>(i % 25) * 0.3f - 3.6f, 4 + static_cast<float>(i / 25) * 0.5f, 0});
    b->AddComponent<Rigidbody2D>()->AddForce({static_cast<float>(i % 7) * 50 - 150, -100});
    // The diameter of 0.76 is wider than the 0.3 between columns, so neighbours overlap from the
    // start. That works only because layer 1 ignores itself; otherwise the solver would be pushing
    // them apart.
    b->AddComponent<CircleCollider2D>()->SetRadius(0.38f);
  }
}

void BM_TweensAndBodiesFrame(benchmark::State& state) {
  App app;
  AddTweens(2000);
  AddBodies(500);
  // Two frames run untimed, so that first-frame work on the new tweens and bodies stays out of the
  // figure.
  app.StepFrames(2);
  for (auto _ : state) app.Step();
  state.counters["tweens"] = Tweens::PlayingCount();
  state.counters["bodies"] = Physics2DWorld::Get().bodyCount();
}
BENCHMARK(BM_TweensAndBodiesFrame)->Unit(benchmark::kMillisecond);

void BM_Tweens2000(benchmark::State& state) {
  App app;
  AddTweens(2000);
  app.Step();
  auto& m = TweenManager::Get();
  // Calls the manager directly with a fixed 1/60 s for both times, which leaves the rest of the
  // frame out of the measurement.
  for (auto _ : state) m.Update(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_Tweens2000)->Unit(benchmark::kMicrosecond);

void BM_FallingBodies500(benchmark::State& state) {
  App app;
  AddBodies(500);
  app.Step();
  auto& w = Physics2DWorld::Get();
  for (auto _ : state) w.Step(1.0f / 60);
}
BENCHMARK(BM_FallingBodies500)->Unit(benchmark::kMicrosecond);

}  // namespace

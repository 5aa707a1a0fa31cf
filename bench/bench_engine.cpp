// Frame costs of the engine core: routines, component updates and a headless frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {

// Measures App::Step under three loads: waiting routines, small component updates, and a drawn
// scene of sprites and text. Each benchmark fills its own App, and the timed loop then does
// nothing but step it. The component here has no behaviour of its own and serves to start routines
// on. The update and drawing benchmarks take one step before timing, which keeps first-frame work
// out of the figure.
class Host : public Component {
  ENG_COMPONENT(Host)
};

class Spinner : public Component {
  ENG_COMPONENT(Spinner)
 public:
  float angle = 0;

 protected:
  void Update() override {
    angle += Time::deltaTime();
    transform().SetLocalEulerAngles({0, 0, angle});
  }
};

// Loops without end, so it never finishes by itself.
Routine Ticker(bool waitLong) {
  for (;;) {
    if (waitLong) co_await WaitForSeconds{1000};
    else co_await NextFrame{};
  }
}

void BM_FrameWith10000Routines(benchmark::State& state) {
  App app;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  // Even numbers take the 1,000-second wait and odd ones resume each frame, giving 5,000 of each
  // kind.
  for (int i = 0; i < 10000; ++i) host->StartCoroutine(Ticker(i % 2 == 0));
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWith10000Routines)->Unit(benchmark::kMicrosecond);

void BM_FrameWith5000Updates(benchmark::State& state) {
  App app;
  for (int i = 0; i < 5000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
  app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWith5000Updates)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame1000SpritesAnd100Texts(benchmark::State& state) {
  AppOptions o;
  o.render = true;
  App app(o);
  auto sprite = Sprite::FromTexture(Texture::Circle(48));
  for (int i = 0; i < 1000; ++i) {
    GameObject* g = GameObject::Create("b");
    // 20 columns by 50 rows: sprite 999 is at column 19, row 49, so x = 3.35 and y = 5.76.
    g->transform().SetLocalPosition({-3.3f + (i % 20) * 0.35f, -6.0f + (i / 20) * 0.24f, 0});
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->color = Color(0.3f + (i % 5) * 0.15f, 0.5f, 0.9f - (i % 5) * 0.15f);
  }
  app.AddHook(
      Phase::Render,
      [&app] {
        Renderer* r = app.renderer();
        for (int i = 0; i < 100; ++i) {
          const auto& line = r->text().RenderLine("Level " + std::to_string(i) + "  score", "", 22);
          // Lines sit 12.5 apart, from y = 10 for the first to 1247.5 for the last.
          float y = 10.0f + i * 12.5f;
          Vector2 c[4] = {
              {20, y}, {20.0f + line.width, y}, {20.0f + line.width, y + line.height}, {20, y + line.height}};
          r->DrawQuad(line.texture.get(), Rect(0, 0, (float)line.width, (float)line.height), c, Color::white());
        }
      },
      100);
  app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_HeadlessFrame1000SpritesAnd100Texts)->Unit(benchmark::kMillisecond);

}  // namespace

// A headless UI frame of 300 nodes (150 sliced images, 150 texts, a third of them Chinese)
// under one canvas: layout, pointer ray cast and drawing into the software surface.
// Target: under 2 ms a frame. BM_UiParts shows where the time goes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiSprites.h"

namespace {

// Builds one fixed screen in an offscreen app and times either a whole frame or a single part of
// it. Both benchmarks take the same path: options, App, BuildScreen, two untimed frames, then the
// loop. The video driver variable is set here because SDL reads it when video starts, so it must
// be in place before the App is constructed.
eng::AppOptions RenderOptions() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::AppOptions options;
  options.render = true;
  return options;
}

void BuildScreen() {
  auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto sprite = eng::UiSprites::Load("Builtin/RoundRect");
  for (int i = 0; i < 150; ++i) {
    auto* cell = eng::GameObject::CreateWith<eng::RectTransform>("Cell" + std::to_string(i), &canvas->transform());
    auto* rt = dynamic_cast<eng::RectTransform*>(&cell->transform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta({70, 40});
    // Ten columns and fifteen rows, counted from the parent's top left corner, so y falls with
    // each row. Cell 23 is column 3 of row 2: x = 45 + 3 * 74 = 267 and y = -30 - 2 * 86 = -202.
    rt->SetAnchoredPosition({45.0f + (i % 10) * 74.0f, -30.0f - (i / 10) * 86.0f});
    auto* img = cell->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    img->SetType(eng::Image::Type::Sliced);
    auto* label = eng::GameObject::CreateWith<eng::RectTransform>("Label", &cell->transform());
    auto* lrt = dynamic_cast<eng::RectTransform*>(&label->transform());
    // Anchors on opposite corners with a zero size delta stretch the label over its whole cell, 70
    // by 40.
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<eng::Text>();
    // The number makes all 150 strings different, so no two labels can share one rendered text.
    text->SetText(i % 3 == 0 ? "关卡 " + std::to_string(i) : "Lv " + std::to_string(i));
    text->SetFontSize(18);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
  }
}

}  // namespace

static void BM_UiFrame300Nodes(benchmark::State& state) {
  eng::App app(RenderOptions());
  BuildScreen();
  // These frames keep first-time work, such as the initial layout, out of the measured loop.
  app.StepFrames(2);
  for (auto _ : state) {
    eng::Input::PointerMove({360, 640});
    app.Step();
  }
}
BENCHMARK(BM_UiFrame300Nodes)->Unit(benchmark::kMillisecond);

// 0 layout, 1 ray cast, 2 drawing, 3 an empty frame of the renderer.
static void BM_UiParts(benchmark::State& state) {
  eng::App app(RenderOptions());
  BuildScreen();
  app.StepFrames(2);
  auto& ui = eng::UISystem::Get();
  eng::Renderer& r = *app.renderer();
  for (auto _ : state) {
    // Each run times one part alone. Run 3 is the baseline for run 2: the difference between them
    // is the cost of ui.Draw itself.
    switch (state.range(0)) {
      case 0: ui.UpdateLayout(); break;
      case 1: benchmark::DoNotOptimize(ui.RaycastAll({360, 640})); break;
      case 2:
        r.BeginFrame();
        ui.Draw(r);
        r.EndFrame();
        break;
      default:
        r.BeginFrame();
        r.EndFrame();
        break;
    }
  }
}
BENCHMARK(BM_UiParts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

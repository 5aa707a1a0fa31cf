// ui-preview: renders a template headless to a PNG so a person can look at a screen.
//   ui-preview ADDRESS OUT.png [--size WxH] [--outlines] [--frames N] [--assets DIR]
// A template without a canvas of its own is placed, stretched, under a preview canvas.
// With --outlines every node's rectangle is drawn with its name.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Walks the tree depth first, drawing a node before its children so that child outlines land on
// top. An inactive node ends the walk for its whole subtree, while a node without a RectTransform
// draws nothing itself but still has its children visited.
void DrawOutlines(eng::Renderer& r, eng::GameObject& g, int depth) {
  if (!g.activeInHierarchy()) return;
  if (auto* rt = dynamic_cast<eng::RectTransform*>(&g.transform())) {
    eng::Rect w = rt->WorldRect();
    static const eng::Color kColors[] = {
        {1, 0.2f, 0.2f, 0.9f}, {0.2f, 0.9f, 0.2f, 0.9f}, {0.3f, 0.5f, 1, 0.9f}, {1, 0.8f, 0.1f, 0.9f}};
    // Colours repeat every four levels, so depth 5 takes entry 1 again; a parent and its direct
    // child still never share one.
    eng::Color c = kColors[depth % 4];
    r.FillRect({w.x, w.y, w.width, 1}, c);
    // The far edges are pulled in by 1 to keep the strip inside the rectangle: with y 0 and height
    // 100 it covers 99 to 100.
    r.FillRect({w.x, w.yMax() - 1, w.width, 1}, c);
    r.FillRect({w.x, w.y, 1, w.height}, c);
    r.FillRect({w.xMax() - 1, w.y, 1, w.height}, c);
    const auto& line = r.text().RenderLine(g.name(), "", 11);
    if (line.texture) {
      // The label sits 2 units in from the x and yMax edges. With yMax 100 and a line height of 14
      // it spans y 84 to 98.
      eng::Vector2 corners[4] = {{w.x + 2, w.yMax() - 2 - line.height},
                                 {w.x + 2 + line.width, w.yMax() - 2 - line.height},
                                 {w.x + 2 + line.width, w.yMax() - 2},
                                 {w.x + 2, w.yMax() - 2}};
      r.DrawQuad(line.texture.get(), {0, 0, static_cast<float>(line.width), static_cast<float>(line.height)}, corners,
                 c);
    }
  }
  for (auto& ch : g.children()) DrawOutlines(r, *ch, depth + 1);
}

int Usage() {
  std::fputs("usage: ui-preview ADDRESS OUT.png [--size WxH] [--outlines] [--frames N] [--assets DIR]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string address = argv[1], out = argv[2];
  int width = 720, height = 1280, frames = 3;
  bool outlines = false;
  // An option that needs a value but comes last fails its i + 1 test and falls through to Usage. A
  // frame count that is not a number reads as 0 and is raised to 1.
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--outlines") outlines = true;
    else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return Usage();
    } else if (a == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
    else if (a == "--assets" && i + 1 < argc) eng::AssetPaths::AddRootFront(argv[++i]);
    else return Usage();
  }
  // Set before the App is built, since SDL reads these when its subsystems start; the final 1
  // overrides values already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::AppOptions options;
  options.headless = true;
  options.render = true;
  options.width = width;
  options.height = height;
  eng::App app(options);
  eng::GameObject* root = nullptr;
  try {
    auto doc = eng::Templates::Load(address);
    if (!doc->roots.empty() && doc->roots[0].Component("Canvas")) {
      root = eng::Templates::Instantiate(*doc);
    } else {
      eng::GameObject* canvas = eng::GameObject::CreateWith<eng::RectTransform>("PreviewCanvas");
      canvas->AddComponent<eng::Canvas>();
      root = eng::Templates::Instantiate(*doc, &canvas->transform());
      // A template root stored inactive would otherwise leave the picture empty.
      root->SetActive(true);
      // The outline walk starts from root, so it now includes the preview canvas at depth 0.
      root = canvas;
    }
  } catch (const eng::TemplateError& e) {
    std::fprintf(stderr, "ui-preview: %s\n", e.what());
    return 1;
  }
  if (outlines) {
    // The hook runs later, during StepFrames, so it holds a handle it can test each time instead
    // of a raw pointer to an object that may be gone.
    eng::Handle<eng::GameObject> h(root);
    app.AddHook(
        eng::Phase::Render,
        [&app, h] {
          if (h && app.renderer()) DrawOutlines(*app.renderer(), *h.get(), 0);
        },
        200);
  }
  app.StepFrames(frames);
  if (!app.renderer() || !app.renderer()->SaveScreenshot(out)) {
    std::fprintf(stderr, "ui-preview: could not write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s\n", out.c_str());
  return 0;
}

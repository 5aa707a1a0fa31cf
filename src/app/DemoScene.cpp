/*
 * Fills the current scene with a camera and twelve bobbing bubbles, and adds a render hook that
 * draws the title each frame. It needs a current App, since the hook is added to it and looks up
 * the renderer there whenever it runs.
 */
#include "app/DemoScene.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace app {

namespace {

// Bobs its bubble gently so the demo visibly runs at frame rate.
class Bob : public eng::Component {
  ENG_COMPONENT(Bob)
 public:
  float phase = 0;
  eng::Vector3 home;

 protected:
  // Each Update sets home plus an offset instead of adding to the current position, so the bubble
  // cannot drift.
  void Start() override { home = transform().localPosition(); }
  void Update() override {
    // The factor 2 gives one full swing in about 3.14 seconds; phase shifts each bubble within it.
    float t = eng::Time::time() * 2.0f + phase;
    transform().SetLocalPosition(home + eng::Vector3(0, 0.15f * std::sin(t), 0));
  }
};

}  // namespace

void BuildDemoScene() {
  using namespace eng;
  GameObject* cam = GameObject::Create("MainCamera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = Color::FromRGBA8(48, 70, 120);

  // All twelve bubbles share this one sprite and differ by the colour on their renderer.
  auto circle = Sprite::FromTexture(Texture::Circle(96), "bubble");
  const Color colours[5] = {Color::FromRGBA8(50, 130, 240), Color::FromRGBA8(160, 80, 220), Color::FromRGBA8(235, 60, 70),
                            Color::FromRGBA8(70, 200, 90), Color::FromRGBA8(250, 210, 50)};
  for (int i = 0; i < 12; ++i) {
    GameObject* b = GameObject::Create("Bubble" + std::to_string(i));
    float x = -3.0f + static_cast<float>(i % 6) * 1.2f;
    float y = 1.5f - static_cast<float>(i / 6) * 1.1f;
    // The second row is shifted by half the 1.2 spacing: bubble 7 is column 1 of row 1, at x =
    // -1.8 + 0.6 = -1.2 and y = 0.4.
    b->transform().SetLocalPosition({x + (i / 6 ? 0.6f : 0.0f), y, 0});
    auto* sr = b->AddComponent<SpriteRenderer>();
    sr->sprite = circle;
    sr->color = colours[i % 5];
    b->AddComponent<Bob>()->phase = static_cast<float>(i) * 0.7f;
  }
  App::Current().AddHook(Phase::Render, [] {
    Renderer* r = App::Current().renderer();
    const auto& line = r->text().RenderLine("Bubbles  泡泡", "", 56, 0);
    // Without a texture for the line, the title is left out for this frame.
    if (!line.texture) return;
    float x = (r->width() - line.width) * 0.5f, y = r->height() * 0.78f;
    Vector2 c[4] = {{x, y}, {x + line.width, y}, {x + line.width, y + line.height}, {x, y + line.height}};
    r->DrawQuad(line.texture.get(), Rect(0, 0, (float)line.width, (float)line.height), c, Color::white());
  }, 50);
}

}  // namespace app

// Renders a few headless frames of a pop effect and a falling bubble, saves them as PNGs
// under the test's working folder (motion-shots/) and checks that they show the motion.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/motion/TransformTweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Over 0.4 s the scale grows from 0.6 to 1.6 while alpha falls from 1 to 0, so halfway through,
// with linear keys, the ring would be at scale 1.1 and half transparent.
const char* kPopClip = R"(<Animator default="Pop">
  <State name="Pop" length="0.4">
    <Track property="scale"><Key t="0" x="0.6" y="0.6"/><Key t="0.4" x="1.6" y="1.6"/></Track>
    <Track property="alpha"><Key t="0" v="1"/><Key t="0.4" v="0"/></Track>
    <Event t="0.4" parameter="end"/>
  </State>
</Animator>)";

// Screen y counts up from the bottom while surface rows count down from the top, so y is flipped:
// with a height of 640, screen y 0 is row 639. Dividing the pitch by 4 gives pixels per row and
// holds only for 4-byte pixels. There is no bounds check, so the point must lie on the surface.
Uint32 PixelAt(SDL_Surface* s, Vector2 screen) {
  int x = static_cast<int>(screen.x), y = s->h - 1 - static_cast<int>(screen.y);
  return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(MotionStrip, PopEffectAndFallingBubbleFrames) {
  AppOptions options;
  options.render = true;
  options.headless = true;
  options.width = 360;
  options.height = 640;
  App app(options);
  GameObject* cam = GameObject::Create("MainCamera");
  cam->AddComponent<Camera>()->backgroundColor = Color::FromRGBA8(40, 44, 80);

  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -4, 0});
  ground->transform().SetLocalScale({8, 0.5f, 1});
  auto* gs = ground->AddComponent<SpriteRenderer>();
  gs->sprite = Sprite::FromTexture(Texture::White());
  gs->sprite->pixelsPerUnit = 4;
  gs->color = Color::FromRGBA8(110, 180, 120);
  ground->AddComponent<BoxCollider2D>();

  GameObject* bubble = GameObject::Create("Bubble");
  bubble->transform().SetPosition({-1, 3, 0});
  auto* skel = bubble->AddComponent<SkeletonAnimation>();
  skel->SetSkeletonData(SkeletonData::Parse(
      R"(<Skeleton><Animation name="fall" duration="0.6" motion="pulse" amplitude="0.08"/></Skeleton>)"));
  skel->SetAnimation(0, "fall", true);
  skel->color = Color::FromRGBA8(70, 150, 255);
  auto* rb = bubble->AddComponent<Rigidbody2D>();
  bubble->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
  rb->AddForce({120, 0});

  GameObject* pop = GameObject::Create("Pop");
  pop->transform().SetPosition({1.5f, 1, 0});
  GameObject* ring = GameObject::Create("Ring", &pop->transform());
  auto* rs = ring->AddComponent<SpriteRenderer>();
  rs->sprite = Sprite::FromTexture(Texture::Circle(96));
  rs->color = Color::FromRGBA8(255, 90, 120);
  ring->AddComponent<Animator>()->SetController(AnimatorController::Parse(kPopClip));
  auto* sparks = pop->AddComponent<ParticleSystem>();
  // With the continuous rate at zero, all the sparks come from this one burst.
  sparks->burstCount = 24;
  sparks->rateOverTime = 0;
  sparks->startSpeed = 4;
  sparks->startSize = 0.25f;
  sparks->gravityModifier = 0.5f;
  sparks->startColor = Color::FromRGBA8(255, 230, 120);
  sparks->Play();
  // The punch acts on the parent while the clip scales the child ring, so the two scales multiply
  // instead of overwriting each other.
  DOPunchScale(pop->transform(), {0.3f, 0.3f, 0}, 0.4f, 2, 1);

  std::filesystem::path dir = std::filesystem::current_path() / "motion-shots";
  std::filesystem::create_directories(dir);
  // Frame numbers count from 1 and must rise, since the loop below can only step forward.
  const int frames[] = {1, 12, 24, 48, 90};
  std::vector<Vector2> bubbleScreen;
  int frame = 0;
  for (int shot : frames) {
    // Stops one frame short, because the captured step is itself the wanted frame. For shot 12
    // after shot 1 this makes 10 plain steps, then the captured one is the twelfth.
    while (frame < shot - 1) {
      app.Step();
      ++frame;
    }
    // The capture has to be requested before the step that draws the frame.
    app.renderer()->RequestCapture();
    app.Step();
    ++frame;
    auto path = (dir / ("frame" + std::to_string(shot) + ".png")).string();
    ASSERT_TRUE(app.renderer()->SaveScreenshot(path)) << path;
    // The PNG is read back from disk, so the pixel check covers the saved file and not just the
    // renderer's memory.
    auto tex = Texture::Load(path);
    ASSERT_TRUE(tex);
    Vector3 p = Camera::main()->WorldToScreenPoint(bubble->transform().position());
    Uint32 px = PixelAt(tex->surface(), {p.x, p.y});
    // The lowest byte is taken as blue. The bubble's blue is 255, while the background has 80 and
    // the ground, ring and sparks have 120, so a limit of 150 tells the bubble from all of them.
    EXPECT_GT((px & 0xFF), 150u) << "the bubble's blue is drawn where the body is, frame " << shot;
    bubbleScreen.push_back({p.x, p.y});
  }
  // Screen y grows upwards, so falling means a smaller y; the last shot must be over 100 pixels
  // below the first.
  EXPECT_LT(bubbleScreen.back().y, bubbleScreen.front().y - 100);  // it fell
}

}  // namespace

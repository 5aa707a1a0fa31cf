#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/FramePixels.h"
#include "support/PlainBlend.h"
#include "support/TempDir.h"

namespace {

constexpr int W = 96, H = 64;

uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

std::shared_ptr<eng::Texture> MakeTexture(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * (s->pitch / 4) + x] = pixel(x, y);
  return std::make_shared<eng::Texture>(s);
}

// Random colours; a third of the pixels fully transparent, a third opaque, the rest between.
std::shared_ptr<eng::Texture> NoiseTexture(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  return MakeTexture(w, h, [&](int, int) {
    uint32_t rgb = rng() & 0xFFFFFFu;
    uint32_t kind = rng() % 3;
    uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + rng() % 254;
    return (a << 24) | rgb;
  });
}

// A straightforward bilinear sample, pixel centres on pixel centres, edges clamped.
uint32_t ReferenceSample(const eng::Texture& t, double u, double v) {
  const auto* px = static_cast<const uint32_t*>(t.surface()->pixels);
  int stride = t.surface()->pitch / 4;
  auto clampTo = [](double x, int n) { return std::clamp(x, 0.0, static_cast<double>(n - 1)); };
  double sx = clampTo(u, t.width()), sy = clampTo(v, t.height());
  int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
  int x1 = std::min(x0 + 1, t.width() - 1), y1 = std::min(y0 + 1, t.height() - 1);
  double fx = sx - x0, fy = sy - y0;
  uint32_t out = 0;
  for (int shift : {24, 16, 8, 0}) {
    double top = Channel(px[y0 * stride + x0], shift) * (1 - fx) + Channel(px[y0 * stride + x1], shift) * fx;
    double bottom = Channel(px[y1 * stride + x0], shift) * (1 - fx) + Channel(px[y1 * stride + x1], shift) * fx;
    out |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
  }
  return out;
}

using test::ReadFrame;

// Every pixel within tolerance per channel; reports the first that is not.
void ExpectFrame(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want, int tolerance) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    for (int shift : {16, 8, 0}) {
      int d = static_cast<int>(Channel(got[i], shift)) - static_cast<int>(Channel(want[i], shift));
      if (std::abs(d) > tolerance) {
        ADD_FAILURE() << "pixel (" << i % W << ", " << i / W << ") channel at bit " << shift << ": got " << std::hex
                      << got[i] << ", want " << want[i];
        return;
      }
    }
  }
}

eng::AppOptions SmallScreen() {
  eng::AppOptions o;
  o.render = true;
  o.width = W;
  o.height = H;
  return o;
}

struct DrawCase {
  const char* name;
  int x, y, w, h;       // destination, top-left origin, pixels
  int srcW, srcH;       // the image's size
  uint32_t tint;        // ARGB
  eng::PixelRect clip;  // empty: none
  int tolerance;        // scaled draws resample in fixed point
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class ImageDraw : public ::testing::TestWithParam<DrawCase> {};

// Draws an opaque noise background, then the case's image; the frame must match the
// reference applied pixel by pixel.
TEST_P(ImageDraw, MatchesThePlainPerPixelBlend) {
  const DrawCase& c = GetParam();
  eng::Renderer r(SmallScreen());
  auto background = MakeTexture(
      W, H, [](int x, int y) { return 0xFF000000u | ((x * 37 + y * 11) % 256) << 16 | (y * 4) << 8 | (x * 2); });
  auto image = NoiseTexture(c.srcW, c.srcH, 7);
  auto quad = [&](eng::Texture* t, int x, int y, int w, int h, uint32_t tint) {
    eng::Vector2 corners[4] = {{float(x), float(H - y - h)},
                               {float(x + w), float(H - y - h)},
                               {float(x + w), float(H - y)},
                               {float(x), float(H - y)}};
    eng::Color col = eng::Color::FromRGBA8(Channel(tint, 16), Channel(tint, 8), Channel(tint, 0), Channel(tint, 24));
    r.DrawQuad(t, {0, 0, float(t->width()), float(t->height())}, corners, col);
  };
  r.BeginFrame();
  quad(background.get(), 0, 0, W, H, 0xFFFFFFFFu);
  if (!c.clip.empty()) r.PushClip({float(c.clip.x), float(H - c.clip.y - c.clip.h), float(c.clip.w), float(c.clip.h)});
  quad(image.get(), c.x, c.y, c.w, c.h, c.tint);
  r.EndFrame();

  std::vector<uint32_t> want(static_cast<size_t>(W * H));
  const auto* bg = static_cast<const uint32_t*>(background->surface()->pixels);
  const auto* im = static_cast<const uint32_t*>(image->surface()->pixels);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      uint32_t p = bg[y * (background->surface()->pitch / 4) + x];
      bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
      bool clipped =
          !c.clip.empty() && !(x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h);
      if (inside && !clipped) {
        uint32_t s = c.w == c.srcW && c.h == c.srcH ? im[(y - c.y) * (image->surface()->pitch / 4) + (x - c.x)]
                                                    : ReferenceSample(*image, (x - c.x + 0.5) * c.srcW / c.w - 0.5,
                                                                      (y - c.y + 0.5) * c.srcH / c.h - 0.5);
        p = plain_blend::Over(p, s, c.tint);
      }
      want[static_cast<size_t>(y * W + x)] = p;
    }
  }
  ExpectFrame(ReadFrame(r), want, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageDraw,
                         ::testing::Values(DrawCase{"plain", 10, 5, 40, 30, 40, 30, 0xFFFFFFFFu, {}, 0},
                                           DrawCase{"tint", 10, 5, 40, 30, 40, 30, 0xFFC86432u, {}, 0},
                                           DrawCase{"alpha", 10, 5, 40, 30, 40, 30, 0x80FFFFFFu, {}, 0},
                                           DrawCase{"tintAndAlpha", 10, 5, 40, 30, 40, 30, 0x5A40E0A0u, {}, 0},
                                           // Partly off the screen on two sides and cut by a clip on the others.
                                           DrawCase{
                                               "clipAndEdges", -12, 40, 60, 40, 60, 40, 0xC0FFD0FFu, {4, 8, 30, 40}, 0},
                                           DrawCase{"scaledUp", 7, 3, 81, 53, 20, 14, 0xE0FFFFFFu, {}, 3},
                                           DrawCase{"scaledDownTinted", 20, 10, 33, 21, 70, 50, 0xFF80FF40u, {}, 3},
                                           // A screen-sized layer: the size the old path handed to SDL.
                                           DrawCase{"screenSizedTinted", 0, 0, W, H, W, H, 0xF0A0C0FFu, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
  const char* name;
  eng::Rect rect;  // screen pixels, origin bottom left
  uint32_t argb;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class BlendedFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(BlendedFill, MatchesThePlainPerPixelBlend) {
  const FillCase& c = GetParam();
  eng::Renderer r(SmallScreen());
  r.SetClearColor(eng::Color::FromRGBA8(30, 200, 90));
  r.BeginFrame();
  r.PushClip({5, 5, 70, 50});
  r.FillRect(c.rect,
             eng::Color::FromRGBA8(Channel(c.argb, 16), Channel(c.argb, 8), Channel(c.argb, 0), Channel(c.argb, 24)));
  r.PopClip();
  r.EndFrame();
  std::vector<uint32_t> want(static_cast<size_t>(W * H));
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      int by = H - 1 - y;  // bottom-up row
      bool inside = x >= c.rect.x && x < c.rect.x + c.rect.width && by >= c.rect.y && by < c.rect.y + c.rect.height &&
                    x >= 5 && x < 75 && by >= 5 && by < 55;
      uint32_t p = 0xFF1EC85Au;
      want[static_cast<size_t>(y * W + x)] = inside ? plain_blend::Over(p, c.argb, 0xFFFFFFFFu) : p;
    }
  }
  ExpectFrame(ReadFrame(r), want, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlendedFill,
                         ::testing::Values(FillCase{"dimmingMask", {0, 0, W, H}, 0x99000000u},
                                           FillCase{"opaque", {10, 20, 30, 20}, 0xFFFF8000u},
                                           FillCase{"faint", {-10, 30, 50, 80}, 0x10FFFFFFu}),
                         [](const auto& info) { return std::string(info.param.name); });

// A nine-slice image whose nine regions each hold one colour: corners stay 1:1 at any size,
// edges and centre stretch, and the tint applies over the clear colour.
TEST(SlicedImageDraw, RegionsLandWhereTheBordersSay) {
  eng::App app(SmallScreen());
  app.renderer()->SetClearColor(eng::Color::black());
  const uint32_t regions[3][3] = {{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu},
                                  {0x80FFFF00u, 0xFFFFFFFFu, 0x8000FFFFu},
                                  {0xFFFF00FFu, 0x40808080u, 0xFF804020u}};  // top row first
  constexpr int kBorder = 5;
  auto region = [](int i, int n) { return i < kBorder ? 0 : i >= n - kBorder ? 2 : 1; };
  auto sprite = eng::Sprite::FromTexture(
      MakeTexture(15, 15, [&](int x, int y) { return regions[region(y, 15)][region(x, 15)]; }));
  sprite->border = {kBorder, kBorder, kBorder, kBorder};
  sprite->pixelsPerUnit = 1;
  auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
  canvas->AddComponent<eng::Canvas>()->scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
  auto* node = eng::GameObject::CreateWith<eng::RectTransform>("Panel", &canvas->transform());
  auto* rt = dynamic_cast<eng::RectTransform*>(&node->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({70, 41});
  rt->SetAnchoredPosition({11, 9});
  auto* image = node->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  image->SetType(eng::Image::Type::Sliced);
  const uint32_t tint = 0xFFFFC080u;
  image->SetColor(eng::Color::FromRGBA8(0xFF, 0xC0, 0x80, 0xFF));
  app.StepFrames(2);

  std::vector<uint32_t> want(static_cast<size_t>(W * H), 0xFF000000u);
  const int left = 11, top = H - 9 - 41;
  for (int y = top; y < top + 41; ++y)
    for (int x = left; x < left + 70; ++x)
      want[static_cast<size_t>(y * W + x)] =
          plain_blend::Over(0xFF000000u, regions[region(y - top, 41)][region(x - left, 70)], tint);
  ExpectFrame(ReadFrame(*app.renderer()), want, 0);
}

// A stacked frame drawn the quick way (leaving out what later opaque draws hide, and what
// did not change since the last frame) and drawn whole, every draw in order, on a second
// renderer: the pictures are the same pixel for pixel.
class StackedFrame : public ::testing::Test {
 protected:
  static constexpr int kW = 256, kH = 192;
  StackedFrame() {
    eng::AppOptions o = SmallScreen();
    o.width = kW;
    o.height = kH;
    quick = std::make_unique<eng::Renderer>(o);
    whole = std::make_unique<eng::Renderer>(o);
    whole->SetDrawEverything(true);
  }
  // A panel: opaque inside, a soft rim two pixels wide and clear corners.
  static std::shared_ptr<eng::Texture> Panel(int w, int h, uint32_t rgb) {
    return MakeTexture(w, h, [=](int x, int y) {
      int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      bool corner = std::min(x, w - 1 - x) < 6 && std::min(y, h - 1 - y) < 6;
      uint32_t a = corner ? 0u : edge == 0 ? 90u : edge == 1 ? 200u : 255u;
      return (a << 24) | (rgb ^ static_cast<uint32_t>((x * 7 + y * 3) & 0x1F));
    });
  }
  static eng::Color Colour(uint32_t argb) {
    return eng::Color::FromRGBA8(Channel(argb, 16), Channel(argb, 8), Channel(argb, 0), Channel(argb, 24));
  }
  // What a frame shows: a few of its draws move, fade, come and go with the frame's number.
  struct Scene {
    int panelX = 30, maskAlpha = 0x80;
    uint32_t tint = 0xFFC0FF80u, clear = 0xFF283CC8u;
    bool badge = true, clipped = true;
  };
  static void Draw(eng::Renderer& r, const Scene& s, const StackedFrame& t) {
    auto image = [&](eng::Texture* tex, int x, int y, int w, int h, uint32_t tint = 0xFFFFFFFFu) {
      eng::Vector2 c[4] = {{float(x), float(kH - y - h)},
                           {float(x + w), float(kH - y - h)},
                           {float(x + w), float(kH - y)},
                           {float(x), float(kH - y)}};
      r.DrawQuad(tex, {0, 0, float(tex->width()), float(tex->height())}, c, Colour(tint));
    };
    auto rotated = [&](eng::Texture* tex, float cx, float cy, float size) {
      eng::Vector2 c[4] = {{cx, cy - size}, {cx + size, cy}, {cx, cy + size}, {cx - size, cy}};
      r.DrawQuad(tex, {0, 0, float(tex->width()), float(tex->height())}, c, eng::Color::white());
    };
    auto fill = [&](int x, int y, int w, int h, uint32_t argb) {
      r.FillRect({float(x), float(kH - y - h), float(w), float(h)}, Colour(argb));
    };
    r.SetClearColor(Colour(s.clear));
    r.BeginFrame();
    image(t.noise.get(), 0, 0, kW, kH);   // part transparent, over the clear colour
    rotated(t.noise.get(), 60, 100, 20);  // geometry, hidden below
    fill(0, 0, kW, kH, static_cast<uint32_t>(s.maskAlpha) << 24 | 0x102030u);  // a dimming mask
    image(t.opaqueSmall.get(), 0, 0, 200, kH);             // opaque, scaled: hides most of the above
    image(t.panel.get(), 20, 20, 160, 140, s.tint);        // tinted, opaque core
    image(t.noise.get(), 40, 40, 100, 80);                 // under the next panel
    image(t.panel.get(), s.panelX, 30, 150, 120);          // its core hides the noise above
    image(t.panel.get(), 150, 10, 100, 170, 0xC8FFFFFFu);  // faded: hides nothing
    if (s.clipped) r.PushClip({100, float(kH - 50 - 60), 60, 60});
    image(t.opaqueSmall.get(), 80, 40, 120, 100);  // opaque, but only inside the clip
    if (s.clipped) r.PopClip();
    fill(10, 150, 80, 30, 0xFF804000u);  // an opaque fill
    if (s.badge) image(t.noise.get(), 12, 152, 40, 20, 0xFF20FF20u);
    fill(0, 100, kW, 8, 0x40FFFFFFu);
    rotated(t.noise.get(), 200, 60, 25);  // geometry on top
    r.EndFrame();
  }
  void ExpectSame(const Scene& s, int frame) {
    Draw(*quick, s, *this);
    Draw(*whole, s, *this);
    std::vector<uint32_t> a = ReadFrame(*quick), b = ReadFrame(*whole);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
      ASSERT_EQ(a[i], b[i]) << "frame " << frame << ", pixel (" << i % kW << ", " << i / kW << ")";
  }
  std::unique_ptr<eng::Renderer> quick, whole;
  std::shared_ptr<eng::Texture> noise = NoiseTexture(kW, kH, 11);
  std::shared_ptr<eng::Texture> panel = Panel(160, 140, 0x3070A0u);
  std::shared_ptr<eng::Texture> opaqueSmall = MakeTexture(100, 96, [](int x, int y) {
    return 0xFF000000u | static_cast<uint32_t>(x * 2) << 16 | static_cast<uint32_t>(y * 2) << 8 | 0x40u;
  });
};

TEST_F(StackedFrame, LeavingOutHiddenDrawsKeepsThePicture) { ExpectSame({}, 0); }

// Frame after frame, one thing changes at a time (or nothing does): a panel moves, a tint
// and the mask fade, a badge goes and comes back, a clip goes, the clear colour changes.
TEST_F(StackedFrame, FramesThatChangeLookAsIfDrawnFromScratch) {
  Scene s;
  std::vector<std::function<void()>> edits = {
      [] {},
      [&] { s.panelX = 34; },
      [&] { s.panelX = 90; },
      [] {},
      [&] { s.tint = 0xFF80FFFFu; },
      [&] { s.maskAlpha = 0x30; },
      [&] { s.badge = false; },
      [&] { s.badge = true; },
      [&] { s.clipped = false; },
      [&] { s.clear = 0xFF000000u; },
      [&] { s.panelX = 30, s.clipped = true; },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    edits[i]();
    ExpectSame(s, static_cast<int>(i));
  }
}

}  // namespace

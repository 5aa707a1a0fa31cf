// Copies kept by byte budget and frame, and decoded images that let their pixels go.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLru.h"
#include "engine/ui/MeshBakery.h"
#include "engine/ui/VertexHelper.h"
#include "support/FramePixels.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// 16 x 16 ARGB: 1 KB each.
std::shared_ptr<eng::Texture> Square() {
  return std::make_shared<eng::Texture>(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
}
constexpr int64_t kSquare = 16 * 16 * 4;

class FrameClock : public ::testing::Test {
 protected:
  void SetUp() override { m_saved = eng::Time::frameCount(); }
  void TearDown() override { eng::Time::state().frameCount = m_saved; }
  static void Advance(int64_t frames = 1) { eng::Time::state().frameCount += frames; }

 private:
  int64_t m_saved = 0;
};

using TextureLruTest = FrameClock;

TEST_F(TextureLruTest, OverBudgetTheLeastRecentlyUsedOfOlderFramesGoesFirst) {
  eng::TextureLru<int> lru(3 * kSquare);
  for (int k = 0; k < 3; ++k) lru.Insert(k, Square());
  Advance(2);
  ASSERT_TRUE(lru.Find(0));  // now the most recently used
  lru.Insert(3, Square());
  EXPECT_EQ(lru.bytes(), 3 * kSquare);
  EXPECT_TRUE(lru.Find(0));
  EXPECT_FALSE(lru.Find(1)) << "the least recently used should have gone";
  EXPECT_TRUE(lru.Find(2));
  EXPECT_TRUE(lru.Find(3));
  lru.Insert(3, Square());  // the same key replaces, it does not add
  EXPECT_EQ(lru.size(), 3u);
  EXPECT_EQ(lru.bytes(), 3 * kSquare);
}

TEST_F(TextureLruTest, WhatThisOrTheLastFrameDrewStaysPastTheBudgetUpToFourTimesIt) {
  eng::TextureLru<int> lru(2 * kSquare);
  lru.Insert(0, Square());
  lru.Insert(1, Square());
  Advance();
  // Drawn in the frame before: a busy screen must not remake its copies every frame.
  lru.Insert(2, Square());
  lru.Insert(3, Square());
  EXPECT_EQ(lru.size(), 4u);
  for (int k = 4; k < 10; ++k) lru.Insert(k, Square());
  EXPECT_EQ(lru.bytes(), 4 * lru.budget()) << "never more than four times the budget";
  EXPECT_FALSE(lru.Find(0));
  EXPECT_TRUE(lru.Find(9));
  // Two frames on, what the last frames drew is no longer protected.
  Advance(2);
  lru.Insert(10, Square());
  EXPECT_EQ(lru.bytes(), lru.budget());
  EXPECT_TRUE(lru.Find(10));
  EXPECT_TRUE(lru.Find(9));
  EXPECT_FALSE(lru.Find(8));
}

TEST_F(TextureLruTest, EntriesNotDrawnForAWhileGoWithinTheBudgetToo) {
  eng::TextureLru<int> lru(100 * kSquare);
  lru.Insert(0, Square());
  lru.Insert(1, Square());
  for (int64_t f = 0; f < eng::TextureLru<int>::kMaxIdleFrames; ++f) {
    Advance();
    ASSERT_TRUE(lru.Find(1));
  }
  Advance();
  EXPECT_FALSE(lru.Find(0)) << "idle for longer than kMaxIdleFrames";
  EXPECT_TRUE(lru.Find(1));
  EXPECT_EQ(lru.bytes(), kSquare);
}

TEST_F(TextureLruTest, ASizeCountsAsSeenBeforeOnlyOnItsSecondAskWithinTheIdleWindow) {
  eng::TextureLru<int> lru(kSquare);
  EXPECT_FALSE(lru.SeenBefore(7));
  Advance();
  EXPECT_TRUE(lru.SeenBefore(7));
  EXPECT_FALSE(lru.SeenBefore(7)) << "a yes uses the note up";
  Advance(eng::TextureLru<int>::kMaxIdleFrames + 1);
  EXPECT_FALSE(lru.SeenBefore(7)) << "the note from the frame above has expired";
}

// Pixels that exercise every channel, alpha included.
std::vector<uint32_t> Pattern(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t a = static_cast<uint32_t>((x * 16 + y * 5) % 256);
      px[static_cast<size_t>(y * w + x)] = a << 24 | (x * 23 % 256) << 16 | (y * 41 % 256) << 8 | ((x + y) * 7 % 256);
    }
  return px;
}

std::vector<uint32_t> Pixels(SDL_Surface* s) {
  std::vector<uint32_t> out;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  return out;
}

// What SDL_image makes of the file, in the textures' pixel format.
std::vector<uint32_t> ReferenceDecode(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  auto out = Pixels(s);
  SDL_FreeSurface(s);
  return out;
}

struct PngKind {
  const char* name;
  png_uint_32 format;
};
void PrintTo(const PngKind& k, std::ostream* os) { *os << k.name; }

class PngDecode : public ::testing::TestWithParam<PngKind> {};

// Decoding must give what SDL_image gives, whatever the file's colour type: images are
// decoded by our own path, and a channel order slip would tint every sprite.
TEST_P(PngDecode, GivesThePixelsSdlImageGives) {
  const int w = 13, h = 7;
  test::TempDir dir;
  const std::string path = (dir.path() / "image.png").string();
  auto argb = Pattern(w, h);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_BGRA;
  // Write BGRA (ARGB in a little-endian word) converted to the case's colour type.
  std::vector<png_byte> colormap(256 * 4);
  if (GetParam().format & PNG_FORMAT_FLAG_COLORMAP) {
    // A palette of 8 colours with transparency: pixels pick an entry.
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = 8;
    for (int i = 0; i < 8; ++i) {
      colormap[static_cast<size_t>(i * 4 + 0)] = static_cast<png_byte>(i * 30);
      colormap[static_cast<size_t>(i * 4 + 1)] = static_cast<png_byte>(255 - i * 20);
      colormap[static_cast<size_t>(i * 4 + 2)] = static_cast<png_byte>(i * 11);
      colormap[static_cast<size_t>(i * 4 + 3)] = static_cast<png_byte>(i == 0 ? 0 : i * 36);
    }
    std::vector<png_byte> indices(static_cast<size_t>(w * h));
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<png_byte>(i % 8);
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, indices.data(), w, colormap.data()));
  } else {
    png_image in = image;
    std::vector<png_byte> converted(PNG_IMAGE_SIZE(image) * 4);
    // Let libpng reduce the pattern to the case's format through a round trip in memory.
    ASSERT_TRUE(png_image_write_to_file(&in, path.c_str(), 0, argb.data(), w * 4, nullptr));
    png_image reread{};
    reread.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&reread, path.c_str()));
    reread.format = GetParam().format;
    ASSERT_TRUE(png_image_finish_read(&reread, nullptr, converted.data(), 0, nullptr));
    reread.format = GetParam().format;
    ASSERT_TRUE(png_image_write_to_file(&reread, path.c_str(), 0, converted.data(), 0, nullptr));
  }
  auto want = ReferenceDecode(path);
  ASSERT_EQ(want.size(), static_cast<size_t>(w * h));
  auto t = eng::Texture::Load(path);
  ASSERT_TRUE(t);
  EXPECT_EQ(Pixels(t->surface()), want);
}

INSTANTIATE_TEST_SUITE_P(ColourTypes, PngDecode,
                         ::testing::Values(PngKind{"Rgba", PNG_FORMAT_RGBA}, PngKind{"Rgb", PNG_FORMAT_RGB},
                                           PngKind{"Grey", PNG_FORMAT_GRAY}, PngKind{"GreyAlpha", PNG_FORMAT_GA},
                                           PngKind{"Palette", PNG_FORMAT_RGBA_COLORMAP}),
                         [](const auto& info) { return std::string(info.param.name); });

using test::LogCapture;

using DecodedTextureTest = FrameClock;

TEST_F(DecodedTextureTest, LetsItsPixelsGoWhenIdleAndDecodesTheSamePixelsAgain) {
  const int w = 20, h = 12;
  test::TempDir dir;
  const std::string path = (dir.path() / "image.png").string();
  auto argb = Pattern(w, h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);

  const int64_t before = eng::MemoryLedger::Bytes(eng::MemoryOwner::DecodedImages);
  auto t = eng::Texture::Load(path);
  ASSERT_TRUE(t);
  // Loading reads the size only: an image never drawn is never decoded.
  EXPECT_EQ(t->width(), w);
  EXPECT_EQ(t->height(), h);
  EXPECT_TRUE(t->valid());
  EXPECT_FALSE(t->resident());
  EXPECT_EQ(eng::MemoryLedger::Bytes(eng::MemoryOwner::DecodedImages), before);

  const auto first = Pixels(t->surface());
  EXPECT_EQ(first, argb);
  EXPECT_EQ(eng::MemoryLedger::Bytes(eng::MemoryOwner::DecodedImages), before + t->bytes());

  // Read every frame, it stays; unread for longer than kIdleFrames, it goes.
  for (int f = 0; f < 3 * eng::Texture::kIdleFrames; ++f) {
    Advance();
    ASSERT_TRUE(t->surface());
    eng::Texture::ReleaseIdle();
    ASSERT_TRUE(t->resident());
  }
  Advance(eng::Texture::kIdleFrames + 1);
  eng::Texture::ReleaseIdle();
  EXPECT_FALSE(t->resident());
  EXPECT_EQ(t->bytes(), 0);
  EXPECT_EQ(eng::MemoryLedger::Bytes(eng::MemoryOwner::DecodedImages), before);
  EXPECT_TRUE(t->valid());

  EXPECT_EQ(Pixels(t->surface()), first);
  EXPECT_TRUE(t->resident());
}

TEST_F(DecodedTextureTest, ABrokenPngDrawsNothingAndIsReportedOnce) {
  test::TempDir dir;
  const std::string path = (dir.path() / "broken.png").string();
  {
    // A good header (8 x 8, RGBA) and no image data after it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::string good = (dir.path() / "good.png").string();
    ASSERT_EQ(IMG_SavePNG(s, good.c_str()), 0);
    SDL_FreeSurface(s);
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(path, std::ios::binary) << bytes.substr(0, 33) << "not the rest of a png";
  }
  LogCapture log;
  auto t = eng::Texture::Load(path);
  ASSERT_TRUE(t) << "the header alone reads as an image";
  EXPECT_EQ(t->width(), 8);
  EXPECT_TRUE(log.lines.empty());

  eng::AppOptions options;
  options.render = true;
  options.width = 16;
  options.height = 16;
  eng::Renderer r(options);
  for (int frame = 0; frame < 2; ++frame) {
    r.BeginFrame();
    r.FillRect({0, 0, 16, 16}, eng::Color::FromRGBA8(10, 20, 30, 255));
    // At its own size and scaled: the two take different paths to the surface.
    eng::Vector2 whole[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    eng::Vector2 corner[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    r.DrawQuad(t.get(), {0, 0, 8, 8}, corner, eng::Color{1, 1, 1, 1});
    r.DrawQuad(t.get(), {0, 0, 8, 8}, whole, eng::Color{1, 1, 1, 1});
    r.EndFrame();
    for (uint32_t p : test::ReadFrame(r)) ASSERT_EQ(p, 0xFF0A141Eu) << "frame " << frame;
  }
  EXPECT_FALSE(t->surface());
  EXPECT_FALSE(t->valid());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("broken.png"), std::string::npos) << log.lines[0];
}

// An image scaled by a tween is drawn without a copy, piece by piece for a sliced one; the
// frame must be the one its copy would give, or the picture would jump when the tween ends.
struct OnceCase {
  const char* name;
  float alpha;  // of the tint
};
void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }

class DrawnOnce : public FrameClock, public ::testing::WithParamInterface<OnceCase> {};

std::shared_ptr<eng::Texture> Noise(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t kind = rng() % 3, rgb = rng() & 0xFFFFFFu;
      uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + rng() % 254;
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = a << 24 | rgb;
    }
  return std::make_shared<eng::Texture>(s);
}

TEST_P(DrawnOnce, LooksAsItsCopyDoes) {
  constexpr int W = 48, H = 40;
  eng::AppOptions options;
  options.render = true;
  options.width = W;
  options.height = H;
  eng::Renderer r(options);
  r.SetDrawEverything(true);
  auto background = Noise(W, H, 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) static_cast<uint32_t*>(background->surface()->pixels)[y * W + x] |= 0xFF000000u;
  auto image = Noise(12, 12, 9);
  const eng::Color tint{1, 1, 1, GetParam().alpha};
  auto quad = [&](eng::Texture* t, eng::Rect src, float x, float y, float w, float h, bool once) {
    eng::Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    r.DrawQuad(t, src, corners, t == background.get() ? eng::Color{} : tint, once);
  };
  // A nine-slice of the 12 x 12 image: 3-pixel borders, stretched to 37 x 29 at (5, 4).
  eng::VertexHelper vh;
  const float xs[] = {0, 3, 34, 37}, ys[] = {0, 3, 26, 29}, us[] = {0, 0.25f, 0.75f, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      vh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, eng::Color{},
                 {us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]});
  eng::MeshBakery bakery;
  auto baked = bakery.Bake(vh, image.get(), 1, 1, 37, 29);
  ASSERT_TRUE(baked);
  std::vector<eng::MeshBakery::Piece> pieces;
  eng::MeshBakery::Pieces(vh, *image, 1, 1, pieces);
  ASSERT_EQ(pieces.size(), 9u);

  auto frame = [&](const std::function<void()>& draw) {
    r.BeginFrame();
    quad(background.get(), {0, 0, W, H}, 0, 0, W, H, false);
    draw();
    r.EndFrame();
    return test::ReadFrame(r);
  };
  const auto fromBake = frame([&] { quad(baked.get(), {0, 0, 37, 29}, 5, 4, 37, 29, false); });
  const auto inPieces = frame([&] {
    for (const auto& p : pieces)
      quad(image.get(), {float(p.srcX), float(p.srcY), float(p.srcW), float(p.srcH)}, 5.0f + p.x, 4.0f + p.y, p.w, p.h,
           true);
  });
  ASSERT_EQ(fromBake.size(), static_cast<size_t>(W * H));
  EXPECT_EQ(inPieces, fromBake);

  // A plain scaled image: resampled as drawn, or through the kept copy.
  const auto copied = frame([&] { quad(image.get(), {2, 1, 9, 10}, 3, 6, 31, 23, false); });
  const auto direct = frame([&] { quad(image.get(), {2, 1, 9, 10}, 3, 6, 31, 23, true); });
  EXPECT_EQ(direct, copied);
}

INSTANTIATE_TEST_SUITE_P(Tints, DrawnOnce, ::testing::Values(OnceCase{"Untinted", 1}, OnceCase{"HalfAlpha", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

using MeshBakeryTest = FrameClock;

// While a tween scales a mesh, each new size is drawn piece by piece: no copy is made for a
// size that serves one frame. A size asked for again is baked and kept.
TEST_F(MeshBakeryTest, AMeshScaledByATweenIsBakedOnlyOnceASizeComesBack) {
  auto image = Noise(12, 12, 5);
  eng::VertexHelper vh;
  vh.AddQuad({0, 0, 20, 20}, eng::Color{}, {0, 0, 1, 1});
  eng::MeshBakery bakery;
  bool piecewise = true;
  Advance(2);
  ASSERT_TRUE(bakery.Bake(vh, image.get(), 1, 1, 20, 20, &piecewise)) << "not read lately: baked and kept";
  EXPECT_FALSE(piecewise);
  EXPECT_EQ(bakery.size(), 1u);
  for (int size = 21; size < 26; ++size) {
    Advance();
    ASSERT_TRUE(image->surface());  // the frame's draw reads it, as the pieces do
    EXPECT_FALSE(bakery.Bake(vh, image.get(), size / 20.0f, size / 20.0f, size, size, &piecewise));
    EXPECT_TRUE(piecewise) << size;
  }
  EXPECT_EQ(bakery.size(), 1u);
  Advance();
  ASSERT_TRUE(image->surface());
  EXPECT_TRUE(bakery.Bake(vh, image.get(), 25 / 20.0f, 25 / 20.0f, 25, 25, &piecewise))
      << "the size the tween ended at";
  EXPECT_FALSE(piecewise);
  EXPECT_EQ(bakery.size(), 2u);
}

}  // namespace

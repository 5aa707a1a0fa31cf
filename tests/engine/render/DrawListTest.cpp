#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using eng::DrawCommand;
using eng::DrawList;
using eng::PixelRect;

constexpr int W = 40, H = 30;

struct Layer {
  PixelRect area, cover;
};

// The pixels of each layer that Cull leaves to draw, one mask per layer.
std::vector<std::vector<bool>> Shown(const std::vector<Layer>& layers, bool skipCovered = true) {
  DrawList list;
  for (const Layer& l : layers) {
    DrawCommand& c = list.Add();
    c.area = l.area;
    c.cover = l.cover;
  }
  list.Cull(H, skipCovered, false);
  std::vector<std::vector<bool>> out;
  for (const DrawCommand& c : list.commands()) {
    std::vector<bool> mask(W * H, false);
    for (uint32_t i = c.firstPart; i < c.firstPart + c.parts; ++i) {
      const PixelRect& p = list.part(i);
      for (int y = p.y; y < p.y + p.h; ++y)
        for (int x = p.x; x < p.x + p.w; ++x) {
          EXPECT_TRUE(x >= 0 && y >= 0 && x < W && y < H) << "part off the screen";
          if (x < 0 || y < 0 || x >= W || y >= H) continue;
          EXPECT_FALSE(mask[y * W + x]) << "pixel (" << x << ", " << y << ") drawn twice by one layer";
          mask[y * W + x] = true;
        }
    }
    out.push_back(std::move(mask));
  }
  return out;
}

bool Inside(const PixelRect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

int Count(const std::vector<bool>& mask) {
  int n = 0;
  for (bool b : mask) n += b;
  return n;
}

const PixelRect kScreen{0, 0, W, H};

struct CullCase {
  const char* name;
  std::vector<Layer> layers;
  std::vector<int> shownPixels;  // per layer
};
void PrintTo(const CullCase& c, std::ostream* os) { *os << c.name; }

class Cull : public ::testing::TestWithParam<CullCase> {};

TEST_P(Cull, LeavesOnlyWhatNoLaterOpaqueLayerHides) {
  const CullCase& c = GetParam();
  auto shown = Shown(c.layers);
  ASSERT_EQ(shown.size(), c.shownPixels.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Count(shown[i]), c.shownPixels[i]) << "layer " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, Cull,
    ::testing::Values(
        CullCase{"opaque screen over a layer hides it", {{kScreen, {}}, {kScreen, kScreen}}, {0, W* H}},
        CullCase{"a layer above the opaque one stays whole", {{kScreen, kScreen}, {{5, 5, 10, 10}, {}}}, {W * H, 100}},
        // A 10 x 10 opaque panel in the middle: the layer under it keeps its rim in four pieces.
        CullCase{"panel in the middle leaves the rim",
                 {{kScreen, {}}, {{15, 10, 10, 10}, {15, 10, 10, 10}}},
                 {W * H - 100, 100}},
        CullCase{"two halves side by side hide the screen",
                 {{kScreen, {}}, {{0, 0, 20, H}, {0, 0, 20, H}}, {{20, 0, 20, H}, {20, 0, 20, H}}},
                 {0, W* H / 2, W* H / 2}},
        CullCase{"a part-transparent layer hides nothing", {{kScreen, {}}, {kScreen, {}}}, {W * H, W* H}},
        // Only the opaque core hides: a layer whose core is inset by 2 leaves a 2-pixel frame.
        CullCase{"the core, not the whole image, hides",
                 {{{10, 10, 10, 10}, {}}, {{10, 10, 10, 10}, {12, 12, 6, 6}}},
                 {100 - 36, 100}},
        CullCase{"covers off the screen's rows are ignored",
                 {{kScreen, {}}, {{0, 0, W, 5}, {0, -10, W, 15}}},
                 {W * (H - 5), W * 5}},
        CullCase{"an empty area draws nothing", {{{5, 5, 0, 8}, {}}, {kScreen, {}}}, {0, W* H}}));

// Whatever the stack, a pixel that no later opaque layer covers is always drawn, and no
// layer is given a pixel outside its area.
TEST(CullStacks, NeverLeaveOutAVisiblePixel) {
  std::mt19937 rng(7);
  auto rect = [&] {
    int x = static_cast<int>(rng() % (W + 10)) - 5, y = static_cast<int>(rng() % (H + 10)) - 5;
    return PixelRect::Intersect(kScreen, {x, y, static_cast<int>(rng() % W), static_cast<int>(rng() % H)});
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<Layer> layers(2 + rng() % 8);
    for (Layer& l : layers) {
      l.area = rect();
      if (rng() % 2) l.cover = PixelRect::Intersect(l.area, rect());
    }
    auto shown = Shown(layers);
    for (size_t i = 0; i < layers.size(); ++i)
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          bool hidden = false;
          for (size_t j = i + 1; j < layers.size(); ++j) hidden = hidden || Inside(layers[j].cover, x, y);
          bool inArea = Inside(layers[i].area, x, y);
          if (!inArea) {
            ASSERT_FALSE(shown[i][y * W + x]) << "round " << round << " layer " << i;
          }
          if (inArea && !hidden) {
            ASSERT_TRUE(shown[i][y * W + x]) << "round " << round << " layer " << i << " (" << x << ", " << y << ")";
          }
        }
  }
}

TEST(CullStacks, WithTheSkipOffEveryLayerIsDrawnWhole) {
  auto shown = Shown({{kScreen, {}}, {kScreen, kScreen}, {{3, 4, 5, 6}, {3, 4, 5, 6}}}, false);
  EXPECT_EQ(Count(shown[0]), W * H);
  EXPECT_EQ(Count(shown[1]), W * H);
  EXPECT_EQ(Count(shown[2]), 30);
}

// Against the last frame's list: nothing is drawn again where every draw matches, and a
// layer that moved has its old and new place drawn again by every layer there.
TEST(CullSinceLast, DrawsOnlyWhereADrawChanged) {
  DrawList list;
  auto frame = [&](int panelX, bool badge) {
    auto add = [&](PixelRect area, PixelRect cover, uint32_t argb) {
      DrawCommand& c = list.Add();
      c.area = c.to = area;
      c.cover = cover;
      c.argb = argb;
    };
    add(kScreen, kScreen, 0xFF000000u);
    add({panelX, 5, 10, 10}, {}, 0x80FFFFFFu);
    if (badge) add({30, 20, 4, 4}, {}, 0x80FF0000u);
  };
  auto drawn = [&] {
    std::vector<int> px;
    for (const DrawCommand& c : list.commands()) {
      int n = 0;
      for (uint32_t i = c.firstPart; i < c.firstPart + c.parts; ++i) n += list.part(i).w * list.part(i).h;
      px.push_back(n);
    }
    list.Keep();
    return px;
  };
  frame(5, true);
  list.Cull(H, true, false);
  EXPECT_EQ(drawn(), (std::vector<int>{W * H, 100, 16}));
  frame(5, true);
  list.Cull(H, true, true);
  EXPECT_EQ(drawn(), (std::vector<int>{0, 0, 0}));
  // Moved right by 4: rows 5 to 14 are drawn again from column 5 to 18.
  frame(9, true);
  list.Cull(H, true, true);
  EXPECT_EQ(drawn(), (std::vector<int>{140, 100, 0}));
  // The badge goes: its place is drawn again, by the layers still there.
  frame(9, false);
  list.Cull(H, true, true);
  EXPECT_EQ(drawn(), (std::vector<int>{16, 0}));
}

}  // namespace

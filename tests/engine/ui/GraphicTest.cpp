/*
 * Calls the mesh and text layout code of graphics directly and checks the numbers it yields. Image
 * tests let a graphic fill a VertexHelper and measure the result with MeshArea, so missing or
 * overlapping triangles show up as a wrong total. Text tests set a string and its sizing, then
 * read CurrentLayout for the lines, their widths and the line height. Setters come before the
 * populate or layout call that is meant to see them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "UiTestSupport.h"
#include "TestPaths.h"

namespace {

using eng::Image;
using eng::Vector2;
using eng::VertexHelper;

// Area covered by a mesh's triangles, for fill checks.
float MeshArea(const VertexHelper& vh) {
  float area = 0;
  auto& v = vh.vertices();
  auto& i = vh.indices();
  // Written as k + 2 < size so that an empty index list ends the loop at once; size() - 2 would
  // wrap around, being unsigned.
  for (size_t k = 0; k + 2 < i.size(); k += 3) {
    Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
    // Half the cross product of two edges: (0,0), (10,0), (0,10) gives 100 * 0.5 = 50. fabs makes
    // the winding irrelevant, and overlapping triangles are counted twice.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class GraphicTest : public uitest::UiFixture {
 protected:
  Image* MakeImage(float w, float h) {
    auto* rt = Node("Image", 360, 640, w, h);
    return rt->gameObject().AddComponent<Image>();
  }
};

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
};

class ImageFill : public GraphicTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversTheFillAmountOfTheRectangle) {
  const FillCase& c = GetParam();
  Image* img = MakeImage(200, 100);
  img->SetSprite(eng::UiSprites::Load("Builtin/White"));
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(c.method);
  img->SetFillOrigin(c.origin);
  img->SetFillAmount(c.amount);
  VertexHelper vh;
  img->OnPopulateMesh(vh);
  EXPECT_NEAR(MeshArea(vh), 200 * 100 * c.amount, 200 * 100 * 0.01f);
  // Every vertex stays inside the rectangle.
  for (auto& v : vh.vertices()) {
    // The rectangle is centred on its pivot, so 200 x 100 spans -100 to 100 and -50 to 50. Area
    // alone cannot tell a mesh in the right place from one of the same size elsewhere.
    EXPECT_GE(v.position.x, -100.01f);
    EXPECT_LE(v.position.x, 100.01f);
    EXPECT_GE(v.position.y, -50.01f);
    EXPECT_LE(v.position.y, 50.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ImageFill,
                         ::testing::Values(FillCase{"horizontalFromLeft", Image::FillMethod::Horizontal, 0, 0.3f},
                                           FillCase{"horizontalFromRight", Image::FillMethod::Horizontal, 1, 0.75f},
                                           FillCase{"verticalFromTop", Image::FillMethod::Vertical, 1, 0.5f},
                                           FillCase{"radialQuarter", Image::FillMethod::Radial360, 2, 0.25f},
                                           FillCase{"radialThreeOctants", Image::FillMethod::Radial360, 0, 0.375f},
                                           FillCase{"radialFull", Image::FillMethod::Radial360, 3, 1.0f},
                                           FillCase{"empty", Image::FillMethod::Radial360, 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicTest, SlicedImagesKeepTheirCornersAtAnySize) {
  Image* img = MakeImage(300, 120);
  auto sprite = eng::UiSprites::Load("Builtin/RoundRect");  // 96 px, 32 px borders
  img->SetSprite(sprite);
  img->SetType(Image::Type::Sliced);
  VertexHelper vh;
  img->OnPopulateMesh(vh);
  ASSERT_EQ(vh.vertices().size(), 9u * 4);
  float border = sprite->border.left;
  // The bottom-left quad is exactly the border, with the texture's corner.
  EXPECT_FLOAT_EQ(vh.vertices()[2].position.x - vh.vertices()[0].position.x, border);
  EXPECT_FLOAT_EQ(vh.vertices()[2].uv.x, border / 96.0f);
  EXPECT_NEAR(MeshArea(vh), 300 * 120, 1);
  // Smaller than its borders: the corners shrink together and still meet.
  img->rectTransform()->SetSizeDelta({40, 40});
  img->OnPopulateMesh(vh);
  // 40 is less than the two 32 px borders together. Unshrunk corners would leave a middle of 40 -
  // 64 = -24 per axis, and fabs would count 88 x 88 = 7744 instead of 1600. The total also shows
  // that populating replaces the old vertices in the reused helper.
  EXPECT_NEAR(MeshArea(vh), 40 * 40, 0.5);
}

TEST_F(GraphicTest, ContentSpritesCarryTheirSliceBorders) {
  eng::AssetPaths::AddRootBack(BUBBLES_SOURCE_DIR "/assets");
  auto panel = eng::UiSprites::Load("Sprites/UI/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->border.empty());
  EXPECT_EQ(eng::UiSprites::Load("Sprites/UI/Panel"), panel);  // one copy per address
  EXPECT_EQ(eng::UiSprites::Load("Sprites/UI/NoSuchSprite"), nullptr);
}

TEST_F(GraphicTest, CustomMeshesRefuseOutOfRangeIndices) {
  auto* mesh = Node("Mesh", 360, 640, 100, 100)->gameObject().AddComponent<eng::MeshGraphic>();
  // Clockwise and counter-clockwise triangles both stay.
  mesh->SetMesh({{0, 0}, {10, 0}, {0, 10}, {10, 10}}, {0, 1, 2, 1, 2, 3}, {eng::Color{1, 0, 0, 1}});
  VertexHelper vh;
  mesh->OnPopulateMesh(vh);
  EXPECT_EQ(vh.indices().size(), 6u);
  EXPECT_EQ(vh.vertices()[0].color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(vh.vertices()[1].color, eng::Color::white());  // missing colours are white
  // Index 3 is out of range for three vertices. One bad index drops the whole mesh, and the helper
  // must also lose the four vertices of the first call.
  mesh->SetMesh({{0, 0}, {10, 0}, {0, 10}}, {0, 1, 3});
  mesh->OnPopulateMesh(vh);
  EXPECT_TRUE(vh.vertices().empty());
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  size_t lines;
};

class TextWrap : public GraphicTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrap, BreaksAtSpacesOrBetweenChineseCharacters) {
  const WrapCase& c = GetParam();
  auto* text = Node("Text", 360, 640, c.width, 1000)->gameObject().AddComponent<eng::Text>();
  text->SetFontSize(24);
  text->SetText(c.text);
  const auto& layout = text->CurrentLayout();
  EXPECT_EQ(layout.lines.size(), c.lines);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // size() counts bytes, not characters. Four Chinese characters take 12 bytes in UTF-8, so
    // those lines are still measured, while the 20-byte word is skipped because it may overrun its
    // 50 px.
    if (layout.lines[i].find(' ') == std::string::npos && layout.lines[i].size() > 12) continue;  // one long word
    EXPECT_LE(layout.widths[i], c.width + 0.5f) << layout.lines[i];
    EXPECT_FALSE(layout.lines[i].starts_with(" ")) << layout.lines[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextWrap,
    ::testing::Values(WrapCase{"fits", "Play now", 400, 1}, WrapCase{"twoWords", "Play now", 70, 2},
                      WrapCase{"explicitBreaks", "a\nb\n\nc", 400, 4},
                      WrapCase{"chinese", "开始游戏开始游戏开始游戏", 100, 3},  // 4 glyphs of 24 px a line
                      WrapCase{"longWordStaysWhole", "Supercalifragilistic", 50, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicTest, BestFitTakesTheLargestSizeThatFits) {
  auto* text = Node("Text", 360, 640, 200, 60)->gameObject().AddComponent<eng::Text>();
  text->SetText("Collect all the stars");
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(60);
  // A copy, since its fontSize is still needed after the setters below change what CurrentLayout
  // yields.
  const auto layout = text->CurrentLayout();
  ASSERT_GE(layout.fontSize, 8);
  // Strictly below the maximum, so that a size one larger exists inside the old range and the
  // minimum does not pass the maximum between the two setters below.
  ASSERT_LT(layout.fontSize, 60);
  EXPECT_LE(layout.lines.size() * layout.lineHeight, 60.5f);
  // One size larger no longer fits.
  text->SetResizeTextMinSize(layout.fontSize + 1);
  text->SetResizeTextMaxSize(layout.fontSize + 1);
  const auto& bigger = text->CurrentLayout();
  bool fitsWidth = true;
  for (float w : bigger.widths) fitsWidth = fitsWidth && w <= 200.5f;
  // Too wide or too tall is enough to count as not fitting; the extra 0.5 px absorbs rounding.
  EXPECT_FALSE(fitsWidth && bigger.lines.size() * bigger.lineHeight <= 60.5f);
}

}  // namespace

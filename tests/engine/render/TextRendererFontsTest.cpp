// Font faces: opened when a text needs them, and never more than the cap at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextRenderer.h"

namespace {

using eng::TextRenderer;

TEST(TextRendererFonts, TheFallbackOpensOnlyForAGlyphThePrimaryLacks) {
  auto& text = TextRenderer::Instance();
  const std::string fallback = TextRenderer::FallbackFontPath();
  // Sizes no other text in this program uses, so their faces start closed.
  EXPECT_GT(text.MeasureWidth("Play level 12!", "", 83), 0);
  EXPECT_GT(text.RenderLine("Play level 12!", "", 84).width, 0);
  EXPECT_TRUE(text.FontOpen(TextRenderer::DefaultFontPath(), 83));
  EXPECT_FALSE(text.FontOpen(fallback, 83));
  EXPECT_FALSE(text.FontOpen(fallback, 84));

  const int latin = text.MeasureWidth("Go", "", 85);
  const int mixed = text.MeasureWidth("Go 开始", "", 85);
  EXPECT_TRUE(text.FontOpen(fallback, 85));
  EXPECT_GT(mixed, latin + 85) << "the two Chinese glyphs come from the fallback font";
  EXPECT_GT(text.RenderLine("开始", "", 86).width, 86);
  EXPECT_TRUE(text.FontOpen(fallback, 86));
}

TEST(TextRendererFonts, NoMoreThanTheCapOfFacesIsOpenAndAClosedOneReopensTheSame) {
  auto& text = TextRenderer::Instance();
  std::vector<int> widths;
  for (int size = 20; size < 20 + 2 * static_cast<int>(TextRenderer::kMaxOpenFonts); ++size) {
    widths.push_back(text.MeasureWidth("Score 开始", "", size));
    ASSERT_LE(text.openFonts(), TextRenderer::kMaxOpenFonts);
  }
  EXPECT_FALSE(text.FontOpen(TextRenderer::DefaultFontPath(), 20)) << "the least recently used went";
  for (size_t i = 0; i < widths.size(); ++i) {
    EXPECT_EQ(text.MeasureWidth("Score 开始", "", 20 + static_cast<int>(i)), widths[i]) << "size " << 20 + i;
    ASSERT_LE(text.openFonts(), TextRenderer::kMaxOpenFonts);
  }
  // A line takes its primary and fallback faces together: neither may close the other.
  EXPECT_GT(text.RenderLine("Score 开始", "", 97).width, text.RenderLine("Score", "", 97).width);
}

}  // namespace

#pragma once
// UTF-8 text in the node's rectangle: a font by address (the default font when empty; glyphs
// it lacks, such as Chinese, come from the fallback font), size, colour, nine-way alignment,
// wrapping at the rectangle's width (at spaces, or between any two CJK characters), best fit
// (the largest size between the limits at which the text fits) and an outline.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
  ENG_COMPONENT(Text)

 public:
  Text() { m_RaycastTarget = false; }
  Text(const Text&) = default;

  const std::string& text() const { return m_Text; }
  void SetText(std::string t) { m_Text = std::move(t); }
  const std::string& font() const { return m_Font; }
  void SetFont(std::string address) { m_Font = std::move(address); }
  int fontSize() const { return m_FontSize; }
  void SetFontSize(int s) { m_FontSize = s; }
  TextAnchor alignment() const { return m_Alignment; }
  void SetAlignment(TextAnchor a) { m_Alignment = a; }
  HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { m_HorizontalOverflow = m; }
  VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m) { m_VerticalOverflow = m; }
  bool resizeTextForBestFit() const { return m_BestFit; }
  void SetResizeTextForBestFit(bool on) { m_BestFit = on; }
  int resizeTextMinSize() const { return m_MinSize; }
  int resizeTextMaxSize() const { return m_MaxSize; }
  void SetResizeTextMinSize(int s) { m_MinSize = s; }
  void SetResizeTextMaxSize(int s) { m_MaxSize = s; }
  float lineSpacing() const { return m_LineSpacing; }
  void SetLineSpacing(float s) { m_LineSpacing = s; }
  Color outlineColor() const { return m_OutlineColor; }
  void SetOutlineColor(Color c) { m_OutlineColor = c; }
  int outlineWidth() const { return m_OutlineWidth; }
  void SetOutlineWidth(int w) { m_OutlineWidth = w; }

  // The lines and size the text is drawn with at the current rectangle (canvas units).
  struct Layout {
    int fontSize = 0;
    float lineHeight = 0;
    std::vector<std::string> lines;
    std::vector<float> widths;
  };
  const Layout& CurrentLayout() const;
  float preferredWidth() const { return GetPreferredSize(0); }
  float preferredHeight() const { return GetPreferredSize(1); }

  float GetPreferredSize(int axis) const override;
  void Draw(Renderer& renderer, float alpha) override;
  void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

  static void DescribeFields(FieldList<Text>& f);
  // The file of a font address ("" = the default font).
  static std::string ResolveFont(const std::string& address);

 private:
  Layout MakeLayout(float width, float height, float pixelScale) const;
  // Wraps one size; returns whether it fits the height (and the width without wrapping).
  bool LayoutAtSize(int size, float width, float height, float pixelScale, Layout& out) const;
  float PixelScale() const;

  std::string m_Text;
  std::string m_Font;
  int m_FontSize = 28;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Overflow;
  bool m_BestFit = false;
  int m_MinSize = 10;
  int m_MaxSize = 40;
  float m_LineSpacing = 1;
  Color m_OutlineColor{0, 0, 0, 0.5f};
  int m_OutlineWidth = 0;

  // The last layout and what it was made for.
  mutable Layout m_layout;
  mutable std::string m_layoutKey;
  mutable float m_preferredWidth = 0;
  mutable std::string m_preferredKey;
};

}  // namespace eng

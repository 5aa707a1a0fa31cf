/*
 * Breaks UTF-8 text into lines, picks a font size and draws each line as a textured quad.
 * Measuring is done in real pixels at the node's scale and divided back into canvas units, so that
 * layout and rendering agree. Draw and the preferred height share one cached layout, keyed by its
 * inputs; the preferred width has its own cache, since it does not depend on the rectangle. The
 * setters only store values, and the next use notices the change through the key.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <map>

#include "engine/core/AssetPaths.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchorNames.h"

namespace eng {

ENG_REGISTER_COMPONENT(Text);

void Text::DescribeFields(FieldList<Text>& f) {
  f.Inherit<Graphic>();
  f.Add("text", &Text::m_Text);
  f.Add("font", &Text::m_Font);
  f.Add("fontSize", &Text::m_FontSize);
  f.Enum("alignment", &Text::m_Alignment, TextAnchorNames());
  f.Enum("horizontalOverflow", &Text::m_HorizontalOverflow,
         {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  f.Enum("verticalOverflow", &Text::m_VerticalOverflow,
         {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  f.Add("bestFit", &Text::m_BestFit);
  f.Add("minSize", &Text::m_MinSize);
  f.Add("maxSize", &Text::m_MaxSize);
  f.Add("lineSpacing", &Text::m_LineSpacing);
  f.Add("outlineColor", &Text::m_OutlineColor);
  f.Add("outlineWidth", &Text::m_OutlineWidth);
}

// Results are cached for the life of the process, failures included: an address that resolves to
// nothing gives an empty path, and keeps doing so even if the file appears later.
std::string Text::ResolveFont(const std::string& address) {
  if (address.empty()) return {};
  static std::map<std::string, std::string> s_paths;
  auto it = s_paths.find(address);
  if (it != s_paths.end()) return it->second;
  std::string path = AssetPaths::Resolve(address, {".ttf", ".ttc", ".otf"}).value_or(std::string());
  s_paths[address] = path;
  return path;
}

namespace {

// Reads the sequence length from the lead byte: 0xE4 >> 4 is 14, so three bytes. A stray
// continuation byte or an invalid lead counts as one, which keeps the caller moving forward.
size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 6) return 2;
  if ((c >> 4) == 14) return 3;
  if ((c >> 3) == 30) return 4;
  return 1;
}

uint32_t CodePointAt(const std::string& s, size_t i, size_t len) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (len == 1) return c;
  // The mask strips the length bits from the lead byte, and each further byte adds six bits. E4 B8
  // AD gives 4, then 0x138, then 0x4E2D.
  uint32_t cp = c & (0x7F >> len);
  for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// Words, single spaces and single CJK characters: the places a line may break.
std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  std::string word;
  for (size_t i = 0; i < s.size();) {
    // A sequence cut off by the end of the text is shortened to the bytes that remain, so i cannot
    // pass the end.
    size_t len = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
    uint32_t cp = CodePointAt(s, i, len);
    if (cp == ' ' || BreaksAnywhere(cp)) {
      if (!word.empty()) out.push_back(std::move(word)), word.clear();
      out.push_back(s.substr(i, len));
    } else {
      word.append(s, i, len);
    }
    i += len;
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

void TrimRight(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

}  // namespace

// Pixels per canvas unit, taken from the vertical scale. The sign is dropped for flipped nodes,
// and a scale near zero becomes 1 because callers divide by it.
float Text::PixelScale() const {
  float s = std::fabs(transform().lossyScale().y);
  return s > 0.01f ? s : 1.0f;
}

// Splits the text at newlines, wraps each paragraph greedily if asked, and reports whether the
// result fits. The output is filled in either way, so a caller can still use a layout that does
// not fit.
bool Text::LayoutAtSize(int size, float width, float height, float pixelScale, Layout& out) const {
  auto& tr = TextRenderer::Instance();
  std::string font = ResolveFont(m_Font);
  int px = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
  auto measure = [&](const std::string& s) { return static_cast<float>(tr.MeasureWidth(s, font, px)) / pixelScale; };
  out = Layout{};
  out.fontSize = size;
  out.lineHeight = static_cast<float>(tr.LineHeight(font, px)) / pixelScale * m_LineSpacing;
  bool wrap = m_HorizontalOverflow == HorizontalWrapMode::Wrap;
  bool fitsWidth = true;
  size_t start = 0;
  // The <= lets a trailing newline produce a final empty line: "a\n" gives "a" and "". Empty text
  // gives one empty line.
  while (start <= m_Text.size()) {
    size_t nl = m_Text.find('\n', start);
    std::string para = m_Text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (!wrap) {
      float w = measure(para);
      fitsWidth = fitsWidth && w <= width + 0.5f;
      out.lines.push_back(para);
      out.widths.push_back(w);
    } else {
      std::string line;
      bool wrapped = false;
      for (auto& tok : Tokens(para)) {
        if (line.empty() && wrapped && tok == " ") continue;  // no leading space after a break
        std::string candidate = line + tok;
        // An empty line accepts any token, so a word wider than the rectangle gets a line to
        // itself instead of being split. If "aa " fits but "aa bb" does not, "aa" is stored
        // without its space and "bb" starts the next line.
        if (line.empty() || measure(candidate) <= width + 0.5f) {
          line = std::move(candidate);
          continue;
        }
        TrimRight(line);
        out.lines.push_back(line);
        line = tok == " " ? std::string() : tok;
        wrapped = true;
      }
      TrimRight(line);
      out.lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // Measured only now, because trimming has changed the lines. A word that is too wide makes the
  // size fail here, which is how best fit learns to shrink it.
  if (wrap) {
    out.widths.clear();
    for (auto& l : out.lines) {
      float w = measure(l);
      fitsWidth = fitsWidth && w <= width + 0.5f;
      out.widths.push_back(w);
    }
  }
  // The half unit of slack keeps rounding errors from rejecting text that just fits.
  return fitsWidth && out.lines.size() * out.lineHeight <= height + 0.5f;
}

Text::Layout Text::MakeLayout(float width, float height, float pixelScale) const {
  Layout l;
  if (!m_BestFit) {
    LayoutAtSize(m_FontSize, width, height, pixelScale, l);
  } else {
    // Largest size that fits: fitting shrinks monotonically with the size, so bisect.
    int lo = std::max(1, m_MinSize), hi = std::max(lo, m_MaxSize);
    // The largest size is tried first, as it needs no search. Otherwise, with limits 10 and 40 and
    // 23 the largest that fits, the probes are 25, 17, 21, 23 and 24, leaving 23. If nothing fits,
    // the smallest size is used.
    if (!LayoutAtSize(hi, width, height, pixelScale, l)) {
      while (lo < hi) {
        // Rounds up, because with lo = 23 and hi = 24 rounding down would probe 23 forever.
        int mid = (lo + hi + 1) / 2;
        Layout probe;
        if (LayoutAtSize(mid, width, height, pixelScale, probe)) lo = mid;
        else hi = mid - 1;
      }
      LayoutAtSize(lo, width, height, pixelScale, l);
    }
  }
  if (m_VerticalOverflow == VerticalWrapMode::Truncate && l.lineHeight > 0) {
    // Only whole lines are kept: a height of 100 with lines of 30 holds three. A rectangle lower
    // than one line keeps none.
    size_t maxLines = static_cast<size_t>(std::max(0.0f, std::floor((height + 0.5f) / l.lineHeight)));
    if (l.lines.size() > maxLines) {
      l.lines.resize(maxLines);
      l.widths.resize(maxLines);
    }
  }
  return l;
}

// The returned reference points at the cache, so a later call may overwrite what it shows.
const Text::Layout& Text::CurrentLayout() const {
  Rect r = GetPixelAdjustedRect();
  float scale = PixelScale();
  // A compact key: the layout is remade only when something it depends on changed.
  std::string key = m_Text;
  // Appends the raw bytes of a value. A new setting that affects line breaks or size must be added
  // below, or a stale layout stays in use; alignment, colours and outline are absent because only
  // Draw reads them.
  auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  key += '\x1f';
  key += m_Font;
  put(m_FontSize);
  put(r.width);
  put(r.height);
  put(scale);
  put(m_LineSpacing);
  put(m_BestFit);
  put(m_MinSize);
  put(m_MaxSize);
  put(m_HorizontalOverflow);
  put(m_VerticalOverflow);
  if (key != m_layoutKey) {
    m_layout = MakeLayout(r.width, r.height, scale);
    m_layoutKey = std::move(key);
  }
  return m_layout;
}

// Width is that of the widest paragraph at the set font size, unwrapped and without regard to best
// fit. Height comes from the current layout, so it depends on the rectangle's present width, which
// must be settled first.
float Text::GetPreferredSize(int axis) const {
  if (axis == 0) {
    float scale = PixelScale();
    std::string key = m_Text + '\x1f' + m_Font;
    key.append(reinterpret_cast<const char*>(&m_FontSize), sizeof m_FontSize);
    key.append(reinterpret_cast<const char*>(&scale), sizeof scale);
    if (key != m_preferredKey) {
      Layout l;
      LayoutAtSize(m_FontSize, 1e9f, 1e9f, scale, l);
      float w = 0;
      for (float x : l.widths) w = std::max(w, x);
      m_preferredWidth = std::ceil(w);
      m_preferredKey = std::move(key);
    }
    return m_preferredWidth;
  }
  const Layout& l = CurrentLayout();
  return std::ceil(l.lines.size() * l.lineHeight);
}

void Text::Draw(Renderer& renderer, float alpha) {
  if (m_Text.empty()) return;
  const Layout& l = CurrentLayout();
  Rect r = GetPixelAdjustedRect();
  float scale = PixelScale();
  // Must round exactly as LayoutAtSize does, or the stored widths would not match the rendered
  // lines and alignment would drift.
  int px = std::max(1, static_cast<int>(std::lround(l.fontSize * scale)));
  std::string font = ResolveFont(m_Font);
  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
  // row 1.
  int col = static_cast<int>(m_Alignment) % 3, row = static_cast<int>(m_Alignment) / 3;
  float blockHeight = l.lines.size() * l.lineHeight;
  // The y axis points up, so lines are placed downwards from the top of the whole block.
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + blockHeight * 0.5f : r.yMin() + blockHeight;
  Matrix2D m = transform().LocalToWorld();
  Color fill = m_Color * m_tint;
  fill.a *= alpha;
  Color outline = m_OutlineColor;
  // The outline fades along with the fill: 0.5 under a fill alpha of 0.5 is drawn at 0.25.
  outline.a *= fill.a;
  auto& tr = TextRenderer::Instance();
  for (size_t i = 0; i < l.lines.size(); ++i) {
    if (l.lines[i].empty()) continue;
    float w = l.widths[i];
    float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
    float lineTop = top - i * l.lineHeight;
    const auto& line = tr.RenderLine(l.lines[i], font, px, 0);
    if (!line.texture) continue;
    // Back from pixels to canvas units: at scale 2, a texture 120 pixels wide covers 60 units.
    float lw = line.width / scale, lh = line.height / scale;
    Rect src(0, 0, static_cast<float>(line.width), static_cast<float>(line.height));
    auto drawAt = [&](float dx, float dy, Color tint) {
      Vector2 bl{x + dx, lineTop - lh + dy}, tr2{x + dx + lw, lineTop + dy};
      Vector2 corners[4] = {m.MultiplyPoint(bl), m.MultiplyPoint({tr2.x, bl.y}), m.MultiplyPoint(tr2),
                            m.MultiplyPoint({bl.x, tr2.y})};
      renderer.DrawQuad(line.texture.get(), src, corners, tint);
    };
    // The outline is the line itself drawn around the fill in eight directions: unlike a
    // stroked font it stays aligned across runs of the fallback font.
    if (m_OutlineWidth > 0 && outline.a > 0.001f) {
      float o = static_cast<float>(m_OutlineWidth);
      static constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                            {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
      for (auto& d : kDirs) drawAt(d[0] * o, d[1] * o, outline);
    }
    drawAt(0, 0, fill);
  }
}

}  // namespace eng

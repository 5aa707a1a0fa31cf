/*
 * Turns lines of UTF-8 into white textures and measures them. Rendering and width measuring both
 * decode the text, choose the main or the fallback font for each code point, and pass runs that
 * share a font to SDL_ttf. Fonts are opened on demand into a bounded cache; finished lines are
 * cached by font path, size, outline and text, and BeginFrame advances the frame count by which
 * unused lines expire.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Splits UTF-8 into code points, keeping each one's byte range.
struct CodePoint {
  uint32_t cp;
  size_t begin, end;
};
// A bad lead byte yields U+FFFD for that one byte, and a sequence cut off by the end yields one
// for all the remaining bytes. The ranges therefore cover the string without gaps.
std::vector<CodePoint> Decode(const std::string& s) {
  std::vector<CodePoint> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c >> 5) == 6) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0F;
      len = 3;
    } else if ((c >> 3) == 30) {
      cp = c & 0x07;
      len = 4;
    } else {
      out.push_back({0xFFFD, i, i + 1});
      ++i;
      continue;
    }
    if (i + len > s.size()) {
      out.push_back({0xFFFD, i, s.size()});
      break;
    }
    // Each following byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back({cp, i, i + len});
    i += len;
  }
  return out;
}

}  // namespace

TextRenderer& TextRenderer::Instance() {
  static TextRenderer instance;
  return instance;
}

TextRenderer::TextRenderer() {
  if (!TTF_WasInit()) TTF_Init();
}

TextRenderer::~TextRenderer() {
  m_lines.clear();
  for (auto& [k, f] : m_fonts)
    if (f.font) TTF_CloseFont(f.font);
}

std::string TextRenderer::DefaultFontPath() {
  static const std::string path = [] {
    if (auto p = AssetPaths::Resolve("Font/DejaVuSans", {".ttf"})) return *p;
    return std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  }();
  return path;
}

std::string TextRenderer::FallbackFontPath() {
  static const std::string path = [] {
    if (auto p = AssetPaths::Resolve("Font/WenQuanYiMicroHei", {".ttc", ".ttf"})) return *p;
    return std::string("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  }();
  return path;
}

// Resolving a font address touches the file system: once per renderer is enough.
const std::string& TextRenderer::DefaultPath() {
  if (m_defaultPath.empty()) m_defaultPath = DefaultFontPath();
  return m_defaultPath;
}

const std::string& TextRenderer::FallbackPath() {
  if (m_fallbackPath.empty()) m_fallbackPath = FallbackFontPath();
  return m_fallbackPath;
}

// The outline is part of the key because it is set on the open font itself. A font that fails to
// open is stored as null, so later calls get null without another attempt or warning while the
// entry lasts.
TTF_Font* TextRenderer::GetFont(const std::string& path, int size, int outline) {
  std::string key = FontKey(path, size, outline);
  auto it = m_fonts.find(key);
  if (it != m_fonts.end()) {
    it->second.lastUse = ++m_fontUses;
    return it->second.font;
  }
  if (m_fonts.size() >= kMaxOpenFonts) {
    // The least recently used goes; callers hold at most two fonts, both just used.
    auto oldest = m_fonts.begin();
    for (auto i = m_fonts.begin(); i != m_fonts.end(); ++i)
      if (i->second.lastUse < oldest->second.lastUse) oldest = i;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    m_fonts.erase(oldest);
  }
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) Log::Warning(Format("font '{0}' couldn't be opened: {1}", path, TTF_GetError()));
  else if (outline > 0) TTF_SetFontOutline(f, outline);
  m_fonts[key] = {f, ++m_fontUses};
  return f;
}

// The caller's local pointer holds the result, so the fallback is looked up only once text needs
// it and, if it opened, once per call.
TTF_Font* TextRenderer::Fallback(TTF_Font*& cached, int size, int outline) {
  if (!cached) cached = GetFont(FallbackPath(), size, outline);
  return cached;
}

int TextRenderer::LineHeight(const std::string& fontPath, int size) {
  TTF_Font* f = GetFont(fontPath.empty() ? DefaultPath() : fontPath, size, 0);
  return f ? TTF_FontLineSkip(f) : size;
}

// The result refers to a cache entry that BeginFrame may drop, so it is not for keeping across
// frames.
const TextRenderer::Line& TextRenderer::RenderLine(const std::string& utf8, const std::string& fontPath, int size,
                                                   int outline) {
  if (size <= 0) size = 1;
  std::string path = fontPath.empty() ? DefaultPath() : fontPath;
  // The separators keep the numbers apart: without them size 1 with outline 10 and size 11 with
  // outline 0 would both read 110.
  std::string key = path + '\x1f' + std::to_string(size) + '\x1f' + std::to_string(outline) + '\x1f' + utf8;
  auto it = m_lines.find(key);
  if (it != m_lines.end()) {
    it->second.lastUsedFrame = m_frame;
    return it->second;
  }

  Line line;
  line.lastUsedFrame = m_frame;
  TTF_Font* primary = GetFont(path, size, outline);
  TTF_Font* fallback = nullptr;
  // Set before the text is looked at, so an empty line still has a height, with zero width and no
  // texture.
  line.height = primary ? TTF_FontHeight(primary) : size;
  if (!utf8.empty() && primary) {
    // Runs of code points that one font draws.
    struct Run {
      TTF_Font* font;
      std::string text;
    };
    std::vector<Run> runs;
    for (auto& cp : Decode(utf8)) {
      TTF_Font* f = primary;
      // Code points above 0xFFFF are not looked up in the main font. Whatever the fallback lacks
      // too stays with the main font.
      if (cp.cp > 0xFFFF || !TTF_GlyphIsProvided32(primary, cp.cp)) {
        if (TTF_Font* fb = Fallback(fallback, size, outline); fb && TTF_GlyphIsProvided32(fb, cp.cp)) f = fb;
      }
      if (runs.empty() || runs.back().font != f) runs.push_back({f, {}});
      runs.back().text.append(utf8, cp.begin, cp.end - cp.begin);
    }
    std::vector<SDL_Surface*> parts;
    int width = 0, ascent = TTF_FontAscent(primary), height = line.height;
    for (auto& r : runs) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
      // Failed runs are stored as null to keep parts and runs in step by index.
      parts.push_back(s);
      if (s) {
        width += s->w;
        // Lines up the baselines: with ascents of 30 and 26 the fallback run starts 4 pixels down,
        // and a run 40 high then needs a height of 44.
        int top = ascent - TTF_FontAscent(r.font);
        height = std::max(height, top + s->h);
      }
    }
    if (width > 0) {
      SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      // Transparent but white, so filtering at glyph edges doesn't mix in a dark colour.
      SDL_FillRect(out, nullptr, 0x00FFFFFFu);
      int x = 0;
      for (size_t i = 0; i < parts.size(); ++i) {
        SDL_Surface* s = parts[i];
        if (!s) continue;
        // Copies colour and alpha as they are instead of blending them with the background.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, std::max(0, ascent - TTF_FontAscent(runs[i].font)), s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        x += s->w;
      }
      line.width = width;
      line.height = height;
      line.texture = std::make_shared<Texture>(out);
      line.texture->SetOwner(MemoryOwner::TextLines);
    }
    for (auto* s : parts)
      if (s) SDL_FreeSurface(s);
  }
  auto [pos, _] = m_lines.emplace(std::move(key), std::move(line));
  return pos->second;
}

// Renders the line and leaves it cached, so drawing it later at the same size without an outline
// costs only a lookup.
Vector2 TextRenderer::Measure(const std::string& utf8, const std::string& fontPath, int size) {
  const Line& l = RenderLine(utf8, fontPath, size);
  return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

// Splits runs as RenderLine does but only asks for their sizes, so no surface or texture is made.
// Empty text or a main font that can't be opened gives 0.
int TextRenderer::MeasureWidth(const std::string& utf8, const std::string& fontPath, int size) {
  if (utf8.empty()) return 0;
  if (size <= 0) size = 1;
  TTF_Font* primary = GetFont(fontPath.empty() ? DefaultPath() : fontPath, size, 0);
  if (!primary) return 0;
  TTF_Font* fallback = nullptr;
  int total = 0;
  TTF_Font* runFont = nullptr;
  std::string run;
  auto flush = [&] {
    int w = 0, h = 0;
    if (!run.empty() && runFont && TTF_SizeUTF8(runFont, run.c_str(), &w, &h) == 0) total += w;
    run.clear();
  };
  for (auto& cp : Decode(utf8)) {
    TTF_Font* f = primary;
    if (cp.cp > 0xFFFF || !TTF_GlyphIsProvided32(primary, cp.cp))
      if (TTF_Font* fb = Fallback(fallback, size, 0); fb && TTF_GlyphIsProvided32(fb, cp.cp)) f = fb;
    if (f != runFont) {
      // Must come before runFont changes, as the gathered text is measured with the font it was
      // gathered for.
      flush();
      runFont = f;
    }
    run.append(utf8, cp.begin, cp.end - cp.begin);
  }
  // The last run has no font change after it to add its width.
  flush();
  return total;
}

void TextRenderer::BeginFrame() {
  ++m_frame;
  if (m_frame % 60 != 0) return;
  // The sweep runs every 60th frame, so a line can outlive the 120 frame limit: one last used in
  // frame 10 survives the sweep at 120 and goes at 180.
  std::erase_if(m_lines, [this](const auto& kv) { return m_frame - kv.second.lastUsedFrame > 120; });
}

}  // namespace eng

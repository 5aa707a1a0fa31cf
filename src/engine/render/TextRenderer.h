#pragma once
// Lines of UTF-8 text rendered to white textures (tint them when drawing), cached by
// text, font, size and outline. Glyphs the font lacks (Chinese) come from the fallback
// font. Works without a renderer, so layout can measure text in tests.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Texture;

class TextRenderer {
 public:
  static TextRenderer& Instance();
  ~TextRenderer();

  struct Line {
    std::shared_ptr<Texture> texture;  // null for an empty line
    int width = 0;
    int height = 0;
    int64_t lastUsedFrame = 0;
  };

  // fontPath empty means the default font.
  const Line& RenderLine(const std::string& utf8, const std::string& fontPath, int size, int outline = 0);
  Vector2 Measure(const std::string& utf8, const std::string& fontPath, int size);
  // Width in pixels of one line, measured without rendering it (for wrapping and layout).
  int MeasureWidth(const std::string& utf8, const std::string& fontPath, int size);
  int LineHeight(const std::string& fontPath, int size);
  // Frees lines unused for a while; called by the renderer each frame.
  void BeginFrame();
  size_t cachedLines() const { return m_lines.size(); }
  size_t openFonts() const { return m_fonts.size(); }
  bool FontOpen(const std::string& path, int size, int outline = 0) const {
    return m_fonts.count(FontKey(path, size, outline)) > 0;
  }
  // Fonts open at once: each size is a face of its own, and fitting a text tries several.
  static constexpr size_t kMaxOpenFonts = 24;

  static std::string DefaultFontPath();
  static std::string FallbackFontPath();

 private:
  TextRenderer();
  static std::string FontKey(const std::string& path, int size, int outline) {
    return path + "#" + std::to_string(size) + "#" + std::to_string(outline);
  }
  TTF_Font* GetFont(const std::string& path, int size, int outline);
  // The fallback font at the size, opened only once a text needs a glyph the primary lacks.
  TTF_Font* Fallback(TTF_Font*& cached, int size, int outline);
  const std::string& DefaultPath();
  const std::string& FallbackPath();
  std::string m_defaultPath, m_fallbackPath;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int64_t lastUse = 0;
  };
  std::unordered_map<std::string, OpenFont> m_fonts;
  int64_t m_fontUses = 0;
  std::unordered_map<std::string, Line> m_lines;
  Line m_empty;
  int64_t m_frame = 0;
};

}  // namespace eng

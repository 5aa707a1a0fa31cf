#pragma once
// Pixels in memory (an SDL surface) with the GPU copy made on first draw. Textures can be
// loaded and measured without a renderer, so content loads in tests that draw nothing.
#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Blitter.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Takes ownership of the surface (converted to 32-bit ARGB).
  explicit Texture(SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Load(const std::string& path);
  // A solid white texture, for filled shapes and tinted quads.
  static std::shared_ptr<Texture> White();
  // A soft-edged filled circle, white; tint it when drawing.
  static std::shared_ptr<Texture> Circle(int diameter);

  int width() const { return m_width; }
  int height() const { return m_height; }
  SDL_Surface* surface() const { return m_surface; }
  SDL_Texture* Get(SDL_Renderer* renderer);
  // A copy of a src region resampled to w x h, cached: the software renderer blends 1:1
  // copies, and a screen keeps drawing its images at the same sizes.
  Texture* Baked(int srcX, int srcY, int srcW, int srcH, int w, int h);
  // Every pixel fully opaque (worked out once), so a draw covering the screen hides what is beneath.
  bool opaque() { Survey(); return m_opaque; }
  // Every pixel the same (worked out once): such an image draws as a fill at any size.
  bool solid(uint32_t& argb) { Survey(); argb = m_solidColour; return m_solid; }
  // The largest fully opaque rectangle (worked out once; empty for small images, whose
  // cover hides too little to look for): what a draw of it hides beneath.
  const PixelRect& opaqueCore();
  std::string name;

 private:
  SDL_Surface* m_surface = nullptr;
  SDL_Texture* m_texture = nullptr;
  SDL_Renderer* m_owner = nullptr;
  int m_width = 0, m_height = 0;
  void Survey();
  bool m_surveyed = false, m_opaque = false, m_solid = false;
  uint32_t m_solidColour = 0;
  bool m_coreKnown = false;
  PixelRect m_core;
  std::map<std::array<int, 6>, std::unique_ptr<Texture>> m_baked;
  int64_t m_bakedPixels = 0;
};

}  // namespace eng

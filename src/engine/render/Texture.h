#pragma once
// Pixels in memory (an SDL surface) with the GPU copy made on first draw. Textures can be
// loaded and measured without a renderer, so content loads in tests that draw nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture {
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
  // A copy of a src region resampled to w x h and tinted by rgb, cached: the software
  // renderer blends plain 1:1 copies many times faster than it scales or tints.
  Texture* Baked(int srcX, int srcY, int srcW, int srcH, int w, int h, uint32_t rgb);
  std::string name;

 private:
  SDL_Surface* m_surface = nullptr;
  SDL_Texture* m_texture = nullptr;
  SDL_Renderer* m_owner = nullptr;
  int m_width = 0, m_height = 0;
  std::unordered_map<std::string, std::unique_ptr<Texture>> m_baked;
};

}  // namespace eng

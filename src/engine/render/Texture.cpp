#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

Texture::Texture(SDL_Surface* surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = conv;
  }
  m_surface = surface;
  if (m_surface) {
    m_width = m_surface->w;
    m_height = m_surface->h;
    SDL_SetSurfaceBlendMode(m_surface, SDL_BLENDMODE_BLEND);
  }
}

Texture::~Texture() {
  if (m_texture) SDL_DestroyTexture(m_texture);
  if (m_surface) SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    Log::Warning(Format("texture '{0}' couldn't be loaded: {1}", path, IMG_GetError()));
    return nullptr;
  }
  auto t = std::make_shared<Texture>(s);
  t->name = path;
  return t;
}

std::shared_ptr<Texture> Texture::White() {
  static std::weak_ptr<Texture> cache;
  if (auto t = cache.lock()) return t;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
  auto t = std::make_shared<Texture>(s);
  t->name = "white";
  cache = t;
  return t;
}

std::shared_ptr<Texture> Texture::Circle(int diameter) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  float r = diameter * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(r - d, 0.0f, 1.0f);
      Uint32 alpha = static_cast<Uint32>(a * 255.0f);
      px[y * (s->pitch / 4) + x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  auto t = std::make_shared<Texture>(s);
  t->name = "circle";
  return t;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
  if (!m_surface || !renderer) return nullptr;
  if (m_texture && m_owner == renderer) return m_texture;
  if (m_texture) SDL_DestroyTexture(m_texture);
  m_texture = SDL_CreateTextureFromSurface(renderer, m_surface);
  m_owner = renderer;
  if (m_texture) SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
  return m_texture;
}

}  // namespace eng

#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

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

Texture* Texture::Baked(int srcX, int srcY, int srcW, int srcH, int w, int h, uint32_t rgb) {
  if (!m_surface || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  char key[96];
  std::snprintf(key, sizeof key, "%d,%d,%d,%d,%d,%d,%06x", srcX, srcY, srcW, srcH, w, h, rgb & 0xFFFFFFu);
  auto it = m_baked.find(key);
  if (it != m_baked.end()) return it->second.get();
  if (m_baked.size() >= 256) m_baked.clear();
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect s{srcX, srcY, srcW, srcH};
  SDL_Rect d{0, 0, w, h};
  SDL_SetSurfaceBlendMode(m_surface, SDL_BLENDMODE_NONE);
  if (srcW == w && srcH == h) SDL_BlitSurface(m_surface, &s, out, &d);
  else SDL_SoftStretchLinear(m_surface, &s, out, &d);
  SDL_SetSurfaceBlendMode(m_surface, SDL_BLENDMODE_BLEND);
  if ((rgb & 0xFFFFFFu) != 0xFFFFFFu) {
    Uint32 r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    auto* px = static_cast<Uint32*>(out->pixels);
    int stride = out->pitch / 4;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Uint32 p = px[y * stride + x];
        Uint32 pr = ((p >> 16) & 0xFF) * r / 255, pg = ((p >> 8) & 0xFF) * g / 255, pb = (p & 0xFF) * b / 255;
        px[y * stride + x] = (p & 0xFF000000u) | (pr << 16) | (pg << 8) | pb;
      }
    }
  }
  auto t = std::make_unique<Texture>(out);
  Texture* raw = t.get();
  m_baked.emplace(key, std::move(t));
  return raw;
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

#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Blitter.h"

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

Texture* Texture::Baked(int srcX, int srcY, int srcW, int srcH, int w, int h) {
  if (!m_surface || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  if (srcX < 0 || srcY < 0 || srcW <= 0 || srcH <= 0 || srcX + srcW > m_width || srcY + srcH > m_height) return nullptr;
  std::array<int, 6> key{srcX, srcY, srcW, srcH, w, h};
  auto it = m_baked.find(key);
  if (it != m_baked.end()) return it->second.get();
  // A tween that scales an image makes a new size every frame: the cache stays bounded.
  constexpr int64_t kBudgetPixels = 4 << 20;
  if (m_baked.size() >= 256 || m_bakedPixels + static_cast<int64_t>(w) * h > kBudgetPixels) {
    m_baked.clear();
    m_bakedPixels = 0;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const int stride = m_surface->pitch / 4;
  ConstPixelSpan from{static_cast<const uint32_t*>(m_surface->pixels) + static_cast<std::ptrdiff_t>(srcY) * stride + srcX,
                      srcW, srcH, stride};
  Blitter::Resample(from, {static_cast<uint32_t*>(out->pixels), w, h, out->pitch / 4});
  auto t = std::make_unique<Texture>(out);
  Texture* raw = t.get();
  m_bakedPixels += static_cast<int64_t>(w) * h;
  m_baked.emplace(key, std::move(t));
  return raw;
}

void Texture::Survey() {
  if (m_surveyed) return;
  m_surveyed = true;
  if (!m_surface || m_width <= 0 || m_height <= 0) return;
  const int stride = m_surface->pitch / 4;
  const auto* px = static_cast<const uint32_t*>(m_surface->pixels);
  m_solidColour = px[0];
  m_opaque = m_solid = true;
  for (int y = 0; y < m_height && (m_opaque || m_solid); ++y) {
    const uint32_t* row = px + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < m_width; ++x) {
      m_opaque = m_opaque && (row[x] >> 24) == 255;
      m_solid = m_solid && row[x] == m_solidColour;
    }
  }
}

const PixelRect& Texture::opaqueCore() {
  if (m_coreKnown) return m_core;
  m_coreKnown = true;
  if (opaque()) m_core = {0, 0, m_width, m_height};
  else if (static_cast<int64_t>(m_width) * m_height >= 128 * 128)
    m_core = Blitter::OpaqueCore({static_cast<const uint32_t*>(m_surface->pixels), m_width, m_height, m_surface->pitch / 4});
  return m_core;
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

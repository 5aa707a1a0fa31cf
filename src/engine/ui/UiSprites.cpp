/*
 * Turns addresses into sprites: "Builtin/" names are painted pixel by pixel into SDL surfaces,
 * other addresses go to the installed loader and then to the content files. Load is the centre of
 * it, checking the cache first and storing what it made; LoadTexture and the two free functions at
 * the end pass through it. Shapes are held by strong pointers and images by weak ones.
 */
#include "engine/ui/UiSprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/templates/FieldList.h"

namespace eng {

namespace {

// Shapes made in code are small and kept; an image decoded from a file stays while something
// shows it, so a screen left behind gives its pixels back.
struct SpriteCache {
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> shapes;
  std::map<std::string, std::weak_ptr<Sprite>, std::less<>> images;
  UiSprites::Loader loader;
};

SpriteCache& Cache() {
  static SpriteCache s_cache;
  return s_cache;
}

// Coverage of a pixel by a rounded rectangle, for soft (anti-aliased) edges.
float RoundRectCoverage(float px, float py, float w, float h, float r) {
  // The nearest point of the rectangle shrunk by r on each side; the distance to it decides the
  // coverage. With w = h = 96 and r = 30, the corner pixel (0.5, 0.5) is about 41.7 from (30, 30)
  // and gets 0, while (0.5, 48) is 29.5 away and gets 1. The radius may be at most half of either
  // side, as std::clamp needs ordered bounds.
  float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
  float d = std::hypot(px - cx, py - cy);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

std::shared_ptr<Sprite> MakeSprite(SDL_Surface* s, const char* name, float border) {
  auto tex = std::make_shared<Texture>(s);
  tex->name = name;
  tex->SetOwner(MemoryOwner::GeneratedImages);
  auto sprite = Sprite::FromTexture(tex, name);
  sprite->border = {border, border, border, border};
  return sprite;
}

std::shared_ptr<Sprite> Shape(std::string_view name) {
  if (name == "White") return Sprite::FromTexture(Texture::White(), "White");
  if (name == "RoundRect") return UiSprites::RoundedRect(96, 96, 30);
  if (name == "RoundRectSmall") return UiSprites::RoundedRect(48, 48, 14);
  if (name == "Pill") return UiSprites::RoundedRect(96, 96, 47);
  if (name == "Circle") return UiSprites::RoundedRect(128, 128, 63);
  if (name == "Glossy") return UiSprites::RoundedRect(96, 96, 30, 0.35f);
  if (name == "Frame") return UiSprites::RoundedRect(96, 96, 30, 0, 5);
  if (name == "Check" || name == "Arrow") {
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float a = 0;
        if (name == "Check") {
          // Two strokes of a tick, distance-based for smooth edges.
          auto seg = [&](float x0, float y0, float x1, float y1) {
            float dx = x1 - x0, dy = y1 - y0,
                  t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            // Distance to the nearest point of the segment: t is the projection onto it, held to
            // 0..1 so that the ends come out round.
            return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
          };
          // The strokes meet at (26, 48). Pixels within 5.5 of either are opaque, and the alpha
          // falls to 0 at 6.5.
          float d = std::min(seg(12, 34, 26, 48), seg(26, 48, 52, 16));
          a = std::clamp(6.5f - d, 0.0f, 1.0f);
        } else {
          // A downward triangle.
          float t = (y - 20.0f) / 24.0f;
          // The half width shrinks from 22 at row 20 to 0 at row 44. At row 32 it is 11, so column
          // 32 is opaque and column 43 gets 0.5.
          if (t >= 0 && t <= 1) a = std::clamp((1 - t) * 22.0f - std::fabs(x - 32.0f) + 0.5f, 0.0f, 1.0f);
        }
        // The pitch is in bytes, hence the division by 4 for 32-bit pixels. Colour stays white at
        // any alpha, which leaves the tint to the image's colour.
        px[y * (s->pitch / 4) + x] = (static_cast<uint32_t>(a * 255.0f) << 24) | 0x00FFFFFFu;
      }
    return MakeSprite(s, name == "Check" ? "Check" : "Arrow", 0);
  }
  // An unknown name gives null, and Load doesn't look for a file in its place.
  return nullptr;
}

// 9-slice borders of the content's sprites by address, from "Sprites/slices.json"
// (left, bottom, right, top in pixels), read once.
const std::map<std::string, SpriteBorder, std::less<>>& Slices() {
  static std::map<std::string, SpriteBorder, std::less<>> s_slices = [] {
    std::map<std::string, SpriteBorder, std::less<>> out;
    constexpr const char* kAddress = "Sprites/slices.json";
    auto path = AssetPaths::Resolve(kAddress, {});
    // Without the file the table is simply empty, with no warning.
    if (!path) return out;
    auto text = AssetPaths::ReadFile(*path);
    // Parsing with exceptions off turns bad or empty text into a discarded value, which the object
    // test below catches.
    auto j = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!j.is_object()) {
      Log::Warning(std::string(kAddress) + ": not a JSON object; sprites load without borders");
      return out;
    }
    for (auto& [address, v] : j.items())
      if (v.is_array() && v.size() == 4 && v[0].is_number())
        out[address] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return out;
  }();
  return s_slices;
}

}  // namespace

std::shared_ptr<Sprite> UiSprites::RoundedRect(int width, int height, int radius, float gloss, int outline) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<uint32_t*>(s->pixels);
  float w = static_cast<float>(width), h = static_cast<float>(height), r = static_cast<float>(radius);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float a = RoundRectCoverage(fx, fy, w, h, r);
      if (outline > 0) {
        float o = static_cast<float>(outline);
        // The same shape moved in by the outline's width; subtracting its coverage leaves a ring.
        // For "Frame" that is an 86 by 86 rectangle of radius 25 inside one of 96 by 96 and radius
        // 30.
        float inner = RoundRectCoverage(fx - o, fy - o, w - 2 * o, h - 2 * o, std::max(1.0f, r - o));
        a = std::max(0.0f, a - inner);
      }
      float v = 1.0f;
      if (gloss > 0) {
        // Darker towards the bottom, a light band near the top.
        float t = fy / h;
        v = 1.0f - gloss * 0.6f * t;
        // The band fades out at 0.45 of the height. With gloss 0.35 the value stays at 1 down to
        // about 0.29 of the height, then drops to about 0.79 at the bottom.
        if (t < 0.45f) v = std::min(1.0f, v + gloss * 0.5f * (1.0f - t / 0.45f));
      }
      auto c = static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
      px[y * (s->pitch / 4) + x] = (static_cast<uint32_t>(a * 255.0f) << 24) | (c << 16) | (c << 8) | c;
    }
  // Borders just past the corner's curve, leaving at least a pixel of middle to stretch.
  int border = std::min(radius + 2, (std::min(width, height) - 1) / 2);
  auto sprite = MakeSprite(s, "RoundRect", static_cast<float>(border));
  return sprite;
}

std::shared_ptr<Sprite> UiSprites::Load(std::string_view address) {
  auto& cache = Cache();
  const bool shape = address.starts_with("Builtin/");
  if (shape) {
    if (auto it = cache.shapes.find(address); it != cache.shapes.end()) return it->second;
  } else if (auto it = cache.images.find(address); it != cache.images.end()) {
    // A weak pointer that has expired falls through, and the image is loaded again.
    if (auto kept = it->second.lock()) return kept;
  }
  std::shared_ptr<Sprite> sprite;
  if (shape) sprite = Shape(address.substr(8));
  else if (cache.loader) sprite = cache.loader(address);
  // Also reached when a loader is installed but returned null. Slice borders are applied only to
  // sprites loaded here, so a loader must set its own.
  if (!sprite && !shape) {
    if (auto path = AssetPaths::Resolve(address, {".png", ".jpg"}))
      if (auto tex = Texture::Load(*path)) sprite = Sprite::FromTexture(tex, std::string(address));
    if (sprite)
      if (auto it = Slices().find(address); it != Slices().end()) sprite->border = it->second;
  }
  // Failures aren't remembered, so the next call tries again. Images need insert_or_assign because
  // an expired entry may still hold the key, and emplace would leave it there.
  if (sprite) {
    if (shape) cache.shapes.emplace(std::string(address), sprite);
    else cache.images.insert_or_assign(std::string(address), sprite);
  }
  return sprite;
}

std::shared_ptr<Texture> UiSprites::LoadTexture(std::string_view address) {
  auto s = Load(address);
  return s ? s->texture : nullptr;
}

void UiSprites::SetLoader(Loader loader) { Cache().loader = std::move(loader); }
// Sprites still held elsewhere live on, but the next Load of their address makes a new one. The
// loader and the slice table stay.
void UiSprites::ClearCache() {
  Cache().shapes.clear();
  Cache().images.clear();
}
std::shared_ptr<Sprite> LoadSpriteAsset(std::string_view address) { return UiSprites::Load(address); }
std::shared_ptr<Texture> LoadTextureAsset(std::string_view address) { return UiSprites::LoadTexture(address); }

}  // namespace eng

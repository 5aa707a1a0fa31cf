/*
 * Holds images as 32-bit ARGB pixels that can be dropped and decoded again, along with the copies
 * made from them for drawing. Decode learns an image's size, from the PNG header when it can, and
 * enters the image in a registry; surface() decodes the pixels on demand and stamps the frame of
 * the read. ReleaseIdle and CopyMade judge by that stamp, so code that needs the earlier one must
 * take it before calling surface(). Baked keeps resized copies in one cache shared by all
 * textures, while Get keeps a single copy for the current renderer.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/render/Blitter.h"
#include "engine/render/TextureLru.h"

namespace eng {

namespace {

// Source serial, region and size.
using ResampleKey = std::array<int64_t, 7>;

// Room for the resampled images of one busy screen; a tween that scales an image makes a
// new size every frame, and those go first.
constexpr int64_t kResampleBudget = 6ll << 20;

TextureLru<ResampleKey>& Resamples() {
  static TextureLru<ResampleKey> s_cache(kResampleBudget);
  return s_cache;
}

// Only uniqueness matters here, not order against other memory, so relaxed is enough.
uint64_t NextSerial() {
  static std::atomic<uint64_t> s_next{1};
  return s_next.fetch_add(1, std::memory_order_relaxed);
}

bool IsPng(const std::string& bytes) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

// A PNG decoded straight into ARGB: SDL_image gives another byte order, and converting a
// large image held both copies at once.
SDL_Surface* DecodePng(const std::string& encoded) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) {
    SDL_SetError("%s", image.message);
    return nullptr;
  }
  image.format = PNG_FORMAT_BGRA;  // ARGB8888 in a little-endian word
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    png_image_free(&image);
    return nullptr;
  }
  // The stride is counted in components, which are one byte each in this format, so SDL's pitch
  // fits as it is. A successful finish also frees what libpng holds, hence no png_image_free after
  // it.
  if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
    SDL_SetError("%s", image.message);
    SDL_FreeSurface(s);
    png_image_free(&image);
    return nullptr;
  }
  return s;
}

SDL_Surface* DecodeSurface(const std::string& encoded) {
  SDL_Surface* s = nullptr;
  // BGRA bytes form an ARGB8888 word only on a little-endian machine, so elsewhere PNGs take the
  // SDL_image path too. The closing 1 there has SDL_image free the RWops.
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN && IsPng(encoded)) s = DecodePng(encoded);
  else s = IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1);
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = conv;
  }
  if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

// A PNG's size from its header, so an image that is never drawn is never decoded.
bool PngSize(const std::string& bytes, int& w, int& h) {
  // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, checksum
  // 4. That puts the type at 12, the width at 16 and the height at 20.
  if (bytes.size() < 33 || !IsPng(bytes) || bytes.compare(12, 4, "IHDR") != 0) return false;
  auto be32 = [&](size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  uint32_t pw = be32(16), ph = be32(20);
  // A refused size is not an error: Decode then measures the image by decoding it.
  if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// The textures that can let their pixels go. The last reference to a texture may drop on
// the file reader's thread.
struct Decodables {
  std::mutex mutex;
  std::unordered_set<Texture*> textures;
};

Decodables& Registry() {
  static Decodables s_registry;
  return s_registry;
}

}  // namespace

// A null surface is allowed: the size stays 0 and Decode fills it in from the header. A surface in
// another format is freed once converted, so the caller must not use it afterwards.
Texture::Texture(SDL_Surface* surface) {
  m_serial = NextSerial();
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = conv;
  }
  if (surface) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  Adopt(surface);
  if (m_surface) {
    m_width = m_surface->w;
    m_height = m_surface->h;
  }
}

Texture::~Texture() {
  // Leaves the registry before anything is freed: ReleaseIdle walks it under the same lock and
  // must not meet a texture that is half gone.
  if (m_registered) {
    std::lock_guard lock(Registry().mutex);
    Registry().textures.erase(this);
  }
  MemoryLedger::Add(MemoryOwner::RendererCopies, -m_copyBytes);
  if (m_texture) SDL_DestroyTexture(m_texture);
  Release();
}

// Doesn't free an earlier surface, so it may only be called while m_surface is null. The size
// counts whole rows: 100 x 50 pixels with a pitch of 400 are 20,000 bytes. The stamp keeps fresh
// pixels from looking idle at once.
void Texture::Adopt(SDL_Surface* surface) {
  m_surface = surface;
  m_bytes = surface ? static_cast<int64_t>(surface->pitch) * surface->h : 0;
  if (surface) m_lastRead = Time::frameCount();
  MemoryLedger::Add(m_ownerTag, m_bytes);
}

// Width and height stay, so a decodable texture remains valid() without its pixels.
void Texture::Release() {
  if (!m_surface) return;
  MemoryLedger::Add(m_ownerTag, -m_bytes);
  SDL_FreeSurface(m_surface);
  m_surface = nullptr;
  m_bytes = 0;
}

// Moves the bytes already counted to the new owner, so that a later Release subtracts them from
// the tag they were added to.
void Texture::SetOwner(MemoryOwner owner) {
  MemoryLedger::Add(m_ownerTag, -m_bytes);
  m_ownerTag = owner;
  MemoryLedger::Add(m_ownerTag, m_bytes);
}

SDL_Surface* Texture::surface() const {
  if (!m_surface && m_decodable) {
    std::optional<std::string> read;
    if (m_encoded.empty()) read = AssetPaths::ReadFile(m_path);
    SDL_Surface* s = DecodeSurface(read ? *read : m_encoded);
    // Callers check regions and walk rows by m_width and m_height, so a file that changed size
    // since it was measured counts as broken.
    if (s && (s->w != m_width || s->h != m_height)) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
    if (!s) {
      // A broken or vanished file: said once, then drawn as nothing.
      Log::Warning(Format("texture '{0}' couldn't be decoded: {1}", name, SDL_GetError()));
      // With no pixels and this flag off, valid() turns false, which stops further attempts and
      // repeated warnings.
      m_decodable = false;
      return nullptr;
    }
    const_cast<Texture*>(this)->Adopt(s);
  }
  m_lastRead = Time::frameCount();
  return m_surface;
}

// With the last read in frame 99 and now frame 100, the copy is not worth keeping; with a read in
// frame 90 it is. A 512 x 512 image is exactly 1 MiB and already counts as large. Only registered
// textures let go, since the others have nothing to decode from.
bool Texture::CopyMade(int64_t readBefore) {
  if (Time::frameCount() - readBefore <= 1) return false;
  if (m_registered && m_bytes >= kLargeBytes) Release();
  return true;
}

// For a last read in frame 10, a large image goes in frame 13 and any other in frame 41. Release
// leaves the registry alone, so the loop may call it while iterating.
void Texture::ReleaseIdle() {
  const int64_t frame = Time::frameCount();
  std::lock_guard lock(Registry().mutex);
  for (Texture* t : Registry().textures)
    if (t->m_surface && frame - t->m_lastRead > (t->m_bytes >= kLargeBytes ? kLargeIdleFrames : kIdleFrames))
      t->Release();
}

// A PNG with a readable header gets its texture without being decoded, so damage further in shows
// up only at the first surface() call. Other images are decoded here, and null means that failed.
std::shared_ptr<Texture> Texture::Decode(std::string encoded, const std::string& name, std::string path) {
  int w = 0, h = 0;
  SDL_Surface* s = nullptr;
  if (!PngSize(encoded, w, h)) {
    // Measured by decoding: the pixels stay until they are idle.
    s = DecodeSurface(encoded);
    if (!s) return nullptr;
  }
  auto t = std::make_shared<Texture>(s);
  t->name = name;
  t->SetOwner(MemoryOwner::DecodedImages);
  if (!s) {
    t->m_width = w;
    t->m_height = h;
  }
  if (path.empty()) t->m_encoded = std::move(encoded);
  t->m_path = std::move(path);
  t->m_decodable = true;
  t->m_registered = true;
  // Registered last, when every field is set, because ReleaseIdle can see the texture from here
  // on.
  std::lock_guard lock(Registry().mutex);
  Registry().textures.insert(t.get());
  return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  auto bytes = AssetPaths::ReadFile(path);
  auto t = bytes ? Decode(std::move(*bytes), path, path) : nullptr;
  // Moving the string out leaves the optional engaged, so this still tells a missing file from a
  // bad image.
  if (!t) Log::Warning(Format("texture '{0}' couldn't be loaded: {1}", path, bytes ? SDL_GetError() : "no such file"));
  return t;
}

std::shared_ptr<Texture> Texture::White() {
  // The weak pointer shares one texture while somebody holds it, and lets it be freed and remade
  // otherwise.
  static std::weak_ptr<Texture> cache;
  if (auto t = cache.lock()) return t;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
  auto t = std::make_shared<Texture>(s);
  t->name = "white";
  t->SetOwner(MemoryOwner::GeneratedImages);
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
  t->SetOwner(MemoryOwner::GeneratedImages);
  return t;
}

Texture* Texture::Baked(int srcX, int srcY, int srcW, int srcH, int w, int h, bool* direct) {
  if (direct) *direct = false;
  if (!valid() || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  if (srcX < 0 || srcY < 0 || srcW <= 0 || srcH <= 0 || srcX + srcW > m_width || srcY + srcH > m_height) return nullptr;
  // The serial stands for the image, so copies of a texture that is gone can't be found by a later
  // one.
  ResampleKey key{static_cast<int64_t>(m_serial), srcX, srcY, srcW, srcH, w, h};
  auto& cache = Resamples();
  if (auto kept = cache.Find(key)) return kept.get();
  // Taken before surface() below overwrites it with the current frame.
  const int64_t readBefore = m_lastRead;
  // While a tween runs, the first request for a size is only noted and drawn directly; a second
  // one within the cache's idle window goes on to make a copy.
  if (direct && cache.ForOneFrame(key, readBefore)) {
    *direct = true;
    return nullptr;
  }
  SDL_Surface* pixels = surface();
  if (!pixels) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const int stride = pixels->pitch / 4;
  ConstPixelSpan from{static_cast<const uint32_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(srcY) * stride + srcX,
                      srcW, srcH, stride};
  Blitter::Resample(from, {static_cast<uint32_t*>(out->pixels), w, h, out->pitch / 4});
  // Must follow the resampling: it may free the surface that pixels and from point into.
  const bool keep = CopyMade(readBefore);
  auto t = std::make_shared<Texture>(out);
  t->SetOwner(MemoryOwner::Resamples);
  Texture* raw = t.get();
  // A size seen once lives until the next copy is made, long enough for its draw.
  static std::shared_ptr<Texture> s_once;
  // Ends the life of the previous one-off copy, which is why a returned pointer holds only until
  // the next call.
  s_once.reset();
  // With direct, a size being scaled is copied only once it was asked for before.
  if (keep || direct || cache.SeenBefore(key)) cache.Insert(key, std::move(t));
  else s_once = std::move(t);
  // Still owned, by s_once or by the cache, whose trimming leaves the newest entry in place.
  return raw;
}

void Texture::Survey() {
  if (m_surveyed) return;
  m_surveyed = true;
  // A look once in the image's life, not a read that should keep its pixels.
  const int64_t readBefore = m_lastRead;
  // If decoding fails, both flags stay false for good, as the survey is not repeated.
  SDL_Surface* pixels = valid() ? surface() : nullptr;
  m_lastRead = readBefore;
  if (!pixels) return;
  const int stride = pixels->pitch / 4;
  const auto* px = static_cast<const uint32_t*>(pixels->pixels);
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

// A fully opaque image is its own core. Otherwise the search runs only from 128 x 128 = 16,384
// pixels up, and m_core keeps its initial value below that.
const PixelRect& Texture::opaqueCore() {
  if (m_coreKnown) return m_core;
  m_coreKnown = true;
  if (opaque()) m_core = {0, 0, m_width, m_height};
  else if (static_cast<int64_t>(m_width) * m_height >= 128 * 128) {
    // Looked at once, like the survey: not a read that should keep the pixels.
    const int64_t readBefore = m_lastRead;
    if (SDL_Surface* pixels = surface())
      m_core =
          Blitter::OpaqueCore({static_cast<const uint32_t*>(pixels->pixels), m_width, m_height, pixels->pitch / 4});
    m_lastRead = readBefore;
  }
  return m_core;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
  if (!valid() || !renderer) return nullptr;
  // The copy belongs to one renderer; asking with another destroys it and uploads again.
  if (m_texture && m_owner == renderer) return m_texture;
  if (m_texture) SDL_DestroyTexture(m_texture);
  SDL_Surface* pixels = surface();
  m_texture = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
  m_owner = renderer;
  const int64_t copy = m_texture ? static_cast<int64_t>(pixels->pitch) * pixels->h : 0;
  // Posts only the difference: a first copy of 4,000 bytes adds 4,000, an equal replacement adds
  // 0, and a failed one takes the old bytes off.
  MemoryLedger::Add(MemoryOwner::RendererCopies, copy - m_copyBytes);
  m_copyBytes = copy;
  if (m_texture) SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
  return m_texture;
}

}  // namespace eng

#pragma once
// Pixels in memory (an SDL surface) with the GPU copy made on first draw. Textures can be
// loaded and measured without a renderer, so content loads in tests that draw nothing.
// An image decoded from a file keeps its file's bytes and lets its pixels go once nothing
// has read them for a while (its resampled and baked copies may still be drawn); the next
// read decodes them again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MemoryLedger.h"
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
  // The image in a file's bytes (PNG, JPEG...); null when they hold none. With the file's
  // path, the bytes are read from it again when the pixels are, instead of being kept.
  static std::shared_ptr<Texture> Decode(std::string encoded, const std::string& name, std::string path = {});
  // A solid white texture, for filled shapes and tinted quads.
  static std::shared_ptr<Texture> White();
  // A soft-edged filled circle, white; tint it when drawing.
  static std::shared_ptr<Texture> Circle(int diameter);

  int width() const { return m_width; }
  int height() const { return m_height; }
  // Bytes of the pixels in memory now.
  int64_t bytes() const { return m_bytes; }
  // Who keeps these pixels, for the memory ledger (Other until told).
  MemoryOwner owner() const { return m_ownerTag; }
  void SetOwner(MemoryOwner owner);
  // Unique for the run: caches keyed by a texture never mistake a new one at a freed address.
  uint64_t serial() const { return m_serial; }
  // Has an image, whether or not its pixels are in memory now.
  bool valid() const { return m_width > 0 && m_height > 0 && (m_surface || m_decodable); }
  bool resident() const { return m_surface != nullptr; }
  // The pixels, decoded again if they were let go.
  SDL_Surface* surface() const;
  // For a copy just made from this image, with lastRead() from before it was made. An image
  // read in the frame before is being copied at new sizes (a tween scales it): true only when
  // it is not, so the copy is worth keeping. A large decoded image that is not lets its pixels
  // go at once, since what is drawn is the copy.
  bool CopyMade(int64_t readBefore);
  int64_t lastRead() const { return m_lastRead; }
  SDL_Texture* Get(SDL_Renderer* renderer);
  // A copy of a src region resampled to w x h, cached: the software renderer blends 1:1
  // copies, and a screen keeps drawing its images at the same sizes. All textures share one
  // budget of such copies; the pointer holds until the next call. With direct given, null
  // and direct set when the copy would serve one draw (a tween is scaling the image and the
  // size is new): the caller resamples the region as it draws it.
  Texture* Baked(int srcX, int srcY, int srcW, int srcH, int w, int h, bool* direct = nullptr);
  // Every pixel fully opaque (worked out once), so a draw covering the screen hides what is beneath.
  bool opaque() {
    Survey();
    return m_opaque;
  }
  // Every pixel the same (worked out once): such an image draws as a fill at any size.
  bool solid(uint32_t& argb) {
    Survey();
    argb = m_solidColour;
    return m_solid;
  }
  // The largest fully opaque rectangle (worked out once; empty for small images, whose
  // cover hides too little to look for): what a draw of it hides beneath.
  const PixelRect& opaqueCore();
  std::string name;

  // Lets go of the pixels of decoded images unread for a while: a large one (a background,
  // whose drawn copy is baked) after two frames, any other after half a second. The frame
  // loop calls it once a frame.
  static void ReleaseIdle();
  static constexpr int64_t kIdleFrames = 30;
  static constexpr int64_t kLargeIdleFrames = 2;
  static constexpr int64_t kLargeBytes = 1 << 20;

 private:
  void Adopt(SDL_Surface* surface);
  void Release();
  void Survey();

  mutable SDL_Surface* m_surface = nullptr;
  SDL_Texture* m_texture = nullptr;
  SDL_Renderer* m_owner = nullptr;
  int m_width = 0, m_height = 0;
  bool m_surveyed = false, m_opaque = false, m_solid = false;
  uint32_t m_solidColour = 0;
  bool m_coreKnown = false;
  PixelRect m_core;
  mutable int64_t m_bytes = 0;
  mutable int64_t m_lastRead = -(int64_t{1} << 40);  // frame of the last read; long ago
  int64_t m_copyBytes = 0;
  MemoryOwner m_ownerTag = MemoryOwner::Other;
  uint64_t m_serial = 0;
  std::string m_encoded;  // the file's bytes, for images that can be decoded again
  std::string m_path;     // or the file to read them from
  mutable bool m_decodable = false;
  bool m_registered = false;
};

}  // namespace eng

#pragma once
// The one SDL renderer: a window (accelerated when there is a display) or, headless, a
// software renderer drawing into a surface. Drawing calls take screen pixels with the
// origin at the bottom left; clip rectangles nest.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Blitter.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

struct AppOptions;
class Texture;
class TextRenderer;

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct Vertex {
  Vector2 position;  // screen pixels, origin bottom left
  Color color;
  Vector2 uv;  // 0..1 of the texture
};

class Renderer {
 public:
  explicit Renderer(const AppOptions& options);
  ~Renderer();

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool headless() const { return m_window == nullptr; }
  bool hasEvents() const { return true; }
  bool vsync() const { return m_vsync; }
  // The window's size in its own pixels (0 x 0 headless), and where the picture stands in
  // it once letterboxed (origin top left).
  PixelSize windowSize() const;
  Rect pictureInWindow() const;
  void SetWindowSize(int width, int height);
  // The largest size of the shape that fits the usable room.
  static PixelSize FitWindow(int usableWidth, int usableHeight, int shapeWidth, int shapeHeight);

  void BeginFrame();
  void EndFrame();
  void SetClearColor(Color c) { m_clear = c; }

  // corners: bottom left, bottom right, top right, top left; src in texture pixels (top-left origin).
  // once: the image is drawn at this size for this frame only (a tween scales it), so it is
  // resampled as it is drawn and no copy of it is kept.
  void DrawQuad(Texture* texture, const Rect& src, const Vector2 corners[4], Color tint, bool once = false);
  void DrawGeometry(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  void FillRect(const Rect& r, Color c);
  void PushClip(const Rect& screenRect);
  void PopClip();
  // The current clip (the whole screen when none is set).
  Rect clip() const;

  // Asks the next EndFrame to keep a copy of the frame (a window's back buffer is gone
  // after it is presented).
  void RequestCapture() { m_wantCapture = true; }
  // Saves the last captured frame (headless: the current surface); false on failure.
  bool SaveScreenshot(const std::string& path);
  // Headless, a frame draws only what shows and what changed since the last frame. With
  // everything on, each frame draws every draw whole, in order (to compare against).
  void SetDrawEverything(bool on) { m_drawEverything = on; }
  // The next frame draws all that shows, as if the surface held nothing.
  void ForgetLastFrame() { m_lastKept = false; }
  // Number of draw calls in the last frame, for benchmarks.
  int drawCalls() const { return m_lastDrawCalls; }
  // Headless: pixels the last frame drew (each draw's share counted).
  int64_t drawnPixels() const { return m_lastDrawnPixels; }

  TextRenderer& text();
  SDL_Renderer* sdl() const { return m_renderer; }
  SDL_Window* window() const { return m_window; }

 private:
  void ApplyClip();
  struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  struct WindowPlace {
    int x, y, width, height, pictureWidth, pictureHeight;
  };
  WindowPlace PlaceWindow(const AppOptions& options, int display, WindowBorders borders) const;
  // Headless: an axis-aligned image through the blitter; false when it must go to SDL.
  bool DrawImage(Texture& texture, const Rect& src, const Vector2 corners[4], Color tint, bool once);
  // Headless: an image draw resampled part by part as it lands, with no copy of it made.
  void DrawResampled(const DrawCommand& d, const PixelSpan& target);
  void AddFill(const PixelRect& r, uint32_t argb);
  // Headless: triangles held for SDL with the clip of the moment; uv as DrawGeometry takes them.
  void AddGeometry(Texture* texture, const Vertex* vertices, size_t count, const int* indices, size_t indexCount);
  PixelRect SdlClip() const;
  void DrawHeldGeometry(const DrawCommand& d);
  void UseSdlClip(bool clipped, const PixelRect& r);
  // Headless: draws the held list (what shows of it) into the surface; at the frame's end
  // the list is kept to compare the next frame with.
  void Flush(bool frameEnd = false);
  PixelSpan TargetPixels() const;
  PixelRect ClipPixels() const;
  float FlipY(float y) const { return static_cast<float>(m_height) - y; }

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_target = nullptr;  // headless
  SDL_Surface* m_lastFrame = nullptr;
  bool m_vsync = false;
  int m_width = 0, m_height = 0;
  Color m_clear{0.1f, 0.1f, 0.15f, 1};
  std::vector<Rect> m_clips;
  int m_drawCalls = 0, m_lastDrawCalls = 0;
  int64_t m_drawnPixels = 0, m_lastDrawnPixels = 0;
  bool m_wantCapture = false;
  bool m_drawEverything = false;
  bool m_frameWhole = false;  // no draw of this frame has reached the surface before its end
  bool m_lastKept = false;    // the surface holds what the kept list drew, and nothing else
  DrawList m_list;            // headless: the frame's draws, not yet drawn
  std::vector<Vertex> m_listVertices;
  std::vector<int> m_listIndices;
};

}  // namespace eng

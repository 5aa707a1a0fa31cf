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
  Vector2 uv;        // 0..1 of the texture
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
  void DrawQuad(Texture* texture, const Rect& src, const Vector2 corners[4], Color tint);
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
  // Number of draw calls in the last frame, for benchmarks.
  int drawCalls() const { return m_lastDrawCalls; }

  TextRenderer& text();
  SDL_Renderer* sdl() const { return m_renderer; }
  SDL_Window* window() const { return m_window; }

 private:
  void ApplyClip();
  struct WindowBorders { int top = 0, left = 0, bottom = 0, right = 0; };
  struct WindowPlace { int x, y, width, height, pictureWidth, pictureHeight; };
  WindowPlace PlaceWindow(const AppOptions& options, int display, WindowBorders borders) const;
  // Headless: an axis-aligned image through the blitter; false when it must go to SDL.
  bool DrawImage(Texture& texture, const Rect& src, const Vector2 corners[4], Color tint);
  PixelSpan TargetPixels() const;
  PixelRect ClipPixels() const;
  // Before the blitter draws into area: SDL's queue flushed and the frame's clear done, unless
  // an opaque draw of the whole screen makes it needless.
  void BeforeOwnDraw(const PixelRect& area, bool opaque);
  void ClearIfPending();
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
  bool m_wantCapture = false;
  bool m_clearPending = false;
};

}  // namespace eng

#pragma once
// Size of the render target in pixels.
namespace eng {

class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static void SetSize(int w, int h) {
    s_width = w;
    s_height = h;
  }
  // Seconds without input before the display may dim; NeverSleep keeps it on.
  static constexpr int NeverSleep = -1;
  static int sleepTimeout() { return s_sleepTimeout; }
  static void SetSleepTimeout(int seconds);
  // Sizes the window (windowed); headless there is no window, only the request is kept.
  static void SetResolution(int width, int height);
  static int requestedWidth();
  static int requestedHeight();
  // While off, window sizes are not remembered as the player's own (the level editor's
  // presets). Defined out of line: the game library and the executable share one flag.
  static void SetWindowSizeKept(bool kept);
  static bool windowSizeKept();

 private:
  static inline int s_width = 720;
  static inline int s_height = 1280;
  static inline int s_sleepTimeout = -2;  // the system's setting
};

}  // namespace eng

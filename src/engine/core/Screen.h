#pragma once
// Size of the render target in pixels.
namespace eng {

class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static void SetSize(int w, int h) { s_width = w; s_height = h; }
  // Seconds without input before the display may dim; NeverSleep keeps it on.
  static constexpr int NeverSleep = -1;
  static int sleepTimeout() { return s_sleepTimeout; }
  static void SetSleepTimeout(int seconds);

 private:
  static inline int s_width = 720;
  static inline int s_height = 1280;
  static inline int s_sleepTimeout = -2;  // the system's setting
};

}  // namespace eng

#pragma once
// Size of the render target in pixels.
namespace eng {

class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static void SetSize(int w, int h) { s_width = w; s_height = h; }

 private:
  static inline int s_width = 720;
  static inline int s_height = 1280;
};

}  // namespace eng

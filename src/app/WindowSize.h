#pragma once
// The game's window size as the player last left it, kept in the stored preferences so the
// next start opens the window the same way.
#include <optional>

#include "engine/render/Renderer.h"

namespace eng {
class App;
}

namespace app {

class WindowSize {
 public:
  static constexpr const char* kKey = "KEY_WINDOW_SIZE";
  // The stored size, when one was kept and reads as a sane size.
  static std::optional<eng::PixelSize> Stored();
  // Stores every size the player resizes the window to, unless the screen says sizes are
  // not kept for now (the level editor's window presets).
  static void KeepWhenResized(eng::App& app);
};

}  // namespace app

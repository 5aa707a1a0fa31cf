#pragma once
// Sound effects of the overlays by clip address: the clip is loaded on its first use.
#include <string>

namespace Game {

class UISound {
 public:
  static void Play(const std::string& clip);
};

}  // namespace Game

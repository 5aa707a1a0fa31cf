#pragma once
// The sound effects the data layer asks for (a purchase chime and the like). The audio
// manager installs its player at start-up; until then a request is only logged.
#include <functional>
#include <string>

namespace Game {

class SoundBridge {
 public:
  using Player = std::function<void(const std::string& clipAddress)>;

  static void SetPlayer(Player player);
  static void PlaySfx(const std::string& clipAddress);
};

}  // namespace Game

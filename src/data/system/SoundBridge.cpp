/*
 * Forwards clip requests to one installed player held in a function-local static, which exists
 * from first use, so installation can come at any point.
 */
#include "data/system/SoundBridge.h"

#include "engine/core/Log.h"

namespace Game {

namespace {
SoundBridge::Player& Installed() {
  static SoundBridge::Player player;
  return player;
}
}  // namespace

void SoundBridge::SetPlayer(Player player) { Installed() = std::move(player); }

void SoundBridge::PlaySfx(const std::string& clipAddress) {
  if (!Installed()) {
    eng::Log::Info("no audio manager to play " + clipAddress);
    return;
  }
  Installed()(clipAddress);
}

}  // namespace Game

#pragma once
// The level (from 1) at which a bubble kind or a feature comes into play. BOSS is above the
// last level, so it marks none.

namespace Game::Framework {

struct LevelConst {
  static constexpr int BOMB = 6;
  static constexpr int SUPER_EMIT_UNLOCK_LEVEL = 10;
  static constexpr int TRANSPARENT = 11;
  static constexpr int LIGHTNING = 16;
  static constexpr int ADD5_UNLOCK_LEVEL = 20;
  static constexpr int ICE = 21;
  static constexpr int ARROW = 31;
  static constexpr int CLOUD = 41;
  static constexpr int STONE = 56;
  static constexpr int SPINE = 71;
  static constexpr int ADD = 91;
  static constexpr int DEL = 101;
  static constexpr int RANDOM = 121;
  static constexpr int CHAIN = 151;
  static constexpr int REBOUND = 181;
  static constexpr int BOSS = 1000;
};

}  // namespace Game::Framework

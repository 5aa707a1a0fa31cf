#pragma once
// Ids of the board notifications that level play listens to (3 is not used).
namespace Game::MapEventType {

constexpr int BUBBLE_ADD = 1;
constexpr int BUBBLE_DEL = 2;
constexpr int DRAGON_SAVE = 4;
constexpr int ACTIVE_CLEAR = 5;
constexpr int BOSS_KILL = 6;

}  // namespace Game::MapEventType

#pragma once
// The goal of a level.
namespace Game::PassType {

constexpr int SaveDragon = 0;
constexpr int ClearAllBubble = 1;
constexpr int KillBoss = 2;

}  // namespace Game::PassType

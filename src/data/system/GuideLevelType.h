#pragma once
// The hint animation of an in-level guide.

namespace Game::GuideLevelType {

constexpr int Common = 0;
constexpr int Drag = 1;
constexpr int Rebound = 2;

}  // namespace Game::GuideLevelType

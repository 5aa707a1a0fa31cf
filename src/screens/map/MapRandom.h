#pragma once
// Float draws for the map's decoration, from the game's one random source so a seeded run
// lays its clouds out the same every time.
#include "framework/core/RandomSource.h"

namespace Game::MapRandom {

// Uniform in [min, max], both ends included.
inline float Range(float min, float max) {
  constexpr int kSteps = 10000;
  return min + (max - min) * static_cast<float>(Framework::RandomSource::Range(0, kSteps + 1)) / kSteps;
}

}  // namespace Game::MapRandom

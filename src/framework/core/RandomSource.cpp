#include "framework/core/RandomSource.h"

#include <random>

namespace Game::Framework {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
RandomSource::Draw& Replacement() {
  static RandomSource::Draw draw;
  return draw;
}
}  // namespace

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  if (Replacement()) return Replacement()(min, max);
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

void RandomSource::SetSeed(uint32_t seed) { Generator().seed(seed); }

void RandomSource::SetDraw(Draw draw) { Replacement() = std::move(draw); }

}  // namespace Game::Framework

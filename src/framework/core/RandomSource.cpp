/*
 * Draws integers from one shared generator or from an installed replacement, and hands out level
 * seeds separately, so SetSeed does not affect LevelSeed.
 */
#include "framework/core/RandomSource.h"

#include <chrono>
#include <random>

namespace Game::Framework {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
std::optional<uint32_t>& FixedLevelSeed() {
  static std::optional<uint32_t> seed;
  return seed;
}
RandomSource::Draw& Replacement() {
  static RandomSource::Draw draw;
  return draw;
}
}  // namespace

int RandomSource::Range(int min, int max) {
  // Tested first, as the distribution below needs a non-empty range.
  if (max <= min) return min;
  if (Replacement()) return Replacement()(min, max);
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

void RandomSource::SetSeed(uint32_t seed) { Generator().seed(seed); }

void RandomSource::SetDraw(Draw draw) { Replacement() = std::move(draw); }

uint32_t RandomSource::LevelSeed() {
  if (FixedLevelSeed()) return *FixedLevelSeed();
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  // Folds the clock's upper half into the 32 bits that are kept.
  return static_cast<uint32_t>(now ^ (now >> 32));
}

void RandomSource::SetLevelSeed(std::optional<uint32_t> seed) { FixedLevelSeed() = seed; }

}  // namespace Game::Framework

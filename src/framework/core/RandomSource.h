#pragma once
// The game's one source of uniform random integers. Rules that draw (shop sale rolls,
// pet hatching, board pushes) ask it, so a test seeds it or replaces the draw and gets
// the same outcome every run. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>

namespace Game::Framework {

class RandomSource {
 public:
  using Draw = std::function<int(int min, int max)>;

  // A uniform integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // Restarts the built-in generator from a seed.
  static void SetSeed(uint32_t seed);
  // Replaces the draw (an empty one restores the built-in generator); the draw is
  // only asked for non-empty ranges.
  static void SetDraw(Draw draw);

  // The seed a level's play draws from: the fixed one when set (the --seed option, tests),
  // otherwise a fresh one from the clock, so two plays of a level differ.
  static uint32_t LevelSeed();
  static void SetLevelSeed(std::optional<uint32_t> seed);
};

}  // namespace Game::Framework

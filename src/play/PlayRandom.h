#pragma once
// The random source of level play (colour choice, bonus directions, shatter pushes).
// Seeded per level (SeedLevel); tests fix the level seed or replace the functions with
// scripted ones.
#include <functional>

namespace Game {

class PlayRandom {
 public:
  // Integer in [lo, hi) (hi <= lo gives lo).
  static int Range(int lo, int hi);
  // Float in [lo, hi], both ends included.
  static float Range(float lo, float hi);
  static void Seed(unsigned seed);
  // Seeds once for a level that starts: from the clock, or the fixed level seed.
  static void SeedLevel();
  // Replaces the integer or float source; an empty function restores the seeded one.
  static void SetIntSource(std::function<int(int, int)> source);
  static void SetFloatSource(std::function<float(float, float)> source);
};

}  // namespace Game

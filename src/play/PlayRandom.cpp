/*
 * Draws the random numbers of level play from one shared engine, or from a replacement function
 * while one is set. Engine and replacements are static locals, created on first use.
 */
#include "play/PlayRandom.h"

#include <random>

#include "framework/core/RandomSource.h"

namespace Game {

namespace {
std::mt19937& Engine() {
  // The fixed seed makes the sequence repeat from run to run until Seed is called.
  static std::mt19937 engine(20261226u);
  return engine;
}
std::function<int(int, int)>& IntSource() {
  static std::function<int(int, int)> source;
  return source;
}
std::function<float(float, float)>& FloatSource() {
  static std::function<float(float, float)> source;
  return source;
}
}  // namespace

int PlayRandom::Range(int lo, int hi) {
  // An empty range is answered before a replacement is asked.
  if (hi <= lo) return lo;
  if (IntSource()) return IntSource()(lo, hi);
  // The distribution includes its upper bound, hence hi - 1: Range(0, 5) gives 0 to 4.
  return std::uniform_int_distribution<int>(lo, hi - 1)(Engine());
}

float PlayRandom::Range(float lo, float hi) {
  if (FloatSource()) return FloatSource()(lo, hi);
  if (hi <= lo) return lo;
  // This distribution leaves out its upper bound, so the bound is moved one float above hi.
  return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(Engine());
}

void PlayRandom::Seed(unsigned seed) { Engine().seed(seed); }
void PlayRandom::SeedLevel() { Seed(Framework::RandomSource::LevelSeed()); }
void PlayRandom::SetIntSource(std::function<int(int, int)> source) { IntSource() = std::move(source); }
void PlayRandom::SetFloatSource(std::function<float(float, float)> source) { FloatSource() = std::move(source); }

}  // namespace Game

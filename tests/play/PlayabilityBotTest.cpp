// The level bot plays every committed level on the test seeds of tools/levels/params.json
// and holds the level set to what the generator promised: each level won within its shots
// on its share of the seeds, no win in fewer shots than the floor, one star within reach of
// a median win and three stars beyond a median play. Levels come in blocks of ten, one
// test each, so the blocks run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelConfigData.h"
#include "engine/core/Log.h"
#include "framework/constant/GameConst.h"
#include "levels/bot/LevelBot.h"
#include "TestPaths.h"

namespace {

constexpr int kBlock = 10;
constexpr int kLevelCount = Game::Framework::GameConst::LevelCount;

struct Targets {
  int firstSeed = 1, lastSeed = 1;
  double winShare = 0.8;
  int minShots = 0, minShotsFrom = 0;
};

const Targets& LevelTargets() {
  static const Targets s_targets = [] {
    std::ifstream in(std::string(BUBBLES_SOURCE_DIR) + "/tools/levels/params.json");
    nlohmann::json p = nlohmann::json::parse(in);
    Targets t;
    t.firstSeed = p["testSeeds"][0];
    t.lastSeed = p["testSeeds"][1];
    t.winShare = p["winShare"];
    t.minShots = p["minShots"];
    t.minShotsFrom = p["minShotsFrom"];
    return t;
  }();
  return s_targets;
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? T{} : v[(v.size() - 1) / 2];
}

class PlayabilityBot : public ::testing::TestWithParam<int> {};

TEST_P(PlayabilityBot, WinsWithinItsShotsAndEarnsItsStars) {
  const Targets& t = LevelTargets();
  eng::Log::SetEnabled(false);
  level_bot::LevelBot bot;
  const int first = GetParam() * kBlock + 1;
  for (int level = first; level < first + kBlock && level <= kLevelCount; ++level) {
    const std::string path =
        std::string(BUBBLES_SOURCE_DIR) + "/assets/LevelData/guanqiaTable_" + std::to_string(level) + ".xml";
    const Game::LevelConfig cfg =
        Game::LevelConfigData::ParseLevelData(Game::LevelConfigData::FileToString(path), level, path);
    std::vector<int> stars, winScores, winShots;
    std::string plays;
    for (int seed = t.firstSeed; seed <= t.lastSeed; ++seed) {
      level_bot::Outcome o = bot.Play(cfg, seed);
      stars.push_back(o.stars);
      if (o.won) {
        winScores.push_back(o.score);
        winShots.push_back(o.shotsUsed);
      }
      plays += " seed " + std::to_string(seed) + ": " + (o.won ? "won" : "lost") + " in " +
               std::to_string(o.shotsUsed) + " shots, score " + std::to_string(o.score) + ", " +
               std::to_string(o.stars) + " stars, " + std::to_string(o.bubblesLeft) + " left;";
    }
    const int seeds = t.lastSeed - t.firstSeed + 1;
    std::printf("level %3d: %d of %d won within %d shots, median stars %d\n", level, static_cast<int>(winShots.size()),
                seeds, cfg.fireBubbleCount, Median(stars));
    EXPECT_GE(static_cast<int>(winShots.size()), static_cast<int>(std::ceil(t.winShare * seeds)))
        << "level " << level << " (" << cfg.fireBubbleCount << " shots):" << plays;
    if (winShots.empty()) continue;
    if (level >= t.minShotsFrom) {
      EXPECT_GE(*std::min_element(winShots.begin(), winShots.end()), t.minShots) << "level " << level << ":" << plays;
    }
    EXPECT_LT(Median(stars), 3) << "level " << level << ": a median play earns three stars;" << plays;
    EXPECT_GE(Median(winScores), cfg.scoreLevel1) << "level " << level << ": one star beyond a median win;" << plays;
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, PlayabilityBot, ::testing::Range(0, (kLevelCount + kBlock - 1) / kBlock),
                         [](const auto& info) {
                           const int first = info.param * kBlock + 1;
                           return "Levels" + std::to_string(first) + "To" + std::to_string(first + kBlock - 1);
                         });

}  // namespace

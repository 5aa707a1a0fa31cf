// Loading and checking the whole level set: the 280 layouts and the pass-type table read
// through the board's reader, each checked against the content rules. Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/LevelRules.h"
#include "board/LevelConfigData.h"
#include "framework/constant/GameConst.h"

namespace {

const std::string kLevelDir = std::string(BUBBLES_SOURCE_DIR) + "/assets/LevelData";

void BM_LoadAndValidateAllLevels(benchmark::State& state) {
  for (auto _ : state) {
    size_t problems = 0;
    auto table = Game::LevelConfigData::ParsePassTypes(Game::LevelConfigData::FileToString(kLevelDir + "/passType.xml"),
                                                       "LevelData/passType");
    for (int level = 1; level <= Game::Framework::GameConst::LevelCount; ++level) {
      const std::string path = kLevelDir + "/guanqiaTable_" + std::to_string(level) + ".xml";
      Game::LevelConfig cfg =
          Game::LevelConfigData::ParseLevelData(Game::LevelConfigData::FileToString(path), level, path);
      problems += level_rules::Check(cfg).size();
    }
    benchmark::DoNotOptimize(problems);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_LoadAndValidateAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace

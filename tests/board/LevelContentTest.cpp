#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "BoardFixture.h"
#include "board/LevelConfigData.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

using LevelContentTest = board_test::BoardFixture;

// Every committed level layout reads without error and builds a board whose bubbles sit
// inside the grid; its goal agrees with the pass-type table.
TEST_F(LevelContentTest, EveryCommittedLayoutBuildsItsBoard) {
  const fs::path folder = fs::path(BUBBLES_SOURCE_DIR) / "assets" / "LevelData";
  if (!fs::exists(folder)) GTEST_SKIP() << "no level layouts committed yet";
  LevelConfigData::Reset();
  ASSERT_EQ(LevelConfigData::LoadPassTypes(), "");
  const std::regex name(R"(guanqiaTable_(\d+)\.xml)");
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    const int level = std::stoi(m[1]);
    LevelConfig cfg;
    ASSERT_NO_THROW(cfg = LevelConfigData::ParseLevelData(LevelConfigData::FileToString(entry.path().string()), level,
                                                          file))
        << file;
    EXPECT_EQ(cfg.passType, LevelConfigData::GetPassType(level)) << file;
    EXPECT_GT(cfg.fireBubbleCount, 0) << file;
    map->InitBubbles(cfg, cfg.bubbleInfos);
    map->InitChains(cfg.chainInfos);
    EXPECT_GT(map->GetLeftBubbleCount(), 0) << file;
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
    ++checked;
  }
  LevelConfigData::Reset();
  if (checked == 0) GTEST_SKIP() << "no level layouts committed yet";
}

}  // namespace

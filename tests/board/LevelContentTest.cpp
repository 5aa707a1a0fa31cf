// Every committed level layout and the pass-type table, read through the board's reader and
// built into a headless board, keep the content rules. Failures name the level and the rule.
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Bubble.h"
#include "board/LevelConfigData.h"
#include "framework/constant/GameConst.h"
#include "support/LevelRules.h"
#include "TestPaths.h"

namespace {

using board_test::BoardFixture;

constexpr int kLevelCount = Game::Framework::GameConst::LevelCount;
const std::string kLevelDir = std::string(BUBBLES_SOURCE_DIR) + "/assets/LevelData";

std::string LevelPath(int level) { return kLevelDir + "/guanqiaTable_" + std::to_string(level) + ".xml"; }

class LevelContent : public BoardFixture {
 protected:
  // Builds the board from a layout as level play does; returns the broken board rules.
  std::vector<std::string> BuildAndCheck(const Game::LevelConfig& cfg) {
    std::vector<std::string> errors;
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
    map->InitBubbles(cfg, cfg.bubbleInfos);
    map->InitChains(cfg.chainInfos);
    for (size_t r = 0; r < cfg.bubbleInfos.size(); ++r)
      for (size_t c = 0; c < cfg.bubbleInfos[r].size(); ++c) {
        const int kind = cfg.bubbleInfos[r][c];
        Game::Bubble* b = map->GetBubble({static_cast<int>(r), static_cast<int>(c)});
        if (kind && (!b || b->m_bubbleType != kind))
          errors.push_back("board: no bubble " + std::to_string(kind) + " at (" + std::to_string(r) + ", " +
                           std::to_string(c) + ")");
      }
    auto loose = map->CalculateSuspendBubbles();
    if (loose.size() != 1 || !loose[0].empty())
      errors.push_back("hanging: the board drops " + std::to_string(loose.empty() ? 0 : loose[0].size()) +
                       " bubbles before the first shot");
    const int dragons = map->GetLeftDragonPubbleCount();
    if ((cfg.passType == 0) != (dragons > 0) || (cfg.passType == 2) != map->HasBossBubble())
      errors.push_back("goal: the built board's dragons and boss do not fit pass type " + std::to_string(cfg.passType));
    if (cfg.passType == 1 && !map->HasActiveBubble()) errors.push_back("goal: clear all with nothing to clear");
    return errors;
  }
};

TEST_F(LevelContent, EveryLayoutLoadsBuildsAndKeepsTheRules) {
  Game::LevelConfigData::PassTypes table;
  try {
    table = Game::LevelConfigData::ParsePassTypes(
        Game::LevelConfigData::FileToString(kLevelDir + "/passType.xml"), "LevelData/passType");
  } catch (const std::exception& e) {
    FAIL() << "pass-type table: " << e.what();
  }
  EXPECT_EQ(table.size(), static_cast<size_t>(kLevelCount));
  for (int level = 1; level <= kLevelCount; ++level) {
    Game::LevelConfig cfg;
    try {
      std::string text = Game::LevelConfigData::FileToString(LevelPath(level));
      ASSERT_FALSE(text.rfind("\xEF\xBB\xBF", 0) == 0) << "level " << level << ": file: byte-order mark";
      cfg = Game::LevelConfigData::ParseLevelData(text, level, LevelPath(level));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "level " << level << ": file: " << e.what();
      continue;
    }
    std::vector<std::string> errors = level_rules::Check(cfg);
    for (std::string& e : BuildAndCheck(cfg)) errors.push_back(std::move(e));
    int listed = -1;
    for (auto& [l, p] : table)
      if (l == level) listed = p;
    if (listed != cfg.passType)
      errors.push_back("pass-type table: lists " + std::to_string(listed) + ", the layout says " +
                       std::to_string(cfg.passType));
    for (const std::string& e : errors) ADD_FAILURE() << "level " << level << ": " << e;
  }
}

// The rules are not vacuous: each broken layout is caught under its rule name.
TEST_F(LevelContent, BrokenLayoutsAreCaughtByRule) {
  struct Case {
    const char* what;
    int level;
    std::vector<std::tuple<int, int, int>> cells;  // row, column, bubble
    int passType;
    const char* rule;
  };
  const Case cases[] = {
      {"rainbow in a layout", 30, {{1, 3, 24}}, 1, "kind"},
      {"bomb before its level", 5, {{1, 3, 22}}, 1, "feature level"},
      {"random on level 81", 81, {{1, 3, 19}}, 1, "feature level"},
      {"clear all with a dragon", 30, {{1, 3, 7}}, 1, "goal"},
      {"save the dragons without one", 30, {}, 0, "goal"},
      {"loose bubble", 30, {{4, 4, 2}}, 1, "hanging"},
      {"cloud alone", 50, {{4, 4, 26}}, 1, "hanging"},
      {"stone stuck on the top row", 60, {{0, 3, 20}}, 1, "hanging"},
      {"boss on row 1", 1000, {{1, 5, 27}}, 2, "boss"},
      {"guide cell without its bomb", 6, {}, 1, "guide"},
  };
  for (const Case& c : cases) {
    Game::LevelConfig cfg;
    cfg.level = c.level;
    cfg.passType = c.passType;
    cfg.fireBubbleCount = 20;
    cfg.scoreLevel1 = 100;
    cfg.scoreLevel2 = 200;
    cfg.scoreLevel3 = 300;
    cfg.bubbleInfos = {std::vector<int>(12, 1), std::vector<int>{2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1, 0}};
    for (auto [r, col, kind] : c.cells) {
      if (static_cast<int>(cfg.bubbleInfos.size()) <= r) cfg.bubbleInfos.resize(r + 1, std::vector<int>(12, 0));
      cfg.bubbleInfos[r][col] = kind;
    }
    cfg.chainInfos.assign(cfg.bubbleInfos.size(), std::vector<int>(12, 0));
    bool found = false;
    for (const std::string& e : level_rules::Check(cfg)) found = found || e.rfind(c.rule, 0) == 0;
    EXPECT_TRUE(found) << c.what << ": expected a \"" << c.rule << "\" failure";
  }
}

}  // namespace

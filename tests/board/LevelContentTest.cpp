// Every committed level layout and the pass-type table, read through the board's reader and
// built into a headless board, keep the content rules. Failures name the level and the rule.
#include <array>
#include <string>
#include <tuple>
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
// The layouts are read straight from the source tree, not through the asset roots, so the
// committed files are what gets checked.
const std::string kLevelDir = std::string(BUBBLES_SOURCE_DIR) + "/assets/LevelData";

std::string LevelPath(int level) { return kLevelDir + "/guanqiaTable_" + std::to_string(level) + ".xml"; }

// Uses the fixture's board for each layout in turn and collects the broken rules as text, so one
// run can report several faults of a level.
class LevelContent : public BoardFixture {
 protected:
  // Builds the board from a layout as level play does; returns the broken board rules.
  std::vector<std::string> BuildAndCheck(const Game::LevelConfig& cfg) {
    std::vector<std::string> errors;
    // The same map serves all levels, so the previous level's bubbles and chains have to go before
    // the next are built.
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
    map->InitBubbles(cfg, cfg.bubbleInfos);
    map->InitChains(cfg.chainInfos);
    for (size_t r = 0; r < cfg.bubbleInfos.size(); ++r)
      for (size_t c = 0; c < cfg.bubbleInfos[r].size(); ++c) {
        const int kind = cfg.bubbleInfos[r][c];
        Game::Bubble* b = map->GetBubble({static_cast<int>(r), static_cast<int>(c)});
        // Only filled cells are compared: the board must hold a bubble of exactly the kind the
        // layout names. A 0 is skipped.
        if (kind && (!b || b->m_bubbleType != kind))
          errors.push_back("board: no bubble " + std::to_string(kind) + " at (" + std::to_string(r) + ", " +
                           std::to_string(c) + ")");
      }
    auto loose = map->CalculateSuspendBubbles();
    // When everything hangs, the result is a single empty group. The size is tested first, so
    // loose[0] is read only when it exists.
    if (loose.size() != 1 || !loose[0].empty())
      errors.push_back("hanging: the board drops " + std::to_string(loose.empty() ? 0 : loose[0].size()) +
                       " bubbles before the first shot");
    const int dragons = map->GetLeftDragonPubbleCount();
    // Pass type 0 goes with dragons and type 2 with a boss, in both directions. Type 1 therefore
    // allows neither: with one dragon the first part compares false with true and reports an
    // error.
    if ((cfg.passType == 0) != (dragons > 0) || (cfg.passType == 2) != map->HasBossBubble())
      errors.push_back("goal: the built board's dragons and boss do not fit pass type " + std::to_string(cfg.passType));
    if (cfg.passType == 1 && !map->HasActiveBubble()) errors.push_back("goal: clear all with nothing to clear");
    return errors;
  }
};

TEST_F(LevelContent, EveryLayoutLoadsBuildsAndKeepsTheRules) {
  Game::LevelConfigData::PassTypes table;
  // Without the table no level can be compared, so a failure here ends the test, whereas a layout
  // that fails to parse is recorded and the loop goes on.
  try {
    table = Game::LevelConfigData::ParsePassTypes(Game::LevelConfigData::FileToString(kLevelDir + "/passType.xml"),
                                                  "LevelData/passType");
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
    // The rules are checked twice over, first on the plain data and then on the built board, and
    // both lists are reported together.
    std::vector<std::string> errors = level_rules::Check(cfg);
    for (std::string& e : BuildAndCheck(cfg)) errors.push_back(std::move(e));
    // Stays -1 when the table has no entry for the level, and the message then shows that number.
    int listed = -1;
    for (auto& [l, p] : table)
      if (l == level) listed = p;
    if (listed != cfg.passType)
      errors.push_back("pass-type table: lists " + std::to_string(listed) + ", the layout says " +
                       std::to_string(cfg.passType));
    for (const std::string& e : errors) ADD_FAILURE() << "level " << level << ": " << e;
  }
}

// A two-row layout (row 0 full, row 1 of three colours) with the case's cells set on top.
struct RuleCase {
  const char* what;
  int level;
  std::vector<std::tuple<int, int, int>> cells;   // row, column, bubble (0 empties the cell)
  std::vector<std::tuple<int, int, int>> chains;  // row, column, chain
  // The defaults from here on describe an ordinary clear-all level, so a case that is fine in
  // these respects can leave the fields out.
  int passType = 1;
  int shots = 20;
  std::array<int, 3> stars{100, 200, 300};
  bool bare = false;  // the cells on an empty board instead
  // The name the expected error starts with. It stays empty in cases that should pass.
  const char* rule = "";
};

// Turns a case into a full layout: base rows first, then the cells, then the chains. Columns are
// not extended, so they have to lie within 0 to 11.
Game::LevelConfig LayoutOf(const RuleCase& c) {
  Game::LevelConfig cfg;
  cfg.level = c.level;
  cfg.passType = c.passType;
  cfg.fireBubbleCount = c.shots;
  cfg.scoreLevel1 = c.stars[0];
  cfg.scoreLevel2 = c.stars[1];
  cfg.scoreLevel3 = c.stars[2];
  // The second row ends in 0 because an odd row has only 11 slots.
  if (!c.bare) cfg.bubbleInfos = {std::vector<int>(12, 1), std::vector<int>{2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1, 0}};
  // Adds empty rows up to r. A bubble placed in row 4 thus leaves rows 2 and 3 empty, which is how
  // a case gets a bubble hanging on nothing.
  auto grow = [&](int r) {
    if (static_cast<int>(cfg.bubbleInfos.size()) <= r) cfg.bubbleInfos.resize(r + 1, std::vector<int>(12, 0));
  };
  for (auto [r, col, kind] : c.cells) {
    grow(r);
    cfg.bubbleInfos[r][col] = kind;
  }
  // The rows for the chains are added before the chain grid is sized, so both grids end up with
  // the same number of rows.
  for (auto [r, col, chain] : c.chains) grow(r);
  cfg.chainInfos.assign(cfg.bubbleInfos.size(), std::vector<int>(12, 0));
  for (auto [r, col, chain] : c.chains) cfg.chainInfos[r][col] = chain;
  return cfg;
}

// The rules are not vacuous: each broken layout is caught under its rule name.
TEST_F(LevelContent, BrokenLayoutsAreCaughtByRule) {
  // The level number matters as much as the cells: features are allowed from certain levels on, so
  // the chain cases use 160 to be stopped by the chain rule. The last two cases set no cells at
  // all, since the base layout itself breaks what levels 6 and 1 demand.
  const RuleCase cases[] = {
      {"rainbow in a layout", 30, {{1, 3, 24}}, {}, 1, 20, {100, 200, 300}, false, "kind"},
      {"boss body in a layout", 30, {{1, 3, 28}}, {}, 1, 20, {100, 200, 300}, false, "kind"},
      {"unknown kind", 30, {{1, 3, 33}}, {}, 1, 20, {100, 200, 300}, false, "kind"},
      {"bomb before its level", 5, {{1, 3, 22}}, {}, 1, 20, {100, 200, 300}, false, "feature level"},
      {"arrow before its level", 30, {{1, 3, 14}}, {}, 1, 20, {100, 200, 300}, false, "feature level"},
      {"chain before its level", 100, {}, {{0, 0, 1400}, {0, 1, 2500}}, 1, 20, {100, 200, 300}, false, "feature level"},
      {"random on level 81", 81, {{1, 3, 19}}, {}, 1, 20, {100, 200, 300}, false, "feature level"},
      {"clear all with a dragon", 30, {{1, 3, 7}}, {}, 1, 20, {100, 200, 300}, false, "goal"},
      {"save the dragons without one", 30, {}, {}, 0, 20, {100, 200, 300}, false, "goal"},
      {"kill the boss without a boss", 30, {}, {}, 2, 20, {100, 200, 300}, false, "goal"},
      {"no shot", 30, {}, {}, 1, 0, {100, 200, 300}, false, "shots"},
      {"falling thresholds", 30, {}, {}, 1, 20, {300, 200, 100}, false, "stars"},
      {"zero first threshold", 30, {}, {}, 1, 20, {0, 200, 300}, false, "stars"},
      {"loose bubble", 30, {{4, 4, 2}}, {}, 1, 20, {100, 200, 300}, false, "hanging"},
      {"cloud alone", 50, {{4, 4, 26}}, {}, 1, 20, {100, 200, 300}, false, "hanging"},
      {"stone stuck on the top row", 60, {{0, 3, 20}}, {}, 1, 20, {100, 200, 300}, false, "hanging"},
      {"mirrors stuck through each other", 200, {{0, 3, 29}, {1, 3, 30}}, {}, 1, 20, {100, 200, 300}, false, "hanging"},
      {"slot 11 of an odd row", 30, {{1, 11, 1}}, {}, 1, 20, {100, 200, 300}, false, "size"},
      {"beyond row 99", 30, {{100, 0, 1}}, {}, 1, 20, {100, 200, 300}, false, "size"},
      {"link opened by no lock", 160, {}, {{0, 0, 2100}, {0, 1, 2500}}, 1, 20, {100, 200, 300}, false, "chain"},
      {"chain over an empty cell", 160, {}, {{2, 0, 1400}, {2, 1, 2500}}, 1, 20, {100, 200, 300}, false, "chain"},
      {"unknown chain", 160, {}, {{0, 0, 3000}}, 1, 20, {100, 200, 300}, false, "chain"},
      {"boss on row 1", 1000, {{1, 5, 27}}, {}, 2, 20, {100, 200, 300}, false, "boss"},
      {"boss next to bubbles", 1000, {{2, 5, 27}}, {}, 2, 20, {100, 200, 300}, false, "boss"},
      {"random bubbles without a plain colour",
       130,
       {{0, 0, 19}, {0, 1, 19}},
       {},
       1,
       20,
       {100, 200, 300},
       true,
       "random"},
      {"guide cell without its bomb", 6, {}, {}, 1, 20, {100, 200, 300}, false, "guide"},
      {"preset colour missing", 1, {}, {}, 1, 20, {100, 200, 300}, false, "preset"},
  };
  for (const RuleCase& c : cases) {
    bool found = false;
    // Matches the rule name at the start of the error. Other rules may fail as well, since one
    // misplaced bubble can break several, and the case passes as long as the expected one is among
    // them.
    for (const std::string& e : level_rules::Check(LayoutOf(c))) found = found || e.rfind(c.rule, 0) == 0;
    EXPECT_TRUE(found) << c.what << ": expected a \"" << c.rule << "\" failure";
  }
}

// Layouts at the edges of the rules pass them all.
TEST_F(LevelContent, LayoutsThatKeepTheRulesPass) {
  // These are near misses of the broken cases. The cloud in row 4 holds its neighbours although
  // rows 2 and 3 are empty, while a cloud alone is rejected. The boss sits in row 3, with the
  // cells above it left empty for its bodies.
  const RuleCase cases[] = {
      {"plain group held by a cloud", 50, {{4, 5, 26}, {4, 6, 1}, {5, 5, 2}}},
      {"boss hanging by its bodies", 1000, {{2, 4, 0}, {2, 5, 0}, {3, 5, 27}}, {}, 2},
      {"stone hanging under plain bubbles", 60, {{2, 2, 20}}},
      {"lock, links and end over bubbles", 160, {}, {{0, 0, 1400}, {0, 1, 2100}, {0, 2, 2500}}},
      {"two locks pointing at each other", 160, {}, {{0, 0, 1400}, {0, 1, 1300}}},
  };
  // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
  // print the errors themselves.
  for (const RuleCase& c : cases) EXPECT_EQ(level_rules::Check(LayoutOf(c)), std::vector<std::string>{}) << c.what;
}

}  // namespace

/*
 * Exercises the state of a running level: the stock of skill bubbles, the score with its stars,
 * the resources collected and the bonuses from the pets in the line-up. GameData is reached
 * through its instance, and the stock is also kept in PlayerPrefs, so a test that needs a stored
 * stock writes the text before it first asks for the instance. The expected numbers come partly
 * from the config tables and partly from thresholds set in the test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/support/DataTest.h"

namespace {

using datatest::DataTest;
using Game::GameData;

class GameDataTest : public DataTest {};

TEST_F(GameDataTest, FreshStockHasThreeOfEachSkillBubbleStoredAtOnce) {
  GameData* game = GameData::instance();
  const auto& rows = Tables().BubbleSkillConfig().DataList();
  // The loop indexes both lists by position, so unequal lengths have to end the test here.
  ASSERT_EQ(game->m_BubbleSkillList.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(game->m_BubbleSkillList[i].id, rows[i]->Id());
    EXPECT_EQ(game->m_BubbleSkillList[i].count, 3);
  }
  EXPECT_EQ(game->bubbleSkillId.value(), 1);
  // No save is called in this test: creating the first stock already writes it, in the order of
  // the table rows.
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_BubbleSkillList"),
            R"([{"id":1,"count":3},{"id":2,"count":3},{"id":3,"count":3},{"id":4,"count":3}])");
}

TEST_F(GameDataTest, StoredStockDropsUnknownSkillsAndGainsNewOnes) {
  // Skill 2 keeps its 9, 77 is not in the table and is dropped with a log line, and 1, 3 and 4
  // start with 3 each. That makes four entries again.
  eng::PlayerPrefs::SetString("m_BubbleSkillList", R"([{"id":2,"count":9},{"id":77,"count":5}])");
  GameData* game = GameData::instance();
  ASSERT_NE(game->GetBubbleSkill(2), nullptr);
  EXPECT_EQ(game->GetBubbleSkill(2)->count, 9);
  EXPECT_EQ(game->GetBubbleSkill(77), nullptr);
  EXPECT_EQ(game->GetBubbleSkill(1)->count, 3) << "a skill added to the table since gets a stock";
  EXPECT_EQ(game->m_BubbleSkillList.size(), 4u);
  EXPECT_TRUE(log.Contains("77"));
}

TEST_F(GameDataTest, StarsAndLivesBackUseStrictThresholds) {
  GameData* game = GameData::instance();
  game->levelData.scoreLevel1 = 1000;
  game->levelData.scoreLevel2 = 2000;
  game->levelData.scoreLevel3 = 3000;
  struct Case {
    int score, stars, lifeBack;
    // A star needs more than its threshold: 1000 gives none, 1001 gives one, and 3000 is still
    // two. Lives back are 5 with three stars and 2 otherwise. The process is the score divided by
    // the third threshold and stops at 1, so 9000 of 3000 gives 1.
    float process;
  } cases[] = {{0, 0, 2, 0.0f},
               {1000, 0, 2, 1.0f / 3},
               {1001, 1, 2, 1001.0f / 3000},
               {2500, 2, 2, 2500.0f / 3000},
               {3000, 2, 2, 1.0f},
               {3001, 3, 5, 1.0f},
               {9000, 3, 5, 1.0f}};
  for (const Case& c : cases) {
    game->score = c.score;
    EXPECT_EQ(game->starCount(), c.stars) << c.score;
    EXPECT_EQ(game->lifeBack(), c.lifeBack) << c.score;
    EXPECT_FLOAT_EQ(game->starProcess(), c.process) << c.score;
  }
  EXPECT_FLOAT_EQ(game->star1Process(), 1.0f / 3);
  EXPECT_FLOAT_EQ(game->star2Process(), 2.0f / 3);
  // The third threshold is the divisor of all three values, so a level without one has to give 0,
  // even though the score is still 9000 from the last case.
  game->levelData.scoreLevel3 = 0;
  EXPECT_EQ(game->starProcess(), 0.0f);
  EXPECT_EQ(game->star1Process(), 0.0f);
  EXPECT_EQ(game->star2Process(), 0.0f);
}

TEST_F(GameDataTest, LevelResourcesAddUpAndResetWithTheFight) {
  GameData* game = GameData::instance();
  EXPECT_EQ(game->GetGameRes(100000), 0);
  game->AddGameRes(100000, 4);
  game->AddGameRes(100000, 4);
  // Kept apart from the plain resources; the reset below has to clear both stores.
  game->AddGameResPlus(100005, 2);
  EXPECT_EQ(game->GetGameRes(100000), 8);
  EXPECT_EQ(game->GetGameResPlus(100005), 2);
  game->score = 500;
  game->hasEmitted = true;
  game->levelProcessCount = 3;
  game->ResetFightData();
  EXPECT_EQ(game->GetGameRes(100000), 0);
  EXPECT_TRUE(game->GetGameResPlusDict().empty());
  EXPECT_EQ(game->score, 0);
  EXPECT_FALSE(game->hasEmitted);
  EXPECT_EQ(game->levelProcessCount, 0);
  // The amount grows by one with every ten levels: 10 still gives 1, 11 gives 2, and 280 gives 28.
  const int levels[][2] = {{1, 1}, {10, 1}, {11, 2}, {280, 28}};
  for (auto [level, add] : levels) {
    game->level = level;
    EXPECT_EQ(game->GetResAdd(100000), add) << level;
  }
}

TEST_F(GameDataTest, SkillRowsByBubbleTypeAndLevel) {
  GameData* game = GameData::instance();
  ASSERT_NE(game->GetBubbleSkillCfg(22), nullptr);
  EXPECT_EQ(game->GetBubbleSkillCfg(22)->Id(), 1);
  EXPECT_EQ(game->GetBubbleSkillCfg(1), nullptr);
  ASSERT_NE(game->GetBubbleSkillCfgByLevel(16), nullptr);
  EXPECT_EQ(game->GetBubbleSkillCfgByLevel(16)->Id(), 2);
  // Level 16 finds a row but 17 does not, so the level must match and no earlier row is used in
  // its place.
  EXPECT_EQ(game->GetBubbleSkillCfgByLevel(17), nullptr);
}

TEST_F(GameDataTest, FightLineUpGivesTheSuperEmitAndThePetBonus) {
  GameData* game = GameData::instance();
  Game::PetData* pets = Game::PetData::instance();
  EXPECT_FALSE(game->isChooseSuperEmit());
  // Two coin pets (skill rows 1 and 2: 5 and 6 coins, level 1 adds 0) and a diamond-piece pet.
  int coinA = pets->AddPet(300101)->id;
  int coinB = pets->AddPet(300102)->id;
  int piece = pets->AddPet(300201)->id;
  // The line-up holds the ids returned by AddPet, not table ids, and 0 marks an empty slot. The
  // coin pets add 5 + 6 = 11, while the piece pet counts only in GetResAddPlus.
  pets->m_PetFightList = {coinA, piece, 0, coinB, 0};
  EXPECT_EQ(game->GetResAddCount(100000), 11);
  EXPECT_EQ(game->GetResAddPlus(100005), 1);
  EXPECT_EQ(game->GetResAddCount(100004), 0);
  // All five slots are filled now, unlike in the line-up at the start, and the super emit becomes
  // available.
  pets->m_PetFightList = {coinA, piece, coinB, pets->AddPet(300401)->id, pets->AddPet(300501)->id};
  EXPECT_TRUE(game->isChooseSuperEmit());
}

}  // namespace
